#include <QTest>

#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

class BilltotalTest : public test::WorkstationTest {};

TEST_F(BilltotalTest, TotalIsNeverShownBelowZeroAndVoidFollowsIt) {
    enterceipt& s = forms::loaded<enterceipt>();
    struct Case {
        const char* set;
        const char* shown;
        bool voidShown;
    } cases[] = {{"12.00", "12.00", true}, {"-3.00", "0.00", false}, {"0.00", "0.00", false}};
    for (const Case& c : cases) {
        s.billtotal->setText(c.set);
        EXPECT_EQ(s.billtotal->text(), c.shown) << c.set;
        EXPECT_EQ(s.voidbutt->isVisibleTo(s.window()), c.voidShown) << c.set;
    }
}

TEST_F(BilltotalTest, TouchOnTheTotalGivesItInTheSecondCurrency) {
    enterceipt& s = forms::loaded<enterceipt>();
    s.billtotal->setVisible(true);
    s.billtotal->setText("25.00");
    test::business([](auto& b) {
        b.currsymbol = "$";
        b.xsymbol = "EUR";
        b.xrate = 0;
    });
    QTest::mouseClick(s.billtotal, Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty());
    test::business([](auto& b) { b.xrate = 0.7; });
    QTest::mouseClick(s.billtotal, Qt::LeftButton);
    EXPECT_EQ(boxes(), QStringList({"The Total of 25.00 $ equals 17.50 EUR"}));
}

}  // namespace
}  // namespace tillora
