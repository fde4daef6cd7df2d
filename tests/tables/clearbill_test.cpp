// "Clear Check/Table" and "VOID" on the order entry screen: a paid table freed, an unpaid bill
// cancelled, each only while this workstation holds the table, and the table released after.
#include <QFile>
#include <QIcon>

#include "tables/rules/tablelock.h"
#include "tables/seltable.h"
#include "tables/tablestest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using orderentry::enterceipt;

// The tests compare whole box texts, so the \r breaks and the length of the rule of = signs count;
// the rule in kNoAuthority is longer than in the other two.
const QString kOnlyUnpaid = QStringLiteral(
    "Important\r======================\rOnly unpaid tables/bills/checks can be voided");
const QString kSureVoid = QStringLiteral(
    "IMPORTANT\r======================\rAre you sure you want to VOID this Table/Bill/Check");
const QString kNoAuthority = QStringLiteral(
    "IMPORTANT\r=========================\rYou do not have the Authority to VOID a Bill after one "
    "or more orders\r have been placed to the Kitchen or Bar");

// The helpers work on T1, so a test opens it with open(1) or withBill() before it calls markPaid()
// or clear().
class ClearBillTest : public test::TablesTest {
  protected:
    void SetUp() override {
        // Ann's access code 3 is too low for a VOID after an order was sent; the test of that keys
        // her pincode 3333 to be refused.
        test::TablesTest::SetUp();
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Ann', 3333, '3')");
    }
    // T1 open with a bill of 28.50 numbered 42, `sent` units of it gone to the kitchen, and
    // split bills 42:1 and 42:2 beside another bill's 420:1.
    enterceipt& withBill(double sent = 0) {
        // Touching T1 takes its lock and draws number 42. The lines then go straight into the
        // database, so readbill() has to run last to bring them to the screen. T2's Soup has no
        // header and belongs to no bill under test; it shows that a deletion stays within T1.
        enterceipt& s = open(1);
        addLine("T1", 1, "Steak", 20, 1, sent);
        addLine("T1", 2, "Wine", 8.5);
        addLine("T2", 1, "Soup", 6);
        // 420:1 starts with the same digits as 42:1, so it would be lost if split bills were
        // matched on "42" without the colon.
        for (const char* number : {"42:1", "42:2", "420:1"}) {
            shared().execute("INSERT INTO sbtables (sbbillno, sbtableid) VALUES (?, 'T1')",
                             {number});
            shared().execute("INSERT INTO sbcontent (billno) VALUES (?)", {number});
        }
        s.readbill("T1");
        return s;
    }
    // Split bill headers stand before the slash and their contents after it, so "420:1 / 420:1"
    // means that 42:1 and 42:2 are gone from both tables.
    QString splitBills() {
        return shared().scalar("SELECT group_concat(sbbillno, ' ') FROM sbtables").toString() +
               " / " +
               shared().scalar("SELECT group_concat(billno, ' ') FROM sbcontent").toString();
    }
    void markPaid() {
        // There is no WHERE, which is enough while T1 has the one header. Only the database
        // changes here; readbill() carries the mark to the screen.
        shared().execute("UPDATE tables SET Billpaid = 1, Billprinted = 1");
        screen().readbill("T1");
    }
    // Clear Check/Table answered Yes.
    void clear(const QStringList& after = {}) {
        // The answer has to be set before the click, because the question comes up inside it.
        // `after` lists the boxes that follow the question, so a plain clear() also checks that
        // there are none. Reading boxes() empties it, and the next check starts afresh.
        dialogs_.answer(Answer::Yes);
        screen().resbill->click();
        EXPECT_EQ(boxes(), QStringList({"Are you sure you want to delete table no T1"}) + after);
    }
    // isHidden() tells whether the widget itself was hidden, whatever its parents are, so this
    // also holds when the screen is not on display.
    static bool idle() { return screen().bill[0]->isHidden() && screen().table->isHidden(); }
};

TEST_F(ClearBillTest, APaidTableIsClearedWithItsSplitBillsAndReleased) {
    enterceipt& s = withBill();
    markPaid();
    // The button gets a name, a picture and a green colour first, so that the checks below see
    // each of them taken back.
    s.Command1[0]->setText("T1  Smith");
    s.Command1[0]->setIcon(QIcon(QPixmap(8, 8)));
    QPalette green = s.Command1[0]->palette();
    green.setColor(QPalette::Button, QColor(0, 255, 0));
    s.Command1[0]->setPalette(green);
    clear();
    // Headers stand before the bar and lines after it: T1 has lost both, and T2's line is still
    // there.
    EXPECT_EQ(bills(), " | T2:Soup");
    EXPECT_EQ(splitBills(), "420:1 / 420:1");
    EXPECT_TRUE(locks().isEmpty());
    EXPECT_TRUE(idle());
    // The table's button is free again, under its own name.
    EXPECT_EQ(s.Command1[0]->palette().color(QPalette::Button), QColor(Qt::white));
    EXPECT_TRUE(s.Command1[0]->icon().isNull());
    EXPECT_EQ(s.Command1[0]->text(), "T1");
    EXPECT_TRUE(s.Command1[0]->font().italic());
    EXPECT_EQ(s.Command1[0]->font().pointSize(), 12);
    EXPECT_TRUE(shown(s.Command1[7]));
    EXPECT_FALSE(shown(s.Command1[8]));  // no table on it
    // The table was served at its clearing.
    EXPECT_EQ(shared().scalar("SELECT \"table\" FROM active").toString(), "T1");
    // Another workstation can open it at once.
    EXPECT_EQ(tables::openingCheck(kShare, "T1", "TILL2").result, tables::LockResult::Taken);
}

// The bill is never marked paid; its total of 0.00 alone lets the clearing through.
TEST_F(ClearBillTest, ABillWithNothingOnItIsClearedAsAPaidOne) {
    enterceipt& s = open(1);
    s.readbill("T1");
    ASSERT_EQ(s.billtotal->text(), "0.00");
    clear();
    EXPECT_EQ(bills(), " | ");
    EXPECT_TRUE(locks().isEmpty());
}

// The refusal comes after the Yes and deletes nothing, yet the lock is released and the screen
// goes idle, so the table is open to other workstations with its bill intact.
TEST_F(ClearBillTest, AnUnpaidBillStaysAndTheScreenLeavesItsTable) {
    withBill();
    clear({"Table..T1 has not paid yet..cannot clear it"});
    EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine T2:Soup");
    EXPECT_EQ(splitBills(), "42:1 42:2 420:1 / 42:1 42:2 420:1");
    EXPECT_TRUE(locks().isEmpty());
    EXPECT_TRUE(idle());
}

TEST_F(ClearBillTest, NothingOpenNoAnswerOrAnIncompleteBillChangeNothing) {
    enterceipt& s = screen();
    s.resbill->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Exclamation);
    EXPECT_EQ(boxes(), QStringList({"Please select a Table you want to clear, and try again"}));

    withBill();
    markPaid();
    // `disc` serves as a marker: it is still shown after No, which stops at the question, and
    // hidden after a Yes, even though the missing waiter then refuses the clearing.
    s.disc->setVisible(true);
    dialogs_.answer(Answer::No);
    s.resbill->click();
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to delete table no T1"}));
    EXPECT_TRUE(shown(s.disc));

    s.setserver("");
    clear(
        {"You must select a Table Number, Fill in the amount of people and who is servicing "
         "the table"});
    EXPECT_FALSE(shown(s.disc));
    EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine T2:Soup");
    // Unlike the refusal of an unpaid bill, this one keeps the table locked, so the waiter can be
    // filled in.
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\""}));
}

TEST_F(ClearBillTest, APaidTableWithoutAHeaderKeepsItsLinesAndItsLock) {
    enterceipt& s = withBill();
    markPaid();
    // The header goes while the screen still shows the bill as paid. The clearing then finds no
    // header, deletes no lines, keeps the lock and leaves the paid mark empty.
    shared().execute("DELETE FROM tables");
    clear();
    EXPECT_EQ(bills(), " | T1:Steak T1:Wine T2:Soup");
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\""}));
    EXPECT_FALSE(idle());
    EXPECT_EQ(s.paidtext->text(), "");
}

TEST_F(ClearBillTest, ATakeAwayBillTakesItsDeliveryRecordWithIt) {
    enterceipt& s = screen();
    shared().execute(
        "INSERT INTO tables (TableId, billno, ServerName, Guests, Billpaid) "
        "VALUES ('Take Out-42', '42', 'Take out/away', 1, 1)");
    addLine("Take Out-42", 1, "Pizza", 12);
    // 142 ends in 42, so its delivery stays only if the number is matched as a whole.
    for (const char* number : {"42", "142"})
        shared().execute("INSERT INTO deliveries (cname, billno) VALUES ('Smith', ?)", {number});
    s.readbill("Take Out-42");
    s.bill[0]->setVisible(true);
    // The bill is not T1's, so clearing it must not change the colour of T1's button.
    const QColor before = s.Command1[0]->palette().color(QPalette::Button);
    dialogs_.answer(Answer::Yes);
    s.resbill->click();
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to delete table no Take Out-42"}));
    EXPECT_EQ(bills(), " | ");
    EXPECT_EQ(shared().scalar("SELECT group_concat(billno) FROM deliveries").toString(), "142");
    EXPECT_EQ(s.Command1[0]->palette().color(QPalette::Button), before);
    EXPECT_TRUE(locks().isEmpty());
}

TEST_F(ClearBillTest, ATableThatAnotherWorkstationHoldsIsNotCleared) {
    withBill();
    markPaid();
    // The table's lock names another workstation now.
    QFile lock(sharedFile("t1.txt"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // This is the form in which a lock file holds its owner: the name in quotes and a line end.
    lock.write("\"TILL2\"\r\n");
    lock.close();
    clear({"Table is currently being used by the Workstation TILL2"});
    EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine T2:Soup");
    // The lock stays as it is, since a workstation must not release a table that another one
    // holds.
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL2\""}));
    EXPECT_TRUE(idle());
}

TEST_F(ClearBillTest, WithTheTablePlanTheButtonsStayHiddenAndThePlanComesBack) {
    enterceipt& s = withBill();
    markPaid();
    shared().execute("UPDATE setup SET tableplan = 1");
    s.show();  // the screen takes the setting when it is shown
    ASSERT_TRUE(preferences::settings().business().tableplan);
    // The plan is hidden first, so that finding it visible at the end proves that the clearing
    // brought it back.
    forms::instance<tables::seltable>().hide();
    clear();
    // Buttons 48 and 49, the quick sale and the take-out list, are left out of the check.
    for (int i = 0; i < 48; ++i) EXPECT_FALSE(shown(s.Command1[i])) << i;
    EXPECT_TRUE(forms::instance<tables::seltable>().isVisible());
}

// VOID works on an unpaid bill, which Clear Check/Table refuses; with no units sent, the Yes is
// enough and no pincode is asked.
TEST_F(ClearBillTest, VoidOfABillWithNothingSentDeletesItAtOnce) {
    enterceipt& s = withBill();
    dialogs_.answer(Answer::Yes);
    s.voidbutt->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Question);
    EXPECT_EQ(boxes(), QStringList({kSureVoid}));
    EXPECT_EQ(bills(), " | T2:Soup");
    EXPECT_EQ(splitBills(), "420:1 / 420:1");
    EXPECT_TRUE(locks().isEmpty());
    EXPECT_TRUE(idle());
    EXPECT_FALSE(s.ncbutt->isEnabled());
}

TEST_F(ClearBillTest, VoidAfterAnOrderWasSentNeedsAManagersPincode) {
    // One unit of the Steak has gone to the kitchen, so the Yes opens the pincode entry and the
    // bill stays until a pincode is accepted.
    enterceipt& s = withBill(1);
    dialogs_.answer(Answer::Yes);
    s.voidbutt->click();
    EXPECT_EQ(boxes(), QStringList({kSureVoid}));
    EXPECT_TRUE(shown(s.passframe));
    EXPECT_EQ(s.destext->text(), "void");

    s.passtext->setText("3333");  // Ann, code 3
    s.okbutt->click();
    EXPECT_EQ(boxes(), QStringList({kNoAuthority}));
    EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine T2:Soup");

    // VOID is not clicked again and no question returns: the entry is put up once more, and the
    // manager's pincode completes the void already begun.
    s.passcheck();
    s.passtext->setText("8605");  // the manager
    s.okbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(bills(), " | T2:Soup");
    EXPECT_TRUE(locks().isEmpty());
    EXPECT_TRUE(idle());
}

TEST_F(ClearBillTest, VoidRefusesAPaidBillAndOneWithAPaymentRecorded) {
    enterceipt& s = withBill();
    // Both spellings occur: a bill read from its stored header shows "True", while the payment
    // screen marks it "true". Either one is refused before the question.
    for (const char* paid : {"True", "true"}) {
        markpaid(paid);
        s.voidbutt->click();
        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].box.icon, Icon::Critical);
        EXPECT_EQ(boxes(), QStringList({kOnlyUnpaid})) << paid;
    }
    // The screen shows it unpaid, but a split bill of it was paid meanwhile.
    markpaid("False");
    // Only the database knows of this payment, so the question still comes and the refusal follows
    // the Yes. The check therefore has to read the split bills again, not rely on the mark on the
    // screen.
    shared().execute("UPDATE sbtables SET billpaid = 1 WHERE sbbillno = '42:2'");
    dialogs_.answer(Answer::Yes);
    s.voidbutt->click();
    EXPECT_EQ(boxes(), QStringList({kSureVoid, kOnlyUnpaid}));
    EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine T2:Soup");

    // No answer: nothing.
    dialogs_.answer(Answer::No);
    s.voidbutt->click();
    EXPECT_EQ(boxes(), QStringList({kSureVoid}));
    // Neither the refusals nor the No give up the table.
    EXPECT_EQ(locks(), QStringList({"t1.txt=\"TILL1\""}));
}

TEST_F(ClearBillTest, VoidOfATableThatAnotherWorkstationHoldsDeletesNothing) {
    enterceipt& s = withBill();
    QFile lock(sharedFile("t1.txt"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The name has no quotes this time and is still read as TILL2. The holder is checked after the
    // Yes and before anything is deleted.
    lock.write("TILL2\r\n");
    lock.close();
    dialogs_.answer(Answer::Yes);
    s.voidbutt->click();
    EXPECT_EQ(boxes(),
              QStringList({kSureVoid, "Table is currently being used by the Workstation TILL2"}));
    EXPECT_EQ(bills(), "T1#42 | T1:Steak T1:Wine T2:Soup");
    EXPECT_EQ(locks(), QStringList({"t1.txt=TILL2"}));
}

}  // namespace
}  // namespace tillora
