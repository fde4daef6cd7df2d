// The payment screen's tip panel: opened by "Add Cash Tips " on the bill being paid, the keypad
// typing the tip, the new total following it, and Cancel.
#include <QTest>

#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using payment::cashform;

class TipPanelTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shared().execute("UPDATE setup SET currsymbol = '$', usepaygetway = 0");
        forms::instance<orderentry::enterceipt>().globcurrsymbol = "$";
    }
    // Bill 77 of table T1 handed over for 42.50.
    cashform& open() {
        cashform& c = forms::loaded<cashform>();
        c.bill->setText("77");
        c.usertext->setText("Kim");
        c.tabelno->setText("T1");
        c.balancetext->setText("42.50");
        c.total->setText("42.50");
        c.partpay->setText("false");
        c.show();
        return c;
    }
    static void key(cashform& c, const QString& keys) {
        for (QChar k : keys) c.Command3[k == '.' ? 12 : k.digitValue()]->click();
    }
};

TEST_F(TipPanelTest, AddCashTipsOpensThePanelOnTheBillAndTheNewTotalFollowsTheTip) {
    cashform& c = open();
    EXPECT_TRUE(c.tipbutt->isHidden());
    EXPECT_TRUE(c.tipframe->isHidden());
    c.cardbutt->click();
    QTest::mouseClick(c.cardtext1, Qt::LeftButton);
    key(c, "64");
    c.tipbutt->show();  // as the processed payment leaves it
    c.tipbutt->click();
    EXPECT_FALSE(c.tipframe->isHidden());
    EXPECT_EQ(c.transid->text(), "77");
    EXPECT_EQ(c.totalamount->text(), "42.5");  // what was owed when the screen opened
    EXPECT_TRUE(c.cashtip);
    EXPECT_FALSE(c.gatewaytip);
    key(c, "6");
    EXPECT_EQ(c.tipamount->text(), "6");
    EXPECT_EQ(c.totalamount->text(), "70.00");
    EXPECT_EQ(c.cardtext1->text(), "64");  // the keypad types the tip only

    c.Command94->click();
    EXPECT_TRUE(c.tipframe->isHidden());
    EXPECT_EQ(c.tipamount->text(), "");
    EXPECT_EQ(c.totalamount->text(), "64.00");
    EXPECT_EQ(c.orgtext->text(), "");
    key(c, "5");
    EXPECT_EQ(c.tipamount->text(), "");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TipPanelTest, OnAGatewayTransactionTheTipGoesOnWhatTheFinalizeTook) {
    shared().execute("UPDATE setup SET usepaygetway = 1");
    struct Case {
        double debit, credit;
        const char* total;
    } cases[] = {{30, 0, "35.00"}, {30, 20, "25.00"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.total);
        cashform& c = open();
        c.cardbutt->click();
        ASSERT_FALSE(c.Frame3->isHidden());
        c.debitfinal = Money::fromDouble(k.debit);
        c.creditfinal = Money::fromDouble(k.credit);
        c.tipbutt->show();
        c.tipbutt->click();
        key(c, "5");
        EXPECT_EQ(c.totalamount->text(), k.total);
        forms::destroyAll();
    }
}

TEST_F(TipPanelTest, OpeningTheScreenForTheNextBillClosesThePanelAndForgetsItsTips) {
    cashform& c = open();
    c.tipbutt->show();
    c.tipbutt->click();
    c.gatewaytip = c.cardtip = true;
    c.debitfinal = Money::fromDouble(30);
    c.hide();
    open();
    EXPECT_TRUE(c.tipframe->isHidden());
    EXPECT_TRUE(c.tipbutt->isHidden());
    EXPECT_FALSE(c.cashtip || c.cardtip || c.gatewaytip);
    EXPECT_EQ(c.debitfinal, Money());
}

}  // namespace
}  // namespace tillora
