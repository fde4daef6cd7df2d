// The staff's history screens as a manager uses them: the wages history over the days picked on
// its calendars, a waiter's closed shifts, the staff sales journal, each with its reports read
// back from the report printer.
#include <QTest>

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "staff/staffform.h"
#include "staff/staffhourshist.h"
#include "staff/staffsalesform.h"
#include "staff/staffshifthistory.h"
#include "stafftest.h"
#include "support/grid.h"

namespace tillora {
namespace {

using dialogs::Answer;
using staff::staffhourshist;
using staff::staffsalesform;
using staff::staffshifthistory;

// Common ground for the three history screens. Each derived fixture calls this SetUp first, then
// writes its own journal rows and, in two of them, moves the clock. The tests open a form, work
// its widgets or call its calendar handlers, and read the grid as rows of cells joined by '|'.
class StaffHistoryTest : public test::StaffTest {
  protected:
    void SetUp() override {
        test::StaffTest::SetUp();
        // The screens take their "today" from this clock, so the expected texts can be fixed days.
        // The wages tests run on this day, 31 January 2026; the other two fixtures set theirs
        // after this SetUp has run, and the later setting wins.
        clock::set(QDateTime(QDate(2026, 1, 31), QTime(16, 0)));
        // Report checks look for this header directly before the title, as in "CAFE ROMA Staff
        // Wages History".
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
    }
    template <class Screen>
    static Screen& open() {
        // The tests go on using this reference after the form is unloaded and opened again, so
        // they count on one object per screen.
        Screen& s = forms::instance<Screen>();
        s.show();
        return s;
    }
    static QStringList rows(const forms::Grid& grid, int columns) {
        // The last argument is the first grid row read. Here 1 skips the headings; the tests that
        // check the headings pass 0 and take the first row.
        return test::gridRows(grid, columns, 1);
    }
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents;
    // isVisible() would also depend on the windows around it.
    static bool shown(const QWidget* w) { return !w->isHidden(); }
    static void touch(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The words of the last report printed, one text.
    QString report(int count) { return test::words(printed(count)).join(' '); }
};

// Wages history over three paid days, two in January and one in February, so that moving either
// end of the range changes the rows and the totals. The members' rows add up to 155 + 900 + 40 +
// 300 = 1,395 paid and 7.75 + 10.5 + 2 + 5 = 25.25 hours.
class StaffhourshistTest : public StaffHistoryTest {
  protected:
    void SetUp() override {
        StaffHistoryTest::SetUp();
        // Three days of resets, each day's total row first; the local journal holds another
        // day, which a read of the wrong database would show.
        shared().execute(
            "INSERT INTO wagesjournal (ldate, staffname, staffhours, staffpaid, amountpaid) VALUES "
            "('2026-01-05 00:00:00', NULL, NULL, NULL, 1055), "
            "('2026-01-05 00:00:00', 'Kim', 7.75, 155, NULL), "
            "('2026-01-05 00:00:00', 'Lou', 10.5, 900, NULL), "
            "('2026-01-20 00:00:00', NULL, NULL, NULL, 40), "
            "('2026-01-20 00:00:00', 'Kim', 2, 40, NULL), "
            "('2026-02-03 00:00:00', NULL, NULL, NULL, 300), "
            "('2026-02-03 00:00:00', 'Lou', 5, 300, NULL)");
        // 10 January lies inside the first range the test picks, so this row would appear as a
        // fourth line, and in the totals, if the screen read the local database.
        local().execute(
            "INSERT INTO wagesjournal (ldate, staffname, staffhours, staffpaid) VALUES "
            "('2026-01-10 00:00:00', 'Local', 9, 99)");
    }
};

TEST_F(StaffhourshistTest, ThePickedDaysListTheWagesWithTheirTotals) {
    staffhourshist& s = open<staffhourshist>();
    EXPECT_EQ(s.sdate->text(), "");
    EXPECT_EQ(s.fdate->text(), "");
    EXPECT_EQ(s.vengrid->rowCount(), 0);
    EXPECT_EQ(test::gridRows(*s.vengrid, 4, 0).value(0),
              "Date paid|Staff Name|Hours Worked|Wages paid");
    EXPECT_EQ(s.texpense->text(), "");
    EXPECT_FALSE(shown(s.sMonthView));

    // The first pick of the start sets the finishing day to today.
    touch(s.sdate);
    EXPECT_TRUE(shown(s.sMonthView));
    // The calendar opens on the clock's day, not on the day of the machine running the test.
    EXPECT_EQ(s.sMonthView->selectedDate(), QDate(2026, 1, 31));
    // The handler is called directly with the day, which spares the test from finding the day's
    // cell in the calendar. The pick also closes the calendar and fills the list without a further
    // button.
    s.sMonthView_DateClick(QDate(2026, 1, 5));
    EXPECT_FALSE(shown(s.sMonthView));
    EXPECT_EQ(s.sdate->text(), "5 Jan 2026");
    EXPECT_EQ(s.fdate->text(), "31 Jan 2026");
    // The total row of each day, the one without a name, is not listed. Rows come by day, and 3
    // February is left out because the finish is 31 January.
    EXPECT_EQ(rows(*s.vengrid, 4),
              (QStringList{"05-Jan-26|Kim|7.75|$155.00", "05-Jan-26|Lou|10.50|$900.00",
                           "20-Jan-26|Kim|2.00|$40.00"}));
    // 155 + 900 + 40; the days' own total rows, 1,055 and 40, are not added on top, which would
    // double the sum.
    EXPECT_EQ(s.texpense->text(), "$1,095.00");
    EXPECT_EQ(s.totalhours->text(), "20.25");

    touch(s.fdate);
    s.fMonthView_DateClick(QDate(2026, 2, 5));
    // The finishing day is written with two digits, while the start above reads "5 Jan 2026" with
    // one. The two boxes have different formats.
    EXPECT_EQ(s.fdate->text(), "05 Feb 2026");
    // Index 3 is the fourth row, the one the later finish brings in. It adds 300 to the wages and
    // 5 to the hours.
    EXPECT_EQ(rows(*s.vengrid, 4).value(3), "03-Feb-26|Lou|5.00|$300.00");
    EXPECT_EQ(s.texpense->text(), "$1,395.00");
    EXPECT_EQ(s.totalhours->text(), "25.25");

    // A start after the finish lists nothing: the wages show "0", the hours what they showed.
    touch(s.sdate);
    s.sMonthView_DateClick(QDate(2026, 2, 10));
    EXPECT_EQ(s.vengrid->rowCount(), 0);
    EXPECT_EQ(s.texpense->text(), "0");
    EXPECT_EQ(s.totalhours->text(), "25.25");

    s.exbutt->click();
    EXPECT_FALSE(s.isLoaded());
    // The next showing starts with no range.
    open<staffhourshist>();
    // The same object is read here after its unload and second opening, so texts left over from
    // the first use would show.
    EXPECT_EQ(s.sdate->text(), "");
    EXPECT_EQ(s.vengrid->rowCount(), 0);
}

TEST_F(StaffhourshistTest, TheReportPrintsTheRangeOrEverythingBeforeAPick) {
    staffhourshist& s = open<staffhourshist>();
    // The answer is set before the click because the question is asked while the click is being
    // handled.
    dialogs_.answer(Answer::No);
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to print the Staff INFO Report"});
    // The number is the count of reports printed so far, so 0 holds that answering No printed
    // nothing.
    printed(0);

    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    // Reading the boxes also empties their record. Without this call the question just answered
    // would turn up in the next comparison.
    boxes();
    const QString all = report(1);
    EXPECT_TRUE(all.contains("CAFE ROMA Staff Wages History")) << all.toStdString();
    // The report writes the day month first and the hours as stored, "5", where the grid shows
    // "03-Feb-26" and "5.00".
    EXPECT_TRUE(all.contains("2/3/2026 Lou 5 300.00")) << all.toStdString();
    EXPECT_TRUE(all.contains("25.25 1395.00")) << all.toStdString();
    EXPECT_FALSE(all.contains("Local")) << all.toStdString();

    touch(s.sdate);
    // The finish is set to 31 January by this first pick. Between 6 and 31 January lies one row,
    // Kim's of the 20th; Lou's rows are on 5 January and 3 February, one on each side.
    s.sMonthView_DateClick(QDate(2026, 1, 6));
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    boxes();
    // The count runs on through the test, so the second report is asked for with 2.
    const QString range = report(2);
    EXPECT_TRUE(range.contains("1/6/2026 to 1/31/2026")) << range.toStdString();
    EXPECT_TRUE(range.contains("1/20/2026 Kim 2 40.00")) << range.toStdString();
    EXPECT_FALSE(range.contains("Lou")) << range.toStdString();
}

// Closed shifts of two members. Kim has two in December and one in November, and Ann shares a day
// with Kim, so a list that missed either the name or the date condition would show a row too many.
class StaffshifthistoryTest : public StaffHistoryTest {
  protected:
    void SetUp() override {
        StaffHistoryTest::SetUp();
        // Set after the base SetUp, which has put the clock at January. Both date boxes start at
        // this day.
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(16, 0)));
        shared().execute(
            "INSERT INTO staffshifthistory (staffname, staffdate, staffsales, cardtips, cashtips) "
            "VALUES ('Kim', '2026-12-01 00:00:00', 100.5, 2, NULL), "
            "('Kim', '2026-12-10 00:00:00', 80, NULL, 5), "
            "('Ann', '2026-12-10 00:00:00', 55, NULL, NULL), "
            "('Kim', '2026-11-20 00:00:00', 20, NULL, NULL)");
    }
    static void choose(staffshifthistory& s, const QString& name) {
        // findText gives -1 for a name that is not in the list, and setCurrentIndex(-1) then
        // leaves nothing chosen. That is how a case can go without a member.
        s.staffcombo->setCurrentIndex(s.staffcombo->findText(name));
    }
    // The names in list order with repeats kept, since one check below depends on seeing them
    // twice.
    static QStringList names(const staffshifthistory& s) {
        QStringList out;
        for (int i = 0; i < s.staffcombo->count(); ++i) out << s.staffcombo->itemText(i);
        return out;
    }
};

TEST_F(StaffshifthistoryTest, AMembersShiftsBetweenTheDaysNewestFirst) {
    staffshifthistory& s = open<staffshifthistory>();
    EXPECT_EQ(s.sdate->text(), "15 Dec 2026");
    EXPECT_EQ(s.fdate->text(), "15 Dec 2026");
    // Each name is listed once although Kim has three shifts, and not in alphabetical order.
    EXPECT_EQ(names(s), (QStringList{"Kim", "Ann"}));
    EXPECT_EQ(s.staffcombo->currentIndex(), -1);

    // The checks in their order, each leaving the list empty.
    const struct Refusal {
        const char* member;
        const char* from;
        const char* to;
        const char* said;
    } refusals[] = {
        {"", "1 Dec 2026", "15 Dec 2026", "Please select an available staffmember and try again"},
        {"Kim", "", "", "Please select a FROM date and try again"},
        {"Kim", "1 Dec 2026", "", "Please select a TO date and try again"},
        {"Kim", "the first", "15 Dec 2026", "Please select a FROM date and try again"},
    };
    // The second case lacks both days and gets the FROM message alone, so the checks stop at the
    // first failure. Text that is no date, "the first", gets the same message as an empty box.
    for (const Refusal& r : refusals) {
        choose(s, r.member);
        s.sdate->setText(r.from);
        s.fdate->setText(r.to);
        s.Command3->click();
        EXPECT_EQ(boxes(), QStringList{r.said});
        EXPECT_EQ(s.drawgrid->rowCount(), 0);
    }

    // A From day picked leaves the list; the To day picked lists the shifts.
    choose(s, "Kim");
    s.sdate->clear();
    s.fdate->clear();
    touch(s.sdate);
    EXPECT_TRUE(shown(s.sMonthView));
    s.sMonthView_DateClick(QDate(2026, 12, 1));
    EXPECT_EQ(s.sdate->text(), "1 Dec 2026");
    // The day filled in for the finish is written "12/15/2026", while a picked start reads "1 Dec
    // 2026". Both forms have to be understood when the boxes are read back.
    EXPECT_EQ(s.fdate->text(), "12/15/2026");
    EXPECT_EQ(s.drawgrid->rowCount(), 0);
    touch(s.fdate);
    s.fMonthView_DateClick(QDate(2026, 12, 10));
    EXPECT_FALSE(shown(s.fMonthView));
    // Ann's shift of 10 December is inside the range but belongs to another member; Kim's of 20
    // November is before the start.
    EXPECT_EQ(rows(*s.drawgrid, 3), (QStringList{"12/10/2026|Kim|80.00", "12/1/2026|Kim|100.50"}));
    EXPECT_EQ(test::gridRows(*s.drawgrid, 3, 0).value(0), "Date|Staffname|Cash Sales");

    // One day alone; a range the wrong way round lists nothing, and says nothing.
    s.sdate->setText("10 Dec 2026");
    s.Command3->click();
    // Start and finish are both 10 December and the shift of that day is listed, so both ends
    // belong to the range.
    EXPECT_EQ(rows(*s.drawgrid, 3), QStringList{"12/10/2026|Kim|80.00"});
    s.sdate->setText("11 Dec 2026");
    s.Command3->click();
    EXPECT_EQ(s.drawgrid->rowCount(), 0);

    // Each showing adds the names again; RESET lists each once, with nothing chosen.
    s.hide();
    s.show();
    EXPECT_EQ(names(s), (QStringList{"Kim", "Ann", "Kim", "Ann"}));
    s.Command2->click();
    EXPECT_EQ(names(s), (QStringList{"Kim", "Ann"}));
    EXPECT_EQ(s.staffcombo->currentIndex(), -1);
    // RESET also puts the days back: the start was 11 December just before.
    EXPECT_EQ(s.sdate->text(), "15 Dec 2026");

    s.exbutt->click();
    EXPECT_FALSE(s.isLoaded());
}

TEST_F(StaffshifthistoryTest, TheReportSelectsTheMemberAndTheDays) {
    staffshifthistory& s = open<staffshifthistory>();
    choose(s, "Kim");
    // The finish is left at the clock's day, which gives the "to 12/15/2026" in the report.
    s.sdate->setText("1 Dec 2026");
    dialogs_.answer(Answer::No);
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to print a Report"});
    printed(0);

    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    boxes();
    const QString range = report(1);
    EXPECT_TRUE(range.contains("Staff Shift Sales History Kim, 12/1/2026 to 12/15/2026"))
        << range.toStdString();
    // The report runs oldest first, the reverse of the grid. Tips that are null leave no word, so
    // 2.00 is the card tips of the 1st and 5.00 the cash tips of the 10th.
    EXPECT_TRUE(range.contains("12/1/2026 100.50 2.00 12/10/2026 80.00 5.00"))
        << range.toStdString();
    EXPECT_FALSE(range.contains("Ann") || range.contains("11/20/2026")) << range.toStdString();

    // Both days emptied: all of the member's shifts.
    s.sdate->clear();
    s.fdate->clear();
    dialogs_.answer(Answer::Yes);
    s.Command1->click();
    boxes();
    const QString all = report(2);
    EXPECT_TRUE(all.contains("11/20/2026 20.00")) << all.toStdString();
    // The totals of all three of Kim's shifts: 100.50 + 80 + 20 = 200.50, with card tips 2 and
    // cash tips 5.
    EXPECT_TRUE(all.contains("200.50 2.00 5.00")) << all.toStdString();

    // One day emptied, or a day that is no date: nothing printed, and both boxes.
    const struct Case {
        const char* from;
        const char* said;
    } cases[] = {{"", "The report needs both dates"}, {"soon", "The date soon is not a date"}};
    for (const Case& c : cases) {
        s.sdate->setText(c.from);
        s.fdate->setText("15 Dec 2026");
        dialogs_.answer(Answer::Yes);
        s.Command1->click();
        // The question comes before the dates are checked, so it is the first box even when
        // nothing can be printed; the reason comes last.
        EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to print a Report",
                                        "There is Nothing to print", c.said}));
        // Still 2, the count from before the loop: neither case sent a report.
        printed(2);
    }
}

// Sales per member for four periods. Lou has zeros and Ann a null last year, which lets the tests
// tell a sale of nothing from no figure. The clock stands in January so that last month falls in
// the previous year.
class StaffsalesformTest : public StaffHistoryTest {
  protected:
    void SetUp() override {
        StaffHistoryTest::SetUp();
        clock::set(QDateTime(QDate(2026, 1, 15), QTime(16, 0)));
        // The table is emptied first because the grids are compared whole, row by row; a row
        // already there would break the comparison.
        shared().execute("DELETE FROM staffsales");
        shared().execute(
            "INSERT INTO staffsales (staffname, salethismonth, salelastmonth, salethisyear, "
            "salelastyear) VALUES ('Kim', 500, 300, 4000, 10000), "
            "('Ann', 700, 1250.5, 3000, NULL), ('Lou', 0, 0, 0, 0)");
    }
};

TEST_F(StaffsalesformTest, EachPeriodRanksEveryMemberAndResetAllReadsAgain) {
    member("Boss", 8605, "4", 30, "Yes");
    staff::staffform& staff = open<staff::staffform>();
    staff.Command7->click();  // "Staff Performance"
    staffsalesform& s = forms::instance<staffsalesform>();
    // ASSERT ends the test here if the button did not bring the screen up, as the rest reads its
    // labels and grids.
    ASSERT_TRUE(s.isActive());

    // In January last month is December of the year before.
    QStringList labels;
    for (QLabel* l : s.ddetail) labels << l->text();
    EXPECT_EQ(labels, (QStringList{"Jan 2026", "Dec 2025", "2026", "2025"}));
    EXPECT_EQ(test::gridRows(*s.salesgrid[0], 2, 0).value(0), "Staffname|Sales");
    // One list per grid, in the order of the labels above. Each is sorted by its own figures,
    // highest first, and a null comes after zero and is shown empty, as with Ann in the last list.
    const QStringList ranked[] = {
        {"Ann|$700.00", "Kim|$500.00", "Lou|$0.00"},
        {"Ann|$1,250.50", "Kim|$300.00", "Lou|$0.00"},
        {"Kim|$4,000.00", "Ann|$3,000.00", "Lou|$0.00"},
        {"Kim|$10,000.00", "Lou|$0.00", "Ann|"},
    };
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rows(*s.salesgrid[i], 2), ranked[i]) << i;

    // Tickets printed at another workstation: the grids follow at "Reset All", asking nothing.
    shared().execute("UPDATE staffsales SET salethismonth = 900 WHERE staffname = 'Lou'");
    // The grid holds what was read at opening; a change in the database does not reach it by
    // itself.
    EXPECT_EQ(rows(*s.salesgrid[0], 2).value(0), "Ann|$700.00");
    s.Command6->click();
    EXPECT_EQ(rows(*s.salesgrid[0], 2).value(0), "Lou|$900.00");
    EXPECT_EQ(boxes(), QStringList());

    s.Command5->click();
    EXPECT_FALSE(s.isLoaded());
    // Closing the journal gives control back to the staff form that opened it.
    EXPECT_TRUE(staff.isActive());
}

TEST_F(StaffsalesformTest, TheFiveReportsAskTheSameQuestionAndPrintTheirPeriod) {
    staffsalesform& s = open<staffsalesform>();
    const struct Case {
        QPushButton* button;
        const char* title;
        const char* first;  // the first line under the headings
    } cases[] = {
        {s.printrepthismonth, "Staff Sales this Month", "Ann 700.00"},
        {s.printreplastmonth, "Staff Sales Last Month", "Ann 1250.50"},
        {s.printrepthisyear, "Staff Sales this Year", "Kim 4000.00"},
        {s.printreplastyear, "Staff Sales last Year", "Kim 10000.00"},
        {s.Command7, "Staff Sales Journal", "Kim 500.00 300.00 4000.00 10000.00"},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dialogs_.answer(Answer::No);
        c.button->click();
        EXPECT_EQ(boxes(), QStringList{"Are you sure you want to print the Staff Sales Report"});
        // Answering No leaves the count where the previous report put it: 0 in the first round, 4
        // in the last.
        printed(count);
        dialogs_.answer(Answer::Yes);
        c.button->click();
        boxes();
        const QString page = report(++count);
        EXPECT_TRUE(page.contains(QString("CAFE ROMA ") + c.title)) << page.toStdString();
        // The words directly before the first line are the end of the headings, "Sales" or "Year"
        // depending on the report. Looking for both together, as in "Sales Ann 700.00", holds that
        // this member is at the top and not just somewhere on the page.
        EXPECT_TRUE(page.contains(QString("Sales ") + c.first) ||
                    page.contains(QString("Year ") + c.first))
            << page.toStdString();
    }
}

}  // namespace
}  // namespace tillora
