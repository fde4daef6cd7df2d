// The payment screen on the display, at the display size the run is given: a bill handed over,
// then each section opened by its button, every control inside the screen, finger-sized and
// clear of the others.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "support/handover.h"
#include "support/layoutcheck.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using payment::cashform;

class CashformLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        shared().execute(
            "UPDATE setup SET domistring = '1111111111111111', currsymbol = '$', "
            "usepaygetway = 0");
        test::business([](auto& b) { b.currsymbol = "$"; });
    }
    void expectFits(cashform& c, const char* state) {
        SCOPED_TRACE(state);
        keepScreenshot(QString::fromLatin1(state));
        EXPECT_TRUE(forms::displayGeometry().contains(c.window()->geometry()));
        EXPECT_EQ(layoutProblems().join(" | ").toStdString(), "");
    }
};

TEST_F(CashformLayoutTest, EveryControlStandsAsItsTableSays) {
    cashform& c = forms::loaded<cashform>();
    EXPECT_EQ(tableProblems(c.window(), cashform::controls()).join(" | ").toStdString(), "");
}

TEST_F(CashformLayoutTest, EachSectionOpensInsideTheScreen) {
    cashform& c = handover({"T12", "1234.50", "77", "", "Alexandra Bartholomew"});
    expectFits(c, "cashform");
    c.cardbutt->click();
    expectFits(c, "cashform-cards");
    c.giftbutt->click();
    expectFits(c, "cashform-cheque-voucher");
    c.discbutt->click();
    expectFits(c, "cashform-discount");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(CashformLayoutTest, AQuickSaleShowsItsChangeOnTheScreen) {
    cashform& c = handover({"CS1", "3.50", "78"});
    c.fifbutt[9]->click();  // a 5 note for 3.50 owed
    expectFits(c, "cashform-quicksale-change");
    EXPECT_EQ(c.chtext->text(), "change $:1.50");
}

TEST_F(CashformLayoutTest, TheTipPanelOpensBesideTheKeypadThatTypesTheTip) {
    cashform& c = handover({"T12", "1234.50", "77"});
    c.tipbutt->show();  // as a processed payment leaves it
    expectFits(c, "cashform-tipbutt");
    c.tipbutt->click();
    expectFits(c, "cashform-tips");
    EXPECT_FALSE(c.Command3[0]->isHidden());
    EXPECT_FALSE(c.tipframe->geometry().intersects(c.Command3[9]->geometry()));
}

TEST_F(CashformLayoutTest, TheCardButtonsOfBothCardSectionsFitBesideTheirAmounts) {
    for (const bool gateway : {false, true}) {
        shared().execute("UPDATE setup SET usepaygetway = ?", {gateway ? 1 : 0});
        // The bill open and unmarked: its card is charged only on its own row.
        shared().execute("DELETE FROM tables");
        shared().execute("INSERT INTO tables (TableId, billno) VALUES ('T12', '77')");
        preferences::settings().setLocale("USA");
        cashform& c = handover({"T12", "1234.50", "77"});
        c.cardbutt->click();
        expectFits(c, gateway ? "cashform-gateway" : "cashform-cards-usa");
        EXPECT_FALSE((gateway ? c.Command4 : c.auth1)->isHidden());
        // Finalize opens the tip frame beside the keypad, over the notes.
        (gateway ? c.Command7 : c.fin1)->click();
        ASSERT_FALSE(c.tipframe->isHidden());
        expectFits(c, gateway ? "cashform-gateway-tip" : "cashform-cards-usa-tip");
        c.unload();
    }
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora::test
