#include <QTest>

#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

class BilltotalTest : public test::WorkstationTest {
  protected:
    // The bill of T1 stored unpaid with one line of `total`, read onto the screen.
    enterceipt& readBill(double total) {
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM tablecontent");
        shared().execute("INSERT INTO tables (TableId, Billpaid) VALUES ('T1', 0)");
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, "
            "itemsaleprice, linetotal) VALUES ('T1', 1, 'Steak', 'c', 1, ?, ?)",
            {total, total});
        enterceipt& s = forms::loaded<enterceipt>();
        s.readbill("T1");
        return s;
    }
};

TEST_F(BilltotalTest, TotalIsNeverShownBelowZeroAndVoidFollowsIt) {
    struct Case {
        double total;
        const char* shown;
        bool voidShown;
    } cases[] = {{12, "12.00", true}, {-3, "0.00", false}, {0, "0.00", false}};
    for (const Case& c : cases) {
        enterceipt& s = readBill(c.total);
        EXPECT_EQ(s.billtotal->text(), c.shown) << c.total;
        EXPECT_EQ(s.voidbutt->isVisibleTo(s.window()), c.voidShown) << c.total;
    }
}

TEST_F(BilltotalTest, TouchOnTheTotalGivesItInTheSecondCurrency) {
    enterceipt& s = readBill(25);
    s.billtotal->setVisible(true);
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
