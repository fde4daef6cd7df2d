// The expense entry screen as the owner uses it: the list newest first, a new entry refused
// until its fields are filled, recorded to a supplier or to a receiver without a card, the
// date box's rule, and an entry deleted after its question.
#include "stock/expenseentry.h"

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "stock/stockscreens.h"
#include "support/grid.h"
#include "support/typing.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using stock::expenseentry;

// Shown when a supplier card of the receiver's name was found and its balance raised; a receiver
// without a card gets a different message.
const QString kRecorded =
    "The new Entry was recorded, and the Vendor Balance was updated successfully";

// Starts each test on 15 Dec 2026 with two supplier cards and two entries. The entries get the IDs
// 1 and 2 in the order inserted, and the receiver of entry 2 has no card.
class ExpenseentryTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        // The clock is fixed because the date box offers today and the day figure is booked on
        // today; the expected texts rely on both.
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
        shared().execute(
            "INSERT INTO vendorcards (CompanyName, balance) VALUES ('Fresh Farms', 500), "
            "('Baker''s Best', 0)");
        shared().execute(
            "INSERT INTO expenserecords (ldate, rname, reason, amount, method) VALUES "
            "('2026-12-08 00:00:00', 'Fresh Farms', 'Eggs', 40, 'Cash'), "
            "('2026-12-10 00:00:00', 'Paid Kim Wages in Cash', NULL, 80, 'Cash')");
    }
    static expenseentry& open() {
        expenseentry& s = forms::instance<expenseentry>();
        s.show();
        return s;
    }
    static void type(QLineEdit* box, const QString& text) { test::typeInto(box, text); }
    // Kept apart from typing because the date box rewrites its text only when it is left:
    // 12/1/2026 becomes 1 Dec 2026 at that moment.
    static void leave(QLineEdit* box) { test::leaveBox(box); }
    // An item that is not in the list gives index -1, which clears the choice. A misspelt name
    // therefore shows up later as a refusal by the screen, not as a failure here.
    static void choose(QComboBox* box, const QString& item) {
        box->setCurrentIndex(box->findText(item));
    }
    // Skips the header row, so index 0 is the newest entry. Each row is its six cells joined by a
    // bar, and an empty reason leaves two bars side by side.
    static QStringList listed(const expenseentry& s) { return test::gridRows(*s.vengrid, 6, 1); }
    QString balance(const QString& name) {
        return shared()
            .scalar("SELECT balance FROM vendorcards WHERE CompanyName = ?", {name})
            .toString();
    }
};

TEST_F(ExpenseentryTest, ANewEntryIsRefusedUntilItsFieldsAreFilledThenRecorded) {
    expenseentry& s = open();
    EXPECT_EQ(test::gridRows(*s.vengrid, 6).value(0),
              "ID|Date|Name of Receipient|Reason for Payment|Amount|Payment Method");
    EXPECT_EQ(listed(s), (QStringList{"2|12/10/2026|Paid Kim Wages in Cash||80.00|Cash",
                                      "1|12/8/2026|Fresh Farms|Eggs|40.00|Cash"}));
    EXPECT_FALSE(s.detailframe->isVisible() || s.Command1->isVisible());
    // The receivers offered are the two supplier cards; the wages receiver of entry 2 has none and
    // is not among them.
    EXPECT_EQ(s.namecombo->count(), 2);
    EXPECT_EQ(s.methodcombo->itemText(2), "EFT");

    // Command3 opens the entry fields and hides itself, and Command4 records. After a successful
    // record the fields close and Command3 returns, while a refusal leaves them open.
    s.Command3->click();
    EXPECT_TRUE(s.detailframe->isVisible() && s.Command4->isVisible());
    EXPECT_FALSE(s.Command3->isVisible());
    EXPECT_EQ(s.transdate->text(), "15 Dec 2026");
    // The steps build on each other: what one fills stays filled, so each click gets one check
    // further, from receiver to method to reason to amount. The last step fills two fields at
    // once, since the amount is reached only when a reason is given; 0.50 can be read but is too
    // small.
    const struct Step {
        std::function<void()> fill;
        const char* message;
    } steps[] = {
        {[] {}, "You must select a Name for the Recepient, please try again"},
        {[&] { choose(s.namecombo, "Fresh Farms"); },
         "You must select a Method of Payment, please try again"},
        {[&] { choose(s.methodcombo, "Cheque"); },
         "You must give a Reason for this Payment, please try again"},
        {[&] {
             type(s.reasontext, "Vegetables");
             type(s.amounttext, "0.50");
         },
         "You must enter the amount which has to be payed, please try again"},
    };
    for (const Step& step : steps) {
        step.fill();
        s.Command4->click();
        // boxes() gives the messages since its last call, so each step sees just its own.
        EXPECT_EQ(boxes(), QStringList{step.message});
        EXPECT_TRUE(s.detailframe->isVisible());
    }
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM expenserecords").toInt(), 2);

    // A date that cannot be read stays as typed on leaving and is refused; an empty box is
    // today; one that can be read keeps its day.
    type(s.transdate, "someday");
    leave(s.transdate);
    EXPECT_EQ(s.transdate->text(), "someday");
    // With 120 the amount no longer stands in the way, which leaves the unreadable date as the
    // reason for the refusal.
    type(s.amounttext, "120");
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"The Date you have entered is no date, please enter a date "
                                   "such as 15 Dec 2026 and try again"});
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM expenserecords").toInt(), 2);
    type(s.transdate, "");
    leave(s.transdate);
    EXPECT_EQ(s.transdate->text(), "15 Dec 2026");
    type(s.transdate, "12/1/2026");
    leave(s.transdate);
    EXPECT_EQ(s.transdate->text(), "1 Dec 2026");
    type(s.amounttext, "120");
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{kRecorded});
    // 500 + 120 = 620: the balance is raised even though the entry carries an earlier date.
    EXPECT_EQ(balance("Fresh Farms"), "620");
    EXPECT_FALSE(s.detailframe->isVisible());
    EXPECT_TRUE(s.Command3->isVisible());
    // The list goes by date, not by ID: entry 3 is dated 1 Dec, before the entries of 8 and 10
    // Dec, and so comes last.
    EXPECT_EQ(listed(s).value(2), "3|12/1/2026|Fresh Farms|Vegetables|120.00|Cheque");
    // The day figure belongs to the day of recording, 15 Dec, not to the 1 Dec typed. No figure
    // existed for that day, so recording also had to add the row.
    EXPECT_EQ(shared().scalar("SELECT expensespaid FROM profitloss WHERE ldate = ?",
                              {QDate(2026, 12, 15)}),
              120.0);

    // The receiver and the method stay chosen; the reason and amount are emptied.
    s.Command3->click();
    EXPECT_EQ(s.namecombo->currentText(), "Fresh Farms");
    EXPECT_EQ(s.reasontext->text(), "");
}

TEST_F(ExpenseentryTest, AReceiverWhoseCardWentIsToldThatNoBalanceChanged) {
    expenseentry& s = open();
    // The card is removed after the screen filled its list.
    shared().execute("DELETE FROM vendorcards WHERE CompanyName = 'Baker''s Best'");
    s.Command3->click();
    choose(s.namecombo, "Baker's Best");
    choose(s.methodcombo, "Card");
    type(s.reasontext, "Bread");
    type(s.amounttext, "15");
    s.Command4->click();
    EXPECT_EQ(boxes(), QStringList{"The new Entry was recorded, but no Vendor/Supplier of this "
                                   "name was found: no Vendor Balance was changed"});
    // The entry is kept although no card matches. Its date box was left alone, so it has today's
    // date and stands first.
    EXPECT_EQ(listed(s).value(0), "3|12/15/2026|Baker's Best|Bread|15.00|Card");
    EXPECT_EQ(balance("Fresh Farms"), "500");
}

TEST_F(ExpenseentryTest, AnEntryIsDeletedAfterItsQuestion) {
    shared().execute("INSERT INTO profitloss (ldate, expensespaid) VALUES (?, 100)",
                     {QDate(2026, 12, 15)});
    expenseentry& s = open();
    // Row 1 is entry 1, as the newer entry 2 stands above it.
    s.vengrid->selectRow(1);
    // Selecting a row from code sends no cellClicked, so the signal that brings up the delete
    // button is sent by hand.
    emit s.vengrid->cellClicked(1, 0);
    EXPECT_TRUE(s.Command1->isVisible());
    // The answer has to be waiting before the click, because the question is asked and answered
    // within it.
    dialogs_.answer(Answer::No);
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to delete Entry Number #1--Fresh Farms"});
    EXPECT_EQ(listed(s).size(), 2);
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    // Empties the messages of this deletion, so that the next question is compared alone.
    boxes();
    EXPECT_EQ(listed(s), QStringList{"2|12/10/2026|Paid Kim Wages in Cash||80.00|Cash"});
    EXPECT_EQ(test::gridRows(*s.vengrid, 1).value(0), "ID");
    // 100 - 40 = 60: the deleted amount comes off today's figure although the entry was of 8 Dec.
    // The supplier's balance is not lowered.
    EXPECT_EQ(shared().scalar("SELECT expensespaid FROM profitloss").toDouble(), 60.0);
    EXPECT_EQ(balance("Fresh Farms"), "500");
    // Delete Entry stays for the next row chosen.
    EXPECT_TRUE(s.Command1->isVisible());
    // No click signal this time: the button is still visible, and the entry to delete is taken
    // from the row now selected.
    s.vengrid->selectRow(0);
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    EXPECT_EQ(
        boxes(),
        QStringList{"Are you sure you want to delete Entry Number #2--Paid Kim Wages in Cash"});
    EXPECT_TRUE(listed(s).isEmpty());
}

TEST_F(ExpenseentryTest, TheJournalButtonOpensTheJournalAndClosesTheEntry) {
    expenseentry& s = open();
    // The entry screen must be unloaded, not just hidden behind the journal.
    s.Command2->click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(forms::instance<stock::expensejournal>().isVisible());
}

}  // namespace
}  // namespace tillora
