// The whole road of a sale as a new user takes it, through the screens: a waiter sells on the
// order entry screen and prints the bill, the member in charge of the drawer takes the payment
// in cash, and the manager looks at the running income.
#include <QDir>
#include <QFile>

#include "common/devices/spoolfiles.h"
#include "endofshift/runincome.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "support/menu.h"
#include "support/workstation.h"
#include "tables/padform.h"
#include "tables/rules/tablelock.h"

namespace tillora {
namespace {

using orderentry::enterceipt;

// Workstation TILL1 with tables T1 to T8 on its buttons, no table plan and no card gateway;
// its bill printer is the new install's spool printer "bill", which carries the drawer. Kim
// is in charge of the drawer, Sam waits on the tables, Max is the manager.
class NewUserTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute(
            "UPDATE setup SET billno = 41, printbill = 1, onnetwork = 0, currsymbol = '$', "
            "billprinter = 'bill', tableplan = 0, usepaygetway = 0, xrate = 0");
        local().execute(
            "UPDATE setup SET billprinter = 'bill', drawprinter = 'bill', cashdrawer = 0, "
            "poleprinter = 'na'");
        local().execute("UPDATE security SET drawlive = 1, drawincharge = 'Kim'");
        local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
        for (int i = 0; i < 8; ++i)
            shared().execute("INSERT INTO tablenames (id, TableId) VALUES (?, ?)",
                             {i, QStringLiteral("T%1").arg(i + 1)});
        test::sellingmenu(shared());
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Max', 4444, '4')");
        // The screen reads its departments when it loads.
        forms::destroyAll();
        screen().serverallowed->setText("all");
        screen().show();
    }
    // The documents the bill printer's spool folder holds, each as its lines.
    static QStringList billprinter() {
        QStringList docs;
        for (const devices::SpoolEntry& e : devices::readSpool("bill"))
            if (e.kind == devices::SpoolEntry::Kind::Document)
                docs << e.document.texts().join('\n');
        return docs;
    }
    // Whether another workstation may open table `id` now (it lets the table go again).
    bool freeForTill2(const QString& id) const {
        const QString share = QStringLiteral("\\\\HOST\\Tillora");
        const tables::LockCheck check = tables::openingCheck(share, id, "TILL2");
        if (check.result == tables::LockResult::Taken) tables::releaseLockFile(share, id, "TILL2");
        return check.result == tables::LockResult::Taken;
    }
    // The bill of table `id` as stored: printed and paid marks, and its number of lines.
    QString stored(const QString& id) {
        return shared()
            .scalar(
                "SELECT ifnull((SELECT Billprinted || Billpaid FROM tables WHERE TableId = ?1), "
                "'none') || ' ' || (SELECT count(*) FROM tablecontent WHERE TableId = ?1)",
                {id})
            .toString();
    }
};

TEST_F(NewUserTest, ASaleFromTheOrderToThePaidReceiptTheFreeTableAndTheRunningIncome) {
    enterceipt& s = screen();
    // Sam opens T5, keys his pincode on the waiter's pad, two guests, and sells two burgers
    // and chips.
    s.Command1[4]->click();
    s.swait->click();
    tables::padform& pad = forms::instance<tables::padform>();
    ASSERT_TRUE(pad.isVisible());
    for (int digit : {1, 2}) pad.Command1[digit]->click();
    pad.Command1[10]->click();
    s.qtyguest->click();
    s.numkeys[2]->click();
    s.numkeys[10]->click();
    s.catbutt[0]->click();
    orderentry::productform& items = forms::instance<orderentry::productform>();
    for (int cell : {0, 1, 0}) items.prodbutt[cell]->click();
    items.hide();
    EXPECT_TRUE(boxes().isEmpty());
    ASSERT_EQ(s.billtotal->text(), "29.00");
    EXPECT_FALSE(freeForTill2("T5"));

    // The bill goes to the guests; the screen leaves the table.
    s.Command4->click();
    EXPECT_TRUE(boxes().isEmpty());
    ASSERT_EQ(billprinter().size(), 1);
    EXPECT_TRUE(billprinter()[0].contains("Burger"));
    EXPECT_EQ(stored("T5"), "10 2");

    // Back on T5, PAY hands the bill to Kim; the guests pay 30.00 in cash.
    s.Command1[4]->click();
    s.openbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    payment::cashform& pay = forms::instance<payment::cashform>();
    ASSERT_TRUE(pay.isVisible());
    EXPECT_EQ(pay.total->text(), "29.00");
    pay.cashbutt->click();
    for (int key : {3, 0}) pay.Command3[key]->click();
    EXPECT_EQ(pay.cashreceivedtext->text(), "30");
    pay.Command2->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(pay.chtext->text(), "Change: $ 1.00");

    // The receipt is in the bill printer's spool folder, after the bill.
    const QStringList printed = billprinter();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[1].contains("Burger"));
    EXPECT_TRUE(printed[1].contains("Cash"));
    // Paid: the table is free for any workstation at once, its bill kept as paid until it is
    // cleared.
    EXPECT_EQ(stored("T5"), "11 2");
    EXPECT_TRUE(freeForTill2("T5"));
    EXPECT_TRUE(QDir(sharedFile("")).entryList({"*.txt"}, QDir::Files).isEmpty());

    pay.Command9->click();
    EXPECT_FALSE(pay.isLoaded());
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.bill[0]->isHidden());

    // Max looks at the running income: the spend per guest of all time and the takings of
    // every workstation's shift, both shared figures, take the sale in.
    s.Command6->click();
    for (int key : {4, 4, 4, 4}) s.Command2[key]->click();
    s.okbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    endofshift::runincome& income = forms::instance<endofshift::runincome>();
    ASSERT_TRUE(income.isVisible());
    EXPECT_EQ(income.overav->text(), "14.50");
    EXPECT_EQ(income.income->text(), "29.00");
    EXPECT_EQ(local().scalar("SELECT cashpaid || ' ' || guests FROM dailytrans").toString(),
              "29.0 2");
    income.Command1->click();

    // The paid table cleared: nothing is left of it.
    s.Command1[4]->click();
    dialogs_.answer(dialogs::Answer::Yes);
    s.resbill->click();
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to delete table no T5"}));
    EXPECT_EQ(stored("T5"), "none 0");
    EXPECT_TRUE(freeForTill2("T5"));
}

}  // namespace
}  // namespace tillora
