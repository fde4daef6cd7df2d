// The paid bills, item sales by date and ingredient usage journals on the display: each opened,
// then with a period longer than its list picked and both calendars open over it.
#include <gtest/gtest.h>

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "reports/ingrediant.h"
#include "reports/savedbills.h"
#include "reports/stockvalue.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

// Takes three report screens through the same steps with one template, so a journal is added by
// one more call to check(). SetUp stores a bill and a stock log row for each day of November 2026
// and sets the clock to 15 December, which puts all the rows in the past. Texts and numbers are
// chosen long, so that a column too narrow for them shows up.
class SalesJournalsLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
        for (int day = 1; day <= 30; ++day) {
            shared().execute(
                "INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, guests, "
                "billnumber) VALUES (?, '1899-12-30 23:59:59', 'Take Out-1234CASH SALE SPLIT', "
                "'Alexandra Papadopoulou', 120, 2147483647)",
                {QDate(2026, 11, day)});
            shared().execute(
                "INSERT INTO rawlog (ldate, ltime, ProductName, remqty) VALUES (?, "
                "'1899-12-30 23:59:59', 'Chargrilled Scotch Fillet', 12345.67)",
                {QDate(2026, 11, day)});
        }
    }
    // T must offer controls(), window(), sMonthView, sdate_Click(), fdate_Click() and
    // exitjournal(); a journal without one of them does not compile here.
    template <class T>
    void check(const char* name) {
        T& s = forms::instance<T>();
        s.show();
        keepScreenshot(QString::fromLatin1(name));
        EXPECT_EQ(tableProblems(s.window(), T::controls()).join(" | "), "") << name;
        EXPECT_EQ(s.window()->geometry(), forms::displayGeometry());
        // Picks 1 November as a touch on the calendar would, so the period starts at the first
        // stored row.
        emit s.sMonthView->clicked(QDate(2026, 11, 1));
        keepScreenshot(QString::fromLatin1(name) + "-listed");
        s.sdate_Click();
        s.fdate_Click();
        keepScreenshot(QString::fromLatin1(name) + "-calendars");
        EXPECT_EQ(layoutProblems(), QStringList()) << name;
        EXPECT_EQ(cutOffLabels(s.window()), QStringList()) << name;
        EXPECT_EQ(cutOffCaptions(s.window()), QStringList()) << name;
        // Leaves the journal before the next one opens, since layoutProblems() is not told which
        // window to look at.
        s.exitjournal();
    }
};

TEST_F(SalesJournalsLayoutTest, EachJournalFitsTheDisplay) {
    check<reports::savedbills>("savedbills");
    check<reports::stockvalue>("stockvalue");
    check<reports::ingrediant>("ingrediant");
}

}  // namespace
}  // namespace tillora::test
