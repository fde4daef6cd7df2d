// The expense journal: its boxes filled with today at opening and today's entries listed, the
// period's entries and their total, an entry deleted without touching the day figures or the
// balance, and the period printed from the opening on.
#include "stock/expensejournal.h"

#include "reports/journaltest.h"

namespace tillora {
namespace {

using dialogs::Answer;
using stock::expensejournal;

// Four entries from 1 to 15 Dec, two of them to one receiver, so that a deletion can hit the wrong
// one. The day figure and the balance both start at 90, and a deletion that lowered either would
// show.
class ExpensejournalTest : public test::JournalTest {
  protected:
    void SetUp() override {
        test::JournalTest::SetUp();
        shared().execute(
            "INSERT INTO vendorcards (CompanyName, balance) VALUES ('Fresh Farms', 90)");
        shared().execute("INSERT INTO profitloss (ldate, expensespaid) VALUES (?, 90)",
                         {QDate(2026, 12, 15)});
        // Worked by hand: the 10th to the 15th 40.00 + 50.00 + 1200.00 = 1290.00; today 1200.00.
        for (const auto& [day, receiver, reason, amount, method] :
             {std::tuple{"2026-12-01", "Baker's Best", "Bread", 9.0, "Cash"},
              {"2026-12-10", "Fresh Farms", "Eggs", 40.0, "Cheque"},
              {"2026-12-12", "Fresh Farms", "Milk", 50.0, "EFT"},
              {"2026-12-15", "Paid Kim Wages in Cash", "", 1200.0, "Cash"}})
            shared().execute(
                "INSERT INTO expenserecords (ldate, rname, reason, amount, method) VALUES (?, ?, "
                "?, ?, ?)",
                {QString(day) + " 00:00:00", receiver, reason, amount, method});
    }
};

TEST_F(ExpensejournalTest, OpeningFillsBothBoxesWithTodayAndAPeriodIsListedWithItsTotal) {
    locale::Settings pounds;
    pounds.currencySymbol = "£";
    // Set before the screen opens, because opening already lists today's entries with their
    // amounts.
    locale::set(pounds);
    expensejournal& s = open<expensejournal>();
    // The two boxes open in different date forms; a day picked later is written like 10 Dec 2026
    // in the start box too.
    EXPECT_EQ(s.sdate->text(), "12/15/2026");
    EXPECT_EQ(s.fdate->text(), "15 Dec 2026");
    // Today's entries, as the boxes say.
    EXPECT_EQ(listed(s, 5), QStringList{"15-Dec-26|Paid Kim Wages in Cash||£1,200.00|Cash"});
    // The total does not follow the currency setting and does not group thousands: $1200.00 stands
    // beside £1,200.00 in the list.
    EXPECT_EQ(s.texpense->text(), "$1200.00");
    EXPECT_FALSE(s.Command3->isEnabled());
    EXPECT_EQ(headers(s, 5), (QStringList{"Date", "Name of Receipient", "Reason for Payment",
                                          "Amount", "Payment Method"}));
    EXPECT_TRUE(s.Text1->text().startsWith("Please Note:\nWages will be recorded"));

    // Picking a start day lists the period anew at once, with the finish still today. The rows run
    // oldest first, the reverse of the entry screen.
    pickStart(s, QDate(2026, 12, 10));
    EXPECT_EQ(s.sdate->text(), "10 Dec 2026");
    EXPECT_EQ(listed(s, 5), (QStringList{"10-Dec-26|Fresh Farms|Eggs|£40.00|Cheque",
                                         "12-Dec-26|Fresh Farms|Milk|£50.00|EFT",
                                         "15-Dec-26|Paid Kim Wages in Cash||£1,200.00|Cash"}));
    EXPECT_EQ(s.texpense->text(), "$1290.00");
    // The 2nd to the 9th falls between the entries of 1 and 10 Dec, so nothing is listed and the
    // total is a bare 0.
    pickStart(s, QDate(2026, 12, 2));
    pickFinish(s, QDate(2026, 12, 9));
    EXPECT_EQ(s.texpense->text(), "0");
}

TEST_F(ExpensejournalTest, ADeletedEntryLeavesTheOtherOfItsReceiverAndTheFiguresAsTheyWere) {
    expensejournal& s = open<expensejournal>();
    pickStart(s, QDate(2026, 12, 10));
    // Touches the Milk entry, the second of the period. The Eggs entry above it has the same
    // receiver, and the question names only the receiver.
    touch(s, 2);
    EXPECT_TRUE(s.Command3->isEnabled());
    dialogs_.answer(Answer::No);
    s.Command3->click();
    EXPECT_EQ(
        boxes(),
        QStringList{"Are you sure you want to delete the Expense Entry .. FRESH FARMS... ? "});
    // Answering No also drops the selection, which is why the row is touched again before the
    // second try.
    EXPECT_FALSE(s.Command3->isEnabled());
    EXPECT_EQ(listed(s, 5).size(), 3);

    touch(s, 2);
    // Another workstation deletes the first entry meanwhile: the selected one is still the one
    // deleted here.
    shared().execute("DELETE FROM expenserecords WHERE reason = 'Eggs'");
    dialogs_.answer(Answer::Yes);
    s.Command3->click();
    boxes();
    EXPECT_EQ(listed(s, 5), QStringList{"15-Dec-26|Paid Kim Wages in Cash||$1,200.00|Cash"});
    EXPECT_EQ(s.texpense->text(), "$1200.00");
    // Unlike a deletion on the entry screen, one made here leaves today's figure at 90.
    EXPECT_EQ(shared().scalar("SELECT expensespaid FROM profitloss").toDouble(), 90.0);
    EXPECT_EQ(shared().scalar("SELECT balance FROM vendorcards").toDouble(), 90.0);
    // Of four entries, Eggs went on the other workstation and Milk here; Bread, outside the
    // period, and the wages remain.
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM expenserecords").toInt(), 2);
}

TEST_F(ExpensejournalTest, PrintingRightAfterOpeningPrintsTodaysEntries) {
    expensejournal& s = open<expensejournal>();
    dialogs_.answer(Answer::Yes);
    // Printed before any date is picked, so the texts the boxes open with must already serve as a
    // period.
    s.Command1->click();
    // From the 1st to today all four entries count: 9 + 40 + 50 + 1200 = 1299.
    pickStart(s, QDate(2026, 12, 1));
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    EXPECT_EQ(boxes(), (QStringList{expensejournal::kQuestion, expensejournal::kQuestion}));
    const QStringList texts = printed();
    // Stops the test here if a print is missing, since both texts are indexed below.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("Expense Journal 12/15/2026 Printed")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("Grand total 1200.00")) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains("Fresh Farms"));
    for (const char* expected : {"Expense Journal", "Baker's Best Bread 9.00 Cash",
                                 "Fresh Farms Milk 50.00 EFT", "Grand total 1299.00"})
        EXPECT_TRUE(texts[1].contains(expected)) << expected << "\n" << texts[1].toStdString();
}

}  // namespace
}  // namespace tillora
