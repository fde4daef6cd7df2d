// The journal screens on the display: each at opening, then with a period listed longer than
// the list and both calendars open over it, every cell of the list whole.
#include <gtest/gtest.h>

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "reports/profitform.h"
#include "reports/taxjournalform.h"
#include "reports/zreadtrace.h"
#include "stock/expensejournal.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

class JournalsLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
    }
    // The journal's tables, then the screen opened, a period picked and both calendars open.
    template <class T>
    void check(const char* name) {
        T& s = forms::instance<T>();
        s.show();
        EXPECT_EQ(tableProblems(s.window(), reports::journal::frameControls()).join(" | "), "");
        EXPECT_EQ(tableProblems(s.window(), T::controls()).join(" | "), "");
        keepScreenshot(QString::fromLatin1(name));
        EXPECT_EQ(layoutProblems(), QStringList());
        EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
        EXPECT_EQ(cutOffLabels(s.window()), QStringList());
        EXPECT_EQ(cutOffCaptions(s.window()), QStringList());

        emit s.sMonthView->clicked(QDate(2026, 11, 1));
        s.sdate_Click();
        s.fdate_Click();
        keepScreenshot(QString::fromLatin1(name) + "-calendars");
        EXPECT_EQ(layoutProblems(), QStringList());
        EXPECT_EQ(cutOffLabels(s.window()), QStringList());
        // Every figure and name of the period listed shows whole, each column inside the list.
        EXPECT_GE(s.vengrid->rowCount(), 30);
        EXPECT_EQ(cutOffCells(s.vengrid), QStringList());
        // The calendars lie inside the display, over the list.
        for (const QWidget* calendar : {s.sMonthView.data(), s.fMonthView.data()})
            EXPECT_TRUE(s.window()->rect().contains(onWindow(calendar)));
        s.exitjournal();
    }
};

TEST_F(JournalsLayoutTest, TheTaxJournal) {
    for (int day = 1; day <= 30; ++day)
        for (const char* tax : {"GST", "Wine Equalisation Tax"})
            shared().execute(
                "INSERT INTO taxcollected (datecollected, taxname, \"Value\", billnumber) VALUES "
                "(?, ?, 12345.67, 100045)",
                {QDate(2026, 11, day), tax});
    check<reports::taxjournalform>("taxjournalform");
}

TEST_F(JournalsLayoutTest, TheZreadHistory) {
    for (int day = 1; day <= 30; ++day)
        shared().execute(
            "INSERT INTO zread (ldate, timedone, staffdone, balance, workstationid) VALUES (?, "
            "'1899-12-30 23:45:00', 'Alexandra Montgomery', -12345.67, 'FRONT-COUNTER-2')",
            {QDate(2026, 11, day)});
    check<reports::zreadtrace>("zreadtrace");
}

TEST_F(JournalsLayoutTest, TheProfitAndLossJournal) {
    for (int day = 1; day <= 30; ++day)
        shared().execute(
            "INSERT INTO profitloss (ldate, totalsales, expensespaid, wagespaid) VALUES (?, "
            "123456.78, 12345.67, 23456.78)",
            {QDate(2026, 11, day)});
    check<reports::profitform>("profitform");
}

TEST_F(JournalsLayoutTest, TheExpenseJournal) {
    for (int day = 1; day <= 30; ++day)
        shared().execute(
            "INSERT INTO expenserecords (ldate, rname, reason, amount, method) VALUES (?, "
            "'Southern Cross Wholesale Providores', 'Weekly fruit and vegetables', 12345.67, "
            "'Cheque')",
            {QDate(2026, 11, day)});
    check<stock::expensejournal>("expensejournal");
}

}  // namespace
}  // namespace tillora::test
