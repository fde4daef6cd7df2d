/*
 * Drives the drawer screen as a member would, by clicking its buttons and filling its fields and
 * dialogs, and then checks what each cash movement leaves behind. A test prepares rows in the
 * workstation's database through local() and in the shared one through shared(), opens the form
 * with open(), and compares the boxes, the log, the movements, the running cash, the printouts and
 * the drawer kicks. Dialog input and answers are queued before the click that uses them, since the
 * click runs its dialogs to the end. Two cash figures are at work: the running cash stored in the
 * security table, and the expected cash the form works out from the float, the takings and the
 * movements. Refused movements are checked as closely as recorded ones, because they must leave no
 * trace in either database.
 */
#include <QFile>
#include <QTest>

#include "common/devices/printers.h"
#include "drawer/drawform.h"
#include "drawertest.h"
#include "startup/splash.h"
#include "stock/stockscreens.h"

namespace tillora {
namespace {

using dialogs::Answer;
using drawer::drawform;

class CashMovementsTest : public test::DrawerTest {
  protected:
    // Dates are stored as midnight of the day, so the time of a movement (9:30:00 AM on the
    // printouts) never shows up here.
    QString today() const { return "2026-12-15 00:00:00"; }
    // Takes the boxes shown and checks them against `expected`.
    void expectBoxes(const QStringList& expected) { EXPECT_EQ(boxes(), expected); }
    // Both halves matter: the order screen has to be in front and the drawer form unloaded, not
    // merely hidden behind it.
    bool atOrderScreen() { return order().isActive() && !drawer().isLoaded(); }
};

// One shift from start to end: a float of 100, 20 added and 15 paid out leave 105 as both the
// running and the expected cash.
TEST_F(CashMovementsTest, FloatCashAddedAndAPayOutGiveTheCashInTheDrawerAndTheirRecords) {
    shared().execute("INSERT INTO vendorcards (CompanyName, balance) VALUES ('Fresh Foods', 100)");

    drawform& d = open();
    EXPECT_EQ(d.ccashtext->text(), "0.00");
    d.floatbutt->click();
    // The drawer opens on the float button itself, before an amount is known, so the member can
    // count into it.
    EXPECT_EQ(kicks(), QList<QByteArray>{kickBytes()});
    EXPECT_EQ(d.sectext->text(), "1");
    // The open mark and the name of the member who opened the drawer are stored at once. OK then
    // sets the mark back to 0, as checked below.
    EXPECT_EQ(local().scalar("SELECT sec || drawopenstaff FROM security").toString(), "1Sam");
    EXPECT_FALSE(d.Frame2->isHidden());
    d.floattext->setText("100");
    d.ok1butt->click();
    EXPECT_TRUE(atOrderScreen());
    EXPECT_EQ(local().scalar("SELECT sec FROM security").toString(), "0");
    EXPECT_EQ(local().scalar("SELECT amount || who FROM startingfloat").toString(), "100.0Sam");

    // The amount and the Yes are consumed in this order by the two boxes of the add button.
    dialogs_.type("20");
    dialogs_.answer(Answer::Yes);
    open().addbutt->click();
    expectBoxes({"Enter the Amount you would like to add to the Cash Drawer",
                 "Sam are u sure you want to add 20.00$ to the till ?"});
    EXPECT_TRUE(atOrderScreen());

    // Recording a movement unloads the form, so every further movement starts with a new open(),
    // which also works out the expected cash afresh: 100 + 20.
    drawform& again = open();
    EXPECT_EQ(again.ccashtext->text(), "120.00");
    again.paybutt->click();
    ASSERT_EQ(again.vendlist->count(), 1);
    again.vendlist->setCurrentIndex(0);
    again.payreason->setText("Vegetables");
    again.payamount->setText("15");
    again.okobutt->click();
    EXPECT_TRUE(atOrderScreen());
    // boxes() hands over what was shown since it was last called, so an empty list here means the
    // pay out itself asked and reported nothing.
    EXPECT_EQ(boxes(), QStringList());

    // The running cash starts at 0 and takes each movement in turn: 0 + 100 + 20 - 15.
    EXPECT_EQ(cash().toDouble(), 105);
    EXPECT_EQ(log(),
              QStringList({"Sam|Handled Float|-|$100.00|TILL1", "Sam|Added Cash|0|$20.00|TILL1",
                           "Sam|Paid:Fresh Foods|$15.00|Vegetables|TILL1"}));
    // The float is not among the movements. The expected cash takes it from startingfloat, and a
    // movement row for it would count it twice.
    EXPECT_EQ(movements(local()), QStringList({"Sam|Added Cash|20|", "Sam|Vegetables||15"}));
    // The records are split between the databases: the movements stay on the workstation, while
    // the log goes to the shared database and leaves the local log table empty.
    EXPECT_TRUE(movements(shared()).isEmpty());
    EXPECT_EQ(local().scalar("SELECT count(*) FROM cashdrawerlog").toInt(), 0);
    EXPECT_EQ(shared().scalar("SELECT ldate || '|' || expensespaid FROM profitloss").toString(),
              today() + "|15.0");
    EXPECT_EQ(shared().scalar("SELECT balance FROM vendorcards").toDouble(), 115);
    EXPECT_EQ(shared()
                  .scalar("SELECT rname || '|' || reason || '|' || amount || '|' || method FROM "
                          "expenserecords")
                  .toString(),
              "Fresh Foods|Vegetables|15.0|Cash");
    // One kick each for the float, the added cash and the pay out.
    EXPECT_EQ(kicks(), QList<QByteArray>(3, kickBytes()));
    // Only the float and the pay out print. Added cash opens the drawer without a slip, so there
    // are two documents for three kicks.
    EXPECT_EQ(printed(), QList<QStringList>(
                             {{"STARTING FLOAT(MONEY) ADDED", "===========================",
                               "by: SAM", "Date: 12/15/2026", "Time: 9:30:00 AM", "Amount: 100.00"},
                              QStringList({"PAYMENT", "by:Sam", "TIME:9:30:00 AM", "Date12/15/2026",
                                           "AMOUNT:15.00", "FOR:Vegetables"}) +
                                  QStringList(11, " ")}));
    // The next visit knows the cash the drawer should hold.
    EXPECT_EQ(open().ccashtext->text(), "105.00");
}

// 100 float + 40 cash + 10 deposit cash + 5 + 2.5 added - 20 expenses = 137.50. The 999 and the
// 1000 are there to spoil the sum if the wrong row or the wrong database were read.
TEST_F(CashMovementsTest, ExpectedCashIsTheFloatTheCashTakingsAndTheCashMovedOfThisWorkstation) {
    local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
    local().execute("INSERT INTO dailytrans (cashpaid, depcashpaid) VALUES (40, 10)");
    local().execute("INSERT INTO dailytrans (cashpaid) VALUES (999)");  // only the first row
    // Each row leaves one side empty or adds nothing to it. A NULL has to count as 0, or it would
    // turn the whole sum into NULL.
    local().execute(
        "INSERT INTO shiftaddexp (cashadded, expenses) VALUES (5, NULL), (2.5, NULL), (NULL, 20)");
    shared().execute("INSERT INTO shiftaddexp (cashadded) VALUES (1000)");  // another workstation's
    EXPECT_EQ(open().ccashtext->text(), "137.50");
}

// Five bad amounts are tried on both buttons that ask for one in a dialog. Text with a number in
// front, such as 12abc, is refused whole instead of being read as 12, and zero has a message of
// its own apart from the negative amounts.
TEST_F(CashMovementsTest, AmountsThatAreNoCashAreRefusedWithAMessageAndNothingIsWritten) {
    struct Case {
        const char* typed;
        const char* message;
    };
    for (const Case& c : {
             Case{"abc", "The Amount entered is not a valid amount of money, please try again"},
             Case{"12abc", "The Amount entered is not a valid amount of money, please try again"},
             Case{"-5", "The Amount entered may not be less than Zero, please try again"},
             Case{"0", "You must enter an Amount, greater than Zero"},
             Case{"99999999999999", "The Amount entered is too large, please try again"},
         }) {
        // A pointer to the button's member lets the same cases run on adding cash and on cash
        // tips, so the two cannot drift apart in what they accept.
        for (QPointer<QPushButton> drawform::*button :
             {&drawform::addbutt, &drawform::addcashtips}) {
            drawform& d = open();
            dialogs_.type(c.typed);
            (d.*button)->click();
            // take() is used in place of boxes() because the icon is checked too. The first entry
            // is the input box, the second the refusal.
            const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
            ASSERT_EQ(shown.size(), 2) << c.typed;
            EXPECT_EQ(shown[1].box.text, c.message) << c.typed;
            EXPECT_EQ(shown[1].box.icon, dialogs::Icon::Critical);
            EXPECT_TRUE(d.isActive()) << c.typed;
            // A refusal leaves the form open, so it is unloaded by hand to give the next case a
            // fresh one.
            d.unload();
        }
    }
    // Cancel asks nothing more.
    dialogs_.type("");
    open().addbutt->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(kicks().isEmpty());
    EXPECT_EQ(cash().toDouble(), 0);
    // These checks cover all ten refusals and the cancel together: a single row written by any of
    // them would show here.
    EXPECT_EQ(local().scalar("SELECT count(*) FROM shiftaddexp").toInt(), 0);
}

// Two ways to end up with nothing recorded after the amount was entered: no bill printer although
// the member said Yes, and a No to the question.
TEST_F(CashMovementsTest, AddCashWithoutABillPrinterOrWithNoRecordsNothing) {
    local().execute("UPDATE setup SET billprinter = 'false'");
    dialogs_.type("20");
    dialogs_.answer(Answer::Yes);
    drawform& d = open();
    d.addbutt->click();
    EXPECT_EQ(boxes().size(), 2);
    // The member stays on the drawer screen, unlike after a recorded movement, which returns to
    // the order screen.
    EXPECT_TRUE(d.isActive());
    // The printer is put back before the second half, so that only the No can be what stops the
    // movement there.
    local().execute("UPDATE setup SET billprinter = 'bill'");
    d.unload();
    dialogs_.type("20");
    dialogs_.answer(Answer::No);
    open().addbutt->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(kicks().isEmpty());
}

// A tip of 5.50 goes to five places: the log, the movements, the tips table, the running cash and
// the first of Sam's two shift rows, where 2 + 5.5 gives 7.5.
TEST_F(CashMovementsTest, CashTipIsATipOfTheMemberAndAddsToTheMembersFirstShiftRow) {
    shared().execute(
        "INSERT INTO staffshiftsales (id, staffname, cashtips) VALUES ('1234', 'Sam', 2), "
        "('1234', 'Sam', NULL), ('3333', 'Ann', NULL)");
    // Removes the running cash to show that the first movement starts from 0, as NULL + 5.5 in SQL
    // would stay NULL.
    local().execute("UPDATE security SET cashindrawer = NULL");
    dialogs_.type("5.50");
    open().addcashtips->click();
    // Tips are taken without the "are u sure" question that added cash asks, hence a single box
    // and no queued answer.
    EXPECT_EQ(boxes(), QStringList{"Enter the Amount of Cash Tips, received from the customer"});
    EXPECT_EQ(dialogs_.shown().size(), 0);
    EXPECT_TRUE(atOrderScreen());
    EXPECT_EQ(log(), QStringList{"Sam|Added Cash Tips|0|$5.50|TILL1"});
    EXPECT_EQ(movements(local()), QStringList{"Sam|Added Cash Tips|5.5|"});
    EXPECT_EQ(shared().scalar("SELECT tvalue || '|' || ldate || '|' || staff FROM tips").toString(),
              "5.5|2026-12-15 00:00:00|Sam");
    // The dashes stand for NULL: Sam's second row and Ann's row are left untouched, so the tip is
    // credited once only.
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(ifnull(cashtips, '-'), ' ') FROM staffshiftsales")
                  .toString(),
              "7.5 - -");
    // An empty running cash counts as 0.
    EXPECT_EQ(cash().toDouble(), 5.5);
    EXPECT_EQ(kicks(), QList<QByteArray>{kickBytes()});

    // A member whose name two members share gets no shift row credited.
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 77, '4')");
    // With a second Sam on the staff list the name no longer tells whose shift row to credit. The
    // tip of 1 is still recorded, giving two rows in tips, but the shift row stays at 7.5.
    dialogs_.type("1");
    open().addcashtips->click();
    boxes();
    EXPECT_EQ(shared().scalar("SELECT cashtips FROM staffshiftsales").toDouble(), 7.5);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tips").toInt(), 2);
}

TEST_F(CashMovementsTest, APayOutIntoAnEmptySecurityTableAddsTheShippedRowWithItsCash) {
    // The float gives the form an expected cash of 50, enough for the 20 paid out. It is inserted
    // directly and so does not reach the running cash, which ends at 0 - 20 = -20.
    local().execute("INSERT INTO startingfloat (amount) VALUES (50)");
    shared().execute("INSERT INTO vendorcards (CompanyName) VALUES ('Ice')");
    drawform& d = open();
    // The row is deleted after the form has opened, so that the pay out itself meets the empty
    // table and has to add the row rather than update one.
    local().execute("DELETE FROM security");
    d.paybutt->click();
    d.vendlist->setCurrentIndex(0);
    d.payreason->setText("Ice for the bar");
    d.payamount->setText("20");
    d.okobutt->click();
    EXPECT_TRUE(atOrderScreen());
    // The order screen's roll-over finds its own fields in the new row.
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(local().scalar("SELECT count(*) FROM security").toInt(), 1);
    // Besides the cash, the new row must carry the other fields' starting values, with the open
    // mark already back at 0.
    EXPECT_EQ(local()
                  .scalar("SELECT cashindrawer || '|' || sec || '|' || interval || '|' || "
                          "drawinchargeaccess FROM security")
                  .toString(),
              "-20.0|0|1|4");
    // An empty balance counts as 0.
    EXPECT_EQ(shared().scalar("SELECT balance FROM vendorcards").toDouble(), 20);
}

// Each case breaks one rule and leaves the other fields valid, so the message shows which check
// refused. The limit is the expected cash: 150 is more than the float of 100.
TEST_F(CashMovementsTest, PayOutChecksRefuseWithTheirMessageAndWriteNothing) {
    local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
    shared().execute("INSERT INTO vendorcards (CompanyName) VALUES ('Fresh Foods')");
    struct Case {
        bool chosen;
        const char* reason;
        const char* amount;
        const char* message;
    };
    // The empty amount and 0.00 share one message, and a reason of only spaces or tabs counts as
    // none.
    for (const Case& c : {
             Case{false, "Veg", "10",
                  "You must select a receiver of the amount from the list, "
                  "please try again"},
             Case{true, "Veg", "ten",
                  "The Amount entered is not a valid amount of money, please "
                  "try again"},
             Case{true, "Veg", "-5",
                  "The Amount entered may not be less than Zero, please try "
                  "again"},
             Case{true, "Veg", "150", "Sorry you don't have enough money for Veg"},
             Case{true, "Veg", "", "Sam, you must enter the amount"},
             Case{true, "Veg", "0.00", "Sam, you must enter the amount"},
             Case{true, "", "10", "Sam, you must enter a reason for payment"},
             Case{true, "   ", "10", "Sam, you must enter a reason for payment"},
             Case{true, "\t \t", "10", "Sam, you must enter a reason for payment"},
             Case{true, "Veg", "10.03",
                  "Sam, this amount may not be paid, due to 3 c pieces "
                  "being unavailable"},
         }) {
        // Each case gets a fresh form, so no receiver chosen in an earlier case can stand in for
        // the one left out.
        drawform& d = open();
        d.paybutt->click();
        if (c.chosen) d.vendlist->setCurrentIndex(0);
        d.payreason->setText(c.reason);
        d.payamount->setText(c.amount);
        d.okobutt->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1) << c.amount;
        EXPECT_EQ(shown[0].box.text, c.message);
        EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Exclamation);
        // The frame stays with what was typed, for the member to put right.
        EXPECT_FALSE(d.Frame1->isHidden());
        EXPECT_EQ(d.payamount->text(), c.amount);
        d.unload();
    }
    // Checked before the accepted pay outs below, while whatever is found could only come from a
    // refusal.
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(kicks().isEmpty());
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM expenserecords").toInt(), 0);

    // Coins of 5 cents pay 10.05; with no coin set every amount in cents is paid.
    for (const auto& [rounding, amount] : {std::pair{5, "10.05"}, {0, "10.03"}, {1, "10.03"}}) {
        // With coins of 5 cents 10.05 is paid, as 1005 divides by 5, while 10.03 leaves the 3 c
        // named in the refusal above. A setting of 0 or 1 lifts the rule.
        local().execute("UPDATE setup SET rounding = ?", {rounding});
        drawform& d = open();
        d.paybutt->click();
        d.vendlist->setCurrentIndex(0);
        d.payreason->setText("Veg");
        d.payamount->setText(amount);
        d.okobutt->click();
        EXPECT_TRUE(atOrderScreen()) << amount;
    }
    EXPECT_TRUE(boxes().isEmpty());
    // The three pay outs of one day share a single row: 10.05 + 10.03 + 10.03 = 30.11.
    EXPECT_EQ(
        shared().scalar("SELECT count(*) || '|' || sum(expensespaid) FROM profitloss").toString(),
        "1|30.11");
}

// The apostrophe would break a statement with the name pasted into it. The card chosen has a
// trailing space, and the trimmed name matches the second card instead, whose 10 becomes 15, while
// the log and the expense record keep the name exactly as listed.
TEST_F(CashMovementsTest, AReceiverIsFoundByItsNameAsAValueAndKeptAsListed) {
    local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
    shared().execute(
        "INSERT INTO vendorcards (CompanyName, balance) VALUES ('Joe''s Fish ', 0), "
        "('joe''s fish', 10)");
    // A pay out does not need the bill printer, unlike adding cash: it is recorded and the drawer
    // opens, only the slip is left out.
    local().execute("UPDATE setup SET billprinter = 'false'");
    drawform& d = open();
    d.paybutt->click();
    d.vendlist->setCurrentIndex(0);
    d.payreason->setText("Fish");
    d.payamount->setText("5");
    d.okobutt->click();
    EXPECT_TRUE(atOrderScreen());
    // The first card of the trimmed name, letter case aside.
    EXPECT_EQ(shared().scalar("SELECT group_concat(balance, ' ') FROM vendorcards").toString(),
              "0.0 15.0");
    EXPECT_EQ(log(), QStringList{"Sam|Paid:Joe's Fish |$5.00|Fish|TILL1"});
    EXPECT_EQ(shared().scalar("SELECT rname FROM expenserecords").toString(), "Joe's Fish ");
    // No bill printer: no printout.
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(kicks().size(), 1);
}

// Wages differ from a pay out in four ways: no coin rule, no printout, no row in profitloss, and
// an expense record whose name is the whole log text and whose reason is NULL.
TEST_F(CashMovementsTest, WagesAreLoggedForTheTimeClockAsAnExpenseButNotInTheProfitAndLoss) {
    local().execute("INSERT INTO startingfloat (amount) VALUES (200)");
    drawform& d = open();
    ASSERT_EQ(d.staffcombo->count(), 3);  // Manager, Sam, Ann
    struct Case {
        const char* amount;
        bool chosen;
        const char* message;
        dialogs::Icon icon;
    };
    // The heading put before the messages with the exclamation icon; those with the critical icon
    // come without it.
    const QString rule = "Important\r=======================\r";
    for (const Case& c : {
             Case{"lots", true,
                  "The Amount entered is not a valid amount of money, please try "
                  "again",
                  dialogs::Icon::Critical},
             Case{"250", true, "Sorry you don't have enough money for paying these wages",
                  dialogs::Icon::Exclamation},
             Case{"0", true, "You must enter an Amount, you wish to pay to the staff member",
                  dialogs::Icon::Exclamation},
             Case{"-5", true, "You must enter an Amount, you wish to pay to the staff member",
                  dialogs::Icon::Exclamation},
             Case{"120", false, "Sam, you must select a staffmember first",
                  dialogs::Icon::Critical},
         }) {
        // All cases share one form. Ann was chosen in the four cases before the last, so its
        // refusal also shows that the choice is not carried over.
        d.staffbutt->click();
        EXPECT_FALSE(d.staffframe->isHidden());
        // The other movements are out of reach while wages are being entered.
        EXPECT_TRUE(d.addbutt->isHidden() && d.countbutt->isHidden() && d.changebutt->isHidden());
        if (c.chosen) d.staffcombo->setCurrentText("Ann");
        d.cashwages->setText(c.amount);
        d.ok2butt->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1) << c.amount;
        const QString text = QString(c.message);
        EXPECT_EQ(shown[0].box.text, c.icon == dialogs::Icon::Exclamation ? rule + text : text);
        EXPECT_EQ(shown[0].box.icon, c.icon) << c.amount;
    }
    EXPECT_TRUE(log().isEmpty());

    d.staffcombo->setCurrentText("Ann");
    d.cashwages->setText("10.03");  // no coin rule for wages
    d.ok2butt->click();
    EXPECT_TRUE(atOrderScreen());
    EXPECT_EQ(log(), QStringList{"Sam|Paid Ann Wages in Cash|cash|$10.03|TILL1"});
    EXPECT_EQ(movements(local()), QStringList{"Sam|Paid Ann Wages in Cash||10.03"});
    EXPECT_EQ(shared()
                  .scalar("SELECT rname || '|' || ifnull(reason, 'none') || '|' || amount || '|' "
                          "|| method FROM expenserecords")
                  .toString(),
              "Paid Ann Wages in Cash|none|10.03|Cash");
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM profitloss").toInt(), 0);
    // The float was inserted directly, so the running cash starts at 0 and goes below it, while
    // the limit of 200 came from the expected cash.
    EXPECT_EQ(cash().toDouble(), -10.03);
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_TRUE(printed().isEmpty());
}

// Two figures meet in a count: the message names the running cash (230.5), while the log's
// required amount is the expected cash, here the float of 180. With a running cash of 0 there is
// no message and the logged amounts carry no $ sign.
TEST_F(CashMovementsTest, CountLogsTheRequiredBesideTheCountedCashAndChangesNoAmount) {
    struct Case {
        double running;
        const char* message;  // none when empty
        const char* required;
        const char* actual;
    };
    local().execute("INSERT INTO startingfloat (amount) VALUES (180)");
    for (const Case& c : {
             Case{230.5,
                  "Important\r========================\rTillora would like to inform you, that "
                  "there should be currently  230.5 $ in this cash-drawer\rIt is recommended to "
                  "view Draw access log in the Reports section",
                  "Required:$180.00", "Actual:$250.00"},
             Case{0, "", "Required:180.00", "Actual:250.00"},
         }) {
        // Each round compares the whole log, so the row of the round before has to go first.
        shared().execute("DELETE FROM cashdrawerlog");
        local().execute("UPDATE security SET cashindrawer = ?", {c.running});
        drawform& d = open();
        // Nothing typed, and then not a number, are asked again.
        dialogs_.type("");
        dialogs_.type("two hundred");
        dialogs_.type("250");
        // Looks at the form while an input box is up: the drawer is marked open before the member
        // is asked, as the cash can only be counted with the drawer open.
        dialogs_.whileShown([&](const dialogs::DialogDouble::Shown& s) {
            if (s.isInput) {
                EXPECT_EQ(d.sectext->text(), "1");
            }
        });
        d.countbutt->click();
        // The callback refers to this round's form and is removed before that reference goes out
        // of scope.
        dialogs_.whileShown({});
        // Three inputs give five boxes: each of the two unusable ones is followed by its message
        // and then by the question again.
        QStringList expected{"Please enter the amount, currently in the Cash Drawer",
                             "You must enter the amount of money currently in drawer [0.00 if "
                             "empty]",
                             "Please enter the amount, currently in the Cash Drawer",
                             "The Amount entered is not a valid amount of money, please try again",
                             "Please enter the amount, currently in the Cash Drawer"};
        // Tests the first character, so an empty string adds no box.
        if (*c.message) expected << c.message;
        EXPECT_EQ(boxes(), expected);
        EXPECT_EQ(log(),
                  QStringList{QString("Sam|Counted Cash|%1|%2|TILL1").arg(c.required, c.actual)});
        // The counted 250 is written to the log only; the running cash is not corrected to it.
        EXPECT_EQ(cash().toDouble(), c.running);
        EXPECT_EQ(local().scalar("SELECT sec FROM security").toString(), "0");
        EXPECT_EQ(local().scalar("SELECT count(*) FROM shiftaddexp").toInt(), 0);
        EXPECT_TRUE(atOrderScreen());
    }
    EXPECT_EQ(kicks().size(), 2);

    // Without a drawer the count runs the same, with no output.
    local().execute("UPDATE setup SET cashdrawer = 0");
    // Zero is a valid count, unlike a zero added to the drawer. The running cash is still 0 from
    // the second round, so no message follows the question.
    dialogs_.type("0");
    open().countbutt->click();
    EXPECT_EQ(boxes().size(), 1);
    // The second round's row and this one; the kicks stay at the two of the rounds above.
    EXPECT_EQ(log().size(), 2);
    EXPECT_EQ(kicks().size(), 2);
}

TEST_F(CashMovementsTest, AnOpeningForAnotherReasonIsLoggedOnlyWhenNoCashIsTaken) {
    // Saying Yes to taking cash leads to the advice to pay someone out instead, and the drawer
    // stays shut with nothing logged.
    drawform& d = open();
    dialogs_.answer(Answer::Yes);
    d.changebutt->click();
    EXPECT_EQ(boxes(), QStringList({"Sam are you taking any Cash from the Drawer ?",
                                    "Sam For proper transaction recording purposes, I highly "
                                    "Recommend the PAY SOMEONE IN CASH option"}));
    EXPECT_TRUE(log().isEmpty());
    EXPECT_TRUE(kicks().isEmpty());
    EXPECT_FALSE(d.countbutt->isHidden());

    // Run twice to show that the form stays open for another opening and that each one is logged
    // and kicks the drawer again, while the remaining movements are hidden.
    for (int i = 0; i < 2; ++i) {
        dialogs_.answer(Answer::No);
        d.changebutt->click();
        EXPECT_EQ(boxes().size(), 1);
    }
    EXPECT_EQ(log(), QStringList(2, "Sam|Opened with no Reason given|-|-|TILL1"));
    EXPECT_EQ(kicks(), QList<QByteArray>(2, kickBytes()));
    EXPECT_TRUE(d.isActive());
    EXPECT_TRUE(d.countbutt->isHidden() && d.addbutt->isHidden());
    EXPECT_EQ(cash().toDouble(), 0);
}

TEST_F(CashMovementsTest, TheFloatIsCountedOncePerShift) {
    local().execute(
        "INSERT INTO startingfloat (amount, who, \"Date\", \"Time\") VALUES (0, 'Ann', NULL, "
        "NULL)");
    drawform& d = open();
    // A stored float of 0 is no float: the drawer opens.
    d.floatbutt->click();
    // This one kick has to serve the whole entry: the refusals below and the final OK do not open
    // the drawer again.
    EXPECT_EQ(kicks().size(), 1);
    // Nothing typed, and a negative float, are refused; Enter works as OK.
    for (const auto& [typed, message] :
         {std::pair{"", "Sam, you must enter a Starting Float to continue"},
          {"-20", "The Amount entered may not be less than Zero, please try again"}}) {
        d.floattext->setText(typed);
        QTest::keyClick(d.floattext, Qt::Key_Return);
        EXPECT_EQ(boxes(), QStringList{message});
    }
    // Leaving is refused while the float is awaited.
    d.canbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Sam, you must complete the transaction"});
    EXPECT_TRUE(d.isActive());
    d.floattext->setText("150");
    QTest::keyClick(d.floattext, Qt::Key_Return);
    EXPECT_TRUE(atOrderScreen());
    // The stored row of 0 is filled in, not joined by a second one, so the shift keeps a single
    // float.
    EXPECT_EQ(local().scalar("SELECT count(*) || '|' || amount FROM startingfloat").toString(),
              "1|150.0");
    EXPECT_EQ(cash().toDouble(), 150);

    // Now the float is above 0, so the button only tells who counted it and when. The drawer stays
    // shut and the frame for the amount does not appear.
    drawform& again = open();
    again.floatbutt->click();
    EXPECT_EQ(boxes(), QStringList{"SAM has counted the float already at 9:30:00 AM-12/15/2026"});
    EXPECT_EQ(kicks().size(), 1);
    EXPECT_TRUE(again.Frame2->isHidden());
}

// The screen finds the shared database with the start-up's notices before the movement's unit
// opens: a local database damaged under the drawer screen starts the maintenance tool and ends
// the program, and the float is not recorded.
TEST_F(CashMovementsTest, AFloatOnADamagedLocalDatabaseStartsTheMaintenanceToolAndEnds) {
    drawform& d = open();
    // The float is begun while the database is still whole, so the damage is first met when OK
    // records it.
    d.floatbutt->click();
    d.floattext->setText("100");
    // The connections are closed first, so that the click has to open the damaged file anew
    // instead of going on with an open handle.
    db::closeAll();
    QFile f(productFile("kel.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(8192, '\x5a'));
    // Closing writes out the buffered bytes; the click must find them on disk.
    f.close();

    // ends() tells whether the click brought the program to its end, which a plain click could not
    // show.
    EXPECT_TRUE(ends([&] { d.ok1butt->click(); }));

    EXPECT_EQ(boxes(), QStringList({"IMFORMATION\r========================\r"
                                    "The Database requires repairing or maintance\r"
                                    "Tillora will start the Maintance Software after you select "
                                    "OK"}));
    ASSERT_EQ(shell_.started.size(), 1);
    EXPECT_TRUE(shell_.started[0].endsWith("/dorvane"));
    EXPECT_TRUE(log().isEmpty());
}

// This button leaves the float entry where the other way out is refused. The mark and the member's
// name stay stored, so the opening without a float remains visible.
TEST_F(CashMovementsTest, FloatCancelReturnsToTheStartScreenWithTheDrawerStillMarkedOpen) {
    drawform& d = open();
    d.floatbutt->click();
    d.Command2->click();
    EXPECT_FALSE(d.isLoaded());
    EXPECT_TRUE(forms::instance<startup::splash>().isActive());
    EXPECT_EQ(local().scalar("SELECT sec || drawopenstaff FROM security").toString(), "1Sam");
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(CashMovementsTest, OnASingleWorkstationBothDatabasesAreOneFileAndAMovementOneTransaction) {
    // With a local data location the form works on this one file for both roles, which is why the
    // staff list is filled through local() here.
    local().execute("UPDATE setup SET datalocation = 'c:\\tillora'");
    local().execute(
        "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES ('Sam', 1234, '4')");
    // Forms already created would go on with the earlier setup, so they are destroyed and the
    // order screen is set up and shown again.
    forms::destroyAll();
    order().serverallowed->setText("all");
    order().show();
    dialogs_.type("20");
    dialogs_.answer(Answer::Yes);
    open().addbutt->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_TRUE(atOrderScreen());
    EXPECT_EQ(
        local().scalar("SELECT group_concat(comment1 || comment3) FROM cashdrawerlog").toString(),
        "Added Cash$20.00");
    EXPECT_EQ(cash().toDouble(), 20);

    // The drawer will not open: the one transaction leaves nothing behind.
    rec->refusePort("LPT1:");
    rec->refuseFont("control");
    dialogs_.type("5");
    dialogs_.answer(Answer::Yes);
    open().addbutt->click();
    // The amount, the question and a third box about the failure.
    EXPECT_EQ(boxes().size(), 3);
    // The log row, the movement and the running cash all stay as the first movement left them, and
    // the closed transaction shows that the rollback was completed.
    EXPECT_EQ(local().scalar("SELECT count(*) FROM cashdrawerlog").toInt(), 1);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM shiftaddexp").toInt(), 1);
    EXPECT_EQ(cash().toDouble(), 20);
    EXPECT_FALSE(local().inTransaction());
    // The fixture's separate shared file was not touched by either movement.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM cashdrawerlog").toInt(), 0);
}

TEST_F(CashMovementsTest, FloatOnATextOnlyPrinterFeedsElevenBlankLines) {
    rec->setPrinters({{"Generic / Text Only", "Generic / Text Only", "LPT1:"}});
    local().execute(
        "UPDATE setup SET billprinter = 'Generic / Text Only', drawprinter = "
        "'Generic / Text Only'");
    drawform& d = open();
    d.floatbutt->click();
    d.floattext->setText("75.5");
    d.ok1butt->click();
    const QList<devices::Document> docs = rec->documents("Generic / Text Only");
    ASSERT_EQ(docs.size(), 1);
    // The first five lines are the heading, the rule, the member, the date and the time. The blank
    // lines follow the amount only on this kind of printer; the float slip on the usual bill
    // printer ends with the amount.
    EXPECT_EQ(docs[0].texts().mid(5), QStringList{"Amount: 75.50"} + QStringList(11, " "));
    EXPECT_EQ(log(), QStringList{"Sam|Handled Float|-|$75.50|TILL1"});
}

}  // namespace
}  // namespace tillora
