// A dine-in bill on the order entry screen without the table plan, as a waiter works it, with
// another workstation (a second process on the same shared database and share) beside it.
#include "bill/openbill.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "support/menu.h"
#include "tables/otherworkstation.h"
#include "tables/padform.h"
#include "tables/rules/billnumber.h"
#include "tables/rules/tablelock.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using orderentry::enterceipt;
using orderentry::productform;

using test::kShare;
using test::kSharedDb;

// What another workstation sees of table `id`: who holds it (taking it, and leaving it again,
// when nobody does) and its bill: number, waiter and lines.
QString seenFrom(const QString& me, const QString& id) {
    db::Database shared = db::Database::open(kSharedDb);
    const tables::LockCheck lock = tables::openingCheck(kShare, id, me);
    QString holder = lock.result == tables::LockResult::HeldElsewhere ? lock.holder : "free";
    if (lock.result == tables::LockResult::Taken) tables::releaseLockFile(kShare, id, me);
    const bill::OpenBill b = bill::OpenBill::read(shared, id);
    QStringList lines;
    for (const bill::Line& l : b.lines()) lines << l.itemname;
    return holder + " " + b.header().billno + " " + b.header().server + " " + lines.join(",");
}

class DineInTest : public test::TablesTest {
  protected:
    void SetUp() override {
        test::TablesTest::SetUp();
        shared().execute("UPDATE setup SET printbill = 1, onnetwork = 0");
        local().execute("UPDATE security SET drawlive = 1, drawincharge = 'Kim'");
        local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
        // Sam waits on the tables, clocked in, and sells from the Mains.
        test::sellingmenu(shared());
        // The screen reads its departments when it loads.
        forms::destroyAll();
        screen().serverallowed->setText("all");
    }
    // T5 touched, its waiter keyed on the waiter's pad, two guests keyed, two items ordered.
    enterceipt& orderAtT5() {
        enterceipt& s = screen();
        s.Command1_Click(4);
        s.swait->click();
        tables::padform& pad = forms::instance<tables::padform>();
        EXPECT_TRUE(pad.isVisible());
        for (int digit : {1, 2}) pad.Command1[digit]->click();
        pad.Command1[10]->click();  // OK
        s.qtyguest->click();
        s.numkeys[2]->click();
        s.numkeys[10]->click();  // OK
        s.catbutt_Click(0);
        for (int cell : {0, 1, 0}) forms::instance<productform>().prodbutt_Click(cell);
        forms::instance<productform>().hide();
        return s;
    }
    QString stored(const QString& id) {
        return shared()
            .scalar(
                "SELECT billno || '/' || ServerName || '/' || Guests || '/' || Billprinted || "
                "Billpaid FROM tables WHERE TableId = ?",
                {id})
            .toString();
    }
};

TEST_F(DineInTest, ADineInBillFromTheFirstTouchToTheClearedTable) {
    enterceipt& s = orderAtT5();
    EXPECT_TRUE(boxes().isEmpty());
    // The table is this workstation's, the bill numbered from the counter and served by Sam.
    EXPECT_EQ(locks(), QStringList({"t5.txt=\"TILL1\""}));
    EXPECT_EQ(counter(), 42);
    EXPECT_EQ(stored("T5"), "42/Sam/2/00");
    EXPECT_EQ(bills(), "T5#42 | T5:Burger T5:Chips");
    EXPECT_EQ(s.billtotal->text(), "29.00");
    // The other workstation is refused the table while it is open here.
    test::OtherWorkstation till2([] { return seenFrom("TILL2", "T5"); });
    EXPECT_EQ(till2.finish(), "TILL1 42 Sam Burger,Chips");

    // PAY before the bill is printed: refused, the screen goes idle.
    s.openbutt->click();
    EXPECT_EQ(boxes(),
              QStringList({"You must give the customer a Bill before a payment can be made"}));
    EXPECT_TRUE(s.bill[0]->isHidden());
    EXPECT_FALSE(forms::instance<payment::cashform>().isVisible());

    // The bill printed (as the bill printing stores it), PAY hands it to the member in charge.
    s.Command1_Click(4);
    markprinted("true");
    s.savebill();
    s.openbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    payment::cashform& pay = forms::instance<payment::cashform>();
    ASSERT_TRUE(pay.isVisible());
    EXPECT_EQ(QStringList(
                  {pay.bill->text(), pay.usertext->text(), pay.tabelno->text(), pay.total->text()}),
              QStringList({"42", "Kim", "T5", "29.00"}));

    // Paid as the payment screen marks it: the table stays, paid, until it is cleared.
    markpaid("true");
    s.savebill();
    s.unlocktable("T5");
    pay.hide();
    EXPECT_EQ(stored("T5"), "42/Sam/2/11");
    shared().execute(
        "INSERT INTO sbtables (sbbillno, sbtableid, billpaid) VALUES ('42:1', 'T5', 1)");
    shared().execute("INSERT INTO sbcontent (billno, itemname) VALUES ('42:1', 'Burger')");

    s.Command1_Click(4);
    dialogs_.answer(Answer::Yes);
    s.resbill->click();
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to delete table no T5"}));
    EXPECT_EQ(bills(), " | ");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM sbtables").toInt() +
                  shared().scalar("SELECT count(*) FROM sbcontent").toInt(),
              0);
    EXPECT_TRUE(locks().isEmpty());
    EXPECT_TRUE(s.bill[0]->isHidden());
    test::OtherWorkstation after([] { return seenFrom("TILL2", "T5"); });
    EXPECT_EQ(after.finish(), "free   ");
}

TEST_F(DineInTest, ABillMovesToAFreeTableButNotOntoAnotherWorkstationsTableOrBill) {
    // The other workstation opens T6 and keeps it, and leaves a bill on T8.
    test::OtherWorkstation opens([] {
        db::Database shared = db::Database::open(kSharedDb);
        for (const char* id : {"T6", "T8"}) {
            if (tables::openingCheck(kShare, id, "TILL2").result != tables::LockResult::Taken)
                return QString("not taken");
            bill::OpenBill b(id);
            bill::Header h;
            h.tableId = id;
            h.server = "Bea";
            h.guests = 4;
            h.billno = QString::number(tables::nextBillNumber(shared));
            b.setHeader(h);
            b.save(shared);
            bill::NewLine soup;
            soup.text = "Soup";
            soup.origin = "c";
            soup.price = Money::fromDouble(6);
            b.addLine(shared, soup, bill::TaxMode::Parallel);
        }
        tables::releaseLockFile(kShare, "T8", "TILL2");
        return QString("done");
    });
    ASSERT_EQ(opens.finish(), "done");

    enterceipt& s = orderAtT5();
    ASSERT_EQ(stored("T5"), "44/Sam/2/00");
    const QString sure = "Are you sure you want to move this customer  to another Table ?";
    const QString select = "SELECT <OK> AND SELECT YOUR TABLE NUMBER";

    // A table held by the other workstation: refused, and the screen goes idle.
    s.Command1_Click(5);
    EXPECT_EQ(boxes(), QStringList({"Table is currently being used by the Workstation TILL2"}));
    EXPECT_TRUE(s.bill[0]->isHidden());

    // A move onto T8, which has the other workstation's bill: refused by the database.
    s.Command1_Click(4);
    dialogs_.answer(Answer::Yes);
    s.cleartablecomm->click();
    s.Command1_Click(7);
    EXPECT_EQ(boxes(), QStringList({sure, select,
                                    "Sorry, this table is in use, to transfer items to this "
                                    "table you must add them manualy"}));
    EXPECT_EQ(bills(), "T5#44 T6#42 T8#43 | T5:Burger T5:Chips T6:Soup T8:Soup");

    // A move onto the free T7: the bill and its lock go there.
    s.Command1_Click(4);
    dialogs_.answer(Answer::Yes);
    s.cleartablecomm->click();
    s.Command1_Click(6);
    EXPECT_EQ(boxes(), QStringList({sure, select}));
    EXPECT_EQ(bills(), "T6#42 T7#44 T8#43 | T6:Soup T7:Burger T7:Chips T8:Soup");
    EXPECT_EQ(stored("T7"), "44/Sam/2/00");
    EXPECT_EQ(s.table->text(), "T7");
    EXPECT_EQ(locks(), QStringList({"t6.txt=\"TILL2\"", "t7.txt=\"TILL1\""}));

    // What the other workstation sees now.
    test::OtherWorkstation looks([] {
        return seenFrom("TILL2", "T5") + " | " + seenFrom("TILL2", "T7") + " | " +
               seenFrom("TILL2", "T8");
    });
    EXPECT_EQ(looks.finish(), "free    | TILL1 44 Sam Burger,Chips | free 43 Bea Soup");
}

TEST_F(DineInTest, TheMarksOfABillFollowItFromItsStoredHeaderThroughTheWaitersWork) {
    // T5 ordered and left; another workstation prints its bill.
    enterceipt& s = orderAtT5();
    s.unlocktable("T5");
    s.clrall();
    shared().execute("UPDATE tables SET Billprinted = 1 WHERE TableId = 'T5'");

    // Opened again, the bill shows itself printed and unpaid, with VOID for its total.
    s.Command1_Click(4);
    EXPECT_EQ(QStringList({s.printedtext->text(), s.paidtext->text()}),
              QStringList({"True", "False"}));
    EXPECT_TRUE(shown(s.voidbutt));
    // One more item, the guests keyed again: the marks are stored as they were.
    s.catbutt_Click(0);
    forms::instance<productform>().prodbutt_Click(0);
    forms::instance<productform>().hide();
    s.qtyguest->click();
    s.numkeys[3]->click();
    s.numkeys[10]->click();
    EXPECT_EQ(stored("T5"), "42/Sam/23/10");
    EXPECT_EQ(s.printedtext->text(), "True");
    EXPECT_TRUE(boxes().isEmpty());
    // Printed, it is paid for: PAY hands it over.
    s.openbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    payment::cashform& pay = forms::instance<payment::cashform>();
    EXPECT_TRUE(pay.isVisible());
    pay.hide();

    // The quick sale is printed from its first touch, and stored so with its first item.
    s.Command1_Click(48);
    EXPECT_EQ(s.printedtext->text(), "true");
    s.catbutt_Click(0);
    forms::instance<productform>().prodbutt_Click(0);
    forms::instance<productform>().hide();
    EXPECT_EQ(shared()
                  .scalar("SELECT Billprinted || Billpaid FROM tables WHERE TableId = 'CS-TILL1'")
                  .toString(),
              "10");
}

}  // namespace
}  // namespace tillora
