// The waiter's pincode pad on the display, at the display size the run is given (1024 x 768
// and 1920 x 1080): where it has always stood over the order entry screen, its keys
// finger-sized, nothing cut off; and the order entry screen's buttons for moving, clearing
// and paying a bill on it.
#include <gtest/gtest.h>

#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"
#include "tables/padform.h"

namespace tillora::test {
namespace {

using orderentry::enterceipt;
using tables::padform;

class PadformLayoutTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        for (int i = 0; i < 48; ++i)
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)",
                             {i, QStringLiteral("T%1").arg(i + 1)});
    }
    // The working area with T1 open, the pad opened from its waiter button.
    padform& openPad() {
        enterceipt& s = forms::loaded<enterceipt>();
        s.serverallowed->setText("all");
        s.show();
        s.Command1_Click(0);
        shared().execute("UPDATE setup SET onnetwork = 0");
        s.swait->click();
        return forms::instance<padform>();
    }
    static std::string problems(const char* window) { return problemsOf({window}); }
};

TEST_F(PadformLayoutTest, EveryControlStandsAsItsTableSays) {
    padform& pad = openPad();
    EXPECT_EQ(tableProblems(pad.window(), padform::controls()).join(" | ").toStdString(), "");
}

TEST_F(PadformLayoutTest, ThePadStandsWhereItHasAlwaysStoodWithFingerSizedKeys) {
    padform& pad = openPad();
    ASSERT_TRUE(pad.isActive());
    for (int digit : {1, 2, 3, 4}) pad.Command1[digit]->click();
    keepScreenshot("padform");
    EXPECT_EQ(problems("padform"), "");
    EXPECT_EQ(cutOffLabels(pad.window()).join(" | ").toStdString(), "");
    EXPECT_EQ(pad.window()->geometry(), forms::windowRect({3870, 6105}, QPoint(5580, 1110)));
    EXPECT_TRUE(forms::displayGeometry().contains(pad.window()->geometry()));
    EXPECT_EQ(pad.window()->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(pad.hand->displayText(), "####");
    // The keys in their order: 0 1 2 / 3 4 5 / 6 7 8 / 9 Clear Cancel, OK across the foot.
    const auto at = [&](QWidget* key) { return key->mapTo(pad.window(), QPoint(0, 0)); };
    for (int digit = 0; digit < 9; ++digit) {
        const QPoint here = at(pad.Command1[digit]);
        const QPoint next = at(pad.Command1[digit + 1]);
        if (digit % 3 == 2)
            EXPECT_GT(next.y(), here.y()) << digit;
        else
            EXPECT_GT(next.x(), here.x()) << digit;
    }
    EXPECT_EQ(at(pad.Command1[11]).y(), at(pad.Command1[9]).y());
    EXPECT_EQ(at(pad.canbutt).y(), at(pad.Command1[9]).y());
    EXPECT_GT(at(pad.Command1[10]).y(), at(pad.hand).y());
    EXPECT_GT(at(pad.hand).y(), at(pad.Command1[9]).y());
    EXPECT_GE(pad.Command1[10]->width(), pad.hand->width());
    pad.canbutt->click();
    EXPECT_FALSE(pad.isLoaded());
}

TEST_F(PadformLayoutTest, TheBillsSwapAndClearButtonsAreFingerSizedOnTheScreen) {
    enterceipt& s = forms::loaded<enterceipt>();
    s.serverallowed->setText("all");
    s.show();
    s.Command1_Click(0);
    keepScreenshot("enterceipt-tablebill");
    EXPECT_EQ(problems("enterceipt"), "");
    for (QWidget* b :
         {static_cast<QWidget*>(s.cleartablecomm.data()), static_cast<QWidget*>(s.resbill.data()),
          static_cast<QWidget*>(s.openbutt.data())}) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_EQ(s.window()->childAt(b->mapTo(s.window(), b->rect().center())), b)
            << b->objectName().toStdString();
    }
    EXPECT_EQ(cutOffLabels(s.window()).join(" | ").toStdString(), "");
}

}  // namespace
}  // namespace tillora::test
