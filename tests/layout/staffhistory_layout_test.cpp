// The staff's history screens on the display: the wages history with its calendars, a waiter's
// shift history and the staff sales journal, each full and empty.
#include <gtest/gtest.h>

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "staff/staffhourshist.h"
#include "staff/staffsalesform.h"
#include "staff/staffshifthistory.h"
#include "support/layoutcheck.h"
#include "support/workstation.h"

namespace tillora::test {
namespace {

using staff::staffhourshist;
using staff::staffsalesform;
using staff::staffshifthistory;

// Runs three staff history screens through their states and puts each state to the same set of
// checks in fits(). Every test first stores enough rows to fill its lists, then shows the screen
// and opens calendars or picks dates step by step. The clock is held at 15 December 2026, so the
// November rows lie in the past and the run does not depend on the real date.
class StaffhistoryLayoutTest : public WorkstationTest {
  protected:
    void SetUp() override {
        WorkstationTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(16, 0)));
    }
    // What a user would find wrong with the screen as it stands: nothing.
    static void fits(const QString& state, QWidget* window) {
        // The state names the screenshot and is repeated in each failure message, which is the
        // only way to tell which step of a long test went wrong.
        keepScreenshot(state);
        EXPECT_EQ(layoutProblems(), QStringList()) << state.toStdString();
        EXPECT_EQ(window->geometry(), forms::displayGeometry()) << state.toStdString();
        EXPECT_EQ(cutOffLabels(window), QStringList()) << state.toStdString();
        EXPECT_EQ(cutOffCaptions(window), QStringList()) << state.toStdString();
    }
};

TEST_F(StaffhistoryLayoutTest, EveryControlStandsAsItsTableSays) {
    // The tables are compared on loaded screens that the test does not show, and without stored
    // rows, so only the placing of the controls counts here.
    EXPECT_EQ(tableProblems(forms::loaded<staffhourshist>().window(), staffhourshist::controls())
                  .join(" | ")
                  .toStdString(),
              "");
    EXPECT_EQ(
        tableProblems(forms::loaded<staffshifthistory>().window(), staffshifthistory::controls())
            .join(" | ")
            .toStdString(),
        "");
    EXPECT_EQ(tableProblems(forms::loaded<staffsalesform>().window(), staffsalesform::controls())
                  .join(" | ")
                  .toStdString(),
              "");
}

TEST_F(StaffhistoryLayoutTest, TheWagesHistoryFitsWithItsCalendarsOpen) {
    // One row for each of 28 days under a long name and with a large wage, to fill the list in
    // both height and width.
    for (int day = 1; day <= 28; ++day)
        shared().execute(
            "INSERT INTO wagesjournal (ldate, staffname, staffhours, staffpaid) VALUES (?, ?, "
            "38.25, 1234567.5)",
            {QDate(2026, 11, day), QString("Alexandra Montgomery-Whitfield")});
    staffhourshist& s = forms::instance<staffhourshist>();
    s.show();
    fits("staffhourshist", s.window());
    s.sdate_Click();
    fits("staffhourshist-start", s.window());
    // The first day with a row becomes the start. The screen is checked once more before the
    // finish calendar opens, so each calendar is measured by itself.
    s.sMonthView_DateClick(QDate(2026, 11, 1));
    fits("staffhourshist-range", s.window());
    s.fdate_Click();
    fits("staffhourshist-finish", s.window());
}

TEST_F(StaffhistoryLayoutTest, TheShiftHistoryFitsWithItsCalendarsOpen) {
    for (int day = 1; day <= 28; ++day)
        shared().execute(
            "INSERT INTO staffshifthistory (staffname, staffdate, staffsales) VALUES (?, ?, "
            "12345.5)",
            {QString("Alexandra Montgomery-Whitfield"), QDate(2026, 11, day)});
    staffshifthistory& s = forms::instance<staffshifthistory>();
    s.show();
    fits("staffshifthistory", s.window());
    // All 28 rows carry the same name, so the first entry of the picker is enough to reach them.
    s.staffcombo->setCurrentIndex(0);
    // The start date is typed in directly, so that the shifts can be listed and checked before a
    // calendar has been opened.
    s.sdate->setText("1 Nov 2026");
    s.Command3->click();
    fits("staffshifthistory-shifts", s.window());
    s.sdate_Click();
    fits("staffshifthistory-from", s.window());
    s.sMonthView_DateClick(QDate(2026, 11, 1));
    s.fdate_Click();
    fits("staffshifthistory-to", s.window());
}

TEST_F(StaffhistoryLayoutTest, TheSalesJournalFitsWithEveryPanelFull) {
    // The factor i spreads the figures from zero for the first member to 19 * 1234567.5 =
    // 23456782.5 for the last, so the panels show empty and very wide amounts together.
    for (int i = 0; i < 20; ++i)
        shared().execute(
            "INSERT INTO staffsales (staffname, salethismonth, salelastmonth, salethisyear, "
            "salelastyear) VALUES (?, ?, ?, ?, ?)",
            {QString("Alexandra Montgomery %1").arg(i), 12345.5 * i, 2345.5 * i, 912345.5 * i,
             1234567.5 * i});
    staffsalesform& s = forms::instance<staffsalesform>();
    s.show();
    fits("staffsalesform", s.window());
}

}  // namespace
}  // namespace tillora::test
