// "SWAP Table" on the order entry screen: the bill on screen moves with its lock onto the table
// touched next, or the move is refused.
#include <QIcon>

#include "common/format/number.h"
#include "tables/rules/tablelock.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using orderentry::enterceipt;

const QString kAsk = QStringLiteral(
    "You must select a Table Number, Fill in the amount of people and who is servicing the "
    "table");
const QString kSure =
    QStringLiteral("Are you sure you want to move this customer  to another Table ?");
const QString kSelect = QStringLiteral("SELECT <OK> AND SELECT YOUR TABLE NUMBER");
const QString kInUse = QStringLiteral(
    "Sorry, this table is in use, to transfer items to this table you must add them manualy");

class ChangeTableTest : public test::TablesTest {
  protected:
    // T1 open with a bill of two lines.
    enterceipt& withBill() {
        enterceipt& s = open(1);
        addLine("T1", 1, "Steak", 20);
        addLine("T1", 2, "Wine", 8);
        s.readbill("T1");
        return s;
    }
    // SWAP answered Yes: the move waits for its table.
    void startSwap() {
        dialogs_.answer(Answer::Yes);
        screen().cleartablecomm->click();
        ASSERT_EQ(boxes(), QStringList({kSure, kSelect}));
    }
};

TEST_F(ChangeTableTest, TheBillMovesWithItsLockToTheFreeTableTouched) {
    enterceipt& s = withBill();
    // The timer's look of a named bill on the button: the name and the serve-me picture.
    s.Command1[0]->setText("T1  Smith");
    s.Command1[0]->setIcon(QIcon(QPixmap(8, 8)));
    s.Command1[0]->setProperty("picture", true);
    startSwap();
    EXPECT_EQ(dialogs_.shown().size(), 0);

    s.Command1_Click(2);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(bills(), "T3#42 | T3:Steak T3:Wine");
    EXPECT_EQ(locks(), QStringList({"t3.txt=\"TILL1\""}));
    // The screen shows the moved bill under its new table.
    EXPECT_EQ(s.table->text(), "T3");
    EXPECT_EQ(s.billno->text(), "42");
    EXPECT_EQ(s.service->text(), "Sam");
    EXPECT_EQ(s.bill[0]->rowsWithHeader(), 3);
    EXPECT_EQ(counter(), 42);  // no number drawn for the bill that came with its own
    // The source button shows its plain table id again, in bold 12-point type.
    EXPECT_EQ(s.Command1[0]->text(), "T1");
    EXPECT_TRUE(s.Command1[0]->icon().isNull());
    EXPECT_TRUE(s.Command1[0]->font().bold());
    EXPECT_EQ(s.Command1[0]->font().pointSize(), 12);

    // The move is over: the next touch only opens its table.
    s.Command1_Click(0);
    EXPECT_EQ(bills(), "T3#42 | T3:Steak T3:Wine");
    EXPECT_EQ(s.table->text(), "T1");
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\""}));
}

TEST_F(ChangeTableTest, APaidOrPrintedBillKeepsItsStateWhenItMoves) {
    withBill();
    shared().execute("UPDATE tables SET Billpaid = 1, Billprinted = 1");
    startSwap();
    screen().Command1_Click(4);
    EXPECT_EQ(shared().scalar("SELECT TableId || Billprinted || Billpaid FROM tables").toString(),
              "T511");
    EXPECT_EQ(screen().paidtext->text(), "True");
}

TEST_F(ChangeTableTest, ATableWithABillIsRefusedAndOpensWithItsOwnBill) {
    enterceipt& s = withBill();
    // The target's button looks free, but the table has a bill.
    shared().execute("INSERT INTO tables (TableId, billno, ServerName) VALUES ('T2', '7', 'Bea')");
    addLine("T2", 1, "Soup", 6);
    startSwap();
    s.Command1_Click(1);
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Exclamation);
    EXPECT_EQ(boxes(), QStringList({kInUse}));
    EXPECT_EQ(bills(), "T1#42 T2#7 | T1:Steak T1:Wine T2:Soup");
    // The touch goes on to open the table touched, and the move is over.
    EXPECT_EQ(s.table->text(), "T2");
    EXPECT_EQ(s.service->text(), "Bea");
    EXPECT_EQ(locks(), QStringList({"t2.txt=\"TILL1\""}));
    s.Command1_Click(2);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(bills(), "T1#42 T2#7 | T1:Steak T1:Wine T2:Soup");
}

TEST_F(ChangeTableTest, NeitherTheQuickSaleNorTheTakeOutListNorTheTableItselfTakesTheBill) {
    for (int button : {0, 48, 49}) {
        withBill();
        startSwap();
        screen().Command1_Click(button);
        EXPECT_EQ(boxes(), QStringList({kInUse})) << button;
        EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine") << button;
        shared().execute("DELETE FROM tables");
        shared().execute("DELETE FROM tablecontent");
        shared().execute("UPDATE setup SET billno = 41");
    }
    EXPECT_TRUE(locks().isEmpty());
}

TEST_F(ChangeTableTest, ATargetHeldByAnotherWorkstationLeavesTheMoveWaiting) {
    enterceipt& s = withBill();
    ASSERT_EQ(tables::openingCheck(kShare, "T2", "TILL2").result, tables::LockResult::Taken);
    startSwap();
    s.Command1_Click(1);
    EXPECT_EQ(boxes(), QStringList({"Table is currently being used by the Workstation TILL2"}));
    EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine");
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\"", "t2.txt=\"TILL2\""}));
    // The move still waits: the next table touched takes the bill.
    s.Command1_Click(3);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(bills(), "T4#42 | T4:Steak T4:Wine");
    EXPECT_EQ(locks(), QStringList({"t2.txt=\"TILL2\"", "t4.txt=\"TILL1\""}));
}

TEST_F(ChangeTableTest, SwapAsksForTheBillFirstAndNoLeavesNothingWaiting) {
    struct Case {
        const char* waiter;
        const char* guests;
        const char* table;
    } cases[] = {{"", "2", "T1"}, {"Sam", "", "T1"}, {"Sam", "2", ""}};
    enterceipt& s = withBill();
    for (const Case& c : cases) {
        s.Command1_Click(0);
        s.setserver(c.waiter);
        s.setguests(format::val(c.guests), c.guests);
        s.table->setText(c.table);
        s.cleartablecomm->click();
        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Exclamation);
        EXPECT_EQ(boxes(), QStringList({kAsk}));
        EXPECT_TRUE(s.bill[0]->isHidden());  // the screen is idle
    }

    s.Command1_Click(0);
    dialogs_.answer(Answer::No);
    s.cleartablecomm->click();
    EXPECT_EQ(boxes(), QStringList({kSure}));
    s.Command1_Click(2);
    EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine");
    EXPECT_EQ(s.table->text(), "T3");
}

}  // namespace
}  // namespace tillora
