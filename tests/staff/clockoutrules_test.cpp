// The clock-out's rules without a screen: the hours rule, the manager's time against the
// clock-in, the waiter's shift report and its totals, the shift sales report, and the period and
// the takings closed as one or, overtaken by another workstation, not at all.
#include <gtest/gtest.h>

#include "clocktest.h"
#include "common/db/recordset.h"
#include "common/locale/locale.h"
#include "staff/rules/clockout.h"
#include "staff/rules/shifttakings.h"

namespace tillora::test {
namespace {

using staff::ShiftPayment;

// The one fixed day of these tests. The texts '12/15/2026' in the time sheet rows and in the
// expected reports repeat it by hand, so a new date here means changing them too.
const QDate kToday(2026, 12, 15);

// A negative dayOffset gives the evening before, for shifts that run over midnight. A time text
// that does not fit the format raises no error: Qt turns it into midnight of that day.
QDateTime at(int dayOffset, const char* time) {
    return QDateTime(kToday.addDays(dayOffset), QTime::fromString(time, "H:mm:ss"));
}

TEST(ClockOutHours, MinuteBoundariesMakeTheHoursAndTheReceiptLine) {
    // Seconds past the full minute are dropped: 9:35:59 counts 35 minutes, like 9:35:00. From one
    // full hour on, the line changes from minutes to hours.
    const struct Case {
        QDateTime in, out;
        int minutes;
        double hours;
        const char* line;
    } cases[] = {
        {at(0, "9:00:00"), at(0, "9:35:00"), 35, 0.58, "Minutes worked:34.80"},
        {at(0, "9:00:00"), at(0, "9:35:59"), 35, 0.58, "Minutes worked:34.80"},
        {at(0, "9:00:00"), at(0, "9:03:10"), 3, 0.05, "Minutes worked:3.00"},
        {at(0, "9:00:00"), at(0, "10:00:00"), 60, 1.0, "Hours worked:1.00"},
        {at(-1, "22:00:00"), at(0, "2:00:00"), 240, 4.0, "Hours worked:4.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(staff::minutesWorked(c.in, c.out), c.minutes);
        // The expected minutes go in, not the computed ones, so a wrong minute count does not fail
        // this check as well.
        EXPECT_DOUBLE_EQ(staff::hoursWorked(c.minutes), c.hours);
        // The line is built from the rounded hours, not from the minutes. 35 / 60 rounds to 0.58,
        // and 0.58 * 60 gives 34.80, not 35.00.
        EXPECT_EQ(staff::workedLine(c.hours), c.line);
    }
    // The manager's least of six minutes.
    EXPECT_EQ(staff::workedLine(staff::hoursWorked(6)), "Minutes worked:6.00");
}

TEST(ClockOutHours, TheManagersTimeIsRefusedBeforeOrAtTheClockIn) {
    using staff::ManagerTime;
    // Whole date-times are compared, not times of day: 2:00 after a clock-in at 22:00 the evening
    // before is accepted. Equal times have a result of their own, and a single minute later is
    // enough.
    const struct Case {
        QDateTime in, out;
        ManagerTime result;
    } cases[] = {
        {at(-1, "22:00:00"), at(0, "2:00:00"), ManagerTime::Accepted},
        {at(0, "10:00:00"), at(0, "9:00:00"), ManagerTime::Earlier},
        {at(0, "10:00:00"), at(0, "10:00:00"), ManagerTime::Same},
        {at(0, "10:00:00"), at(0, "10:01:00"), ManagerTime::Accepted},
    };
    for (const Case& c : cases) EXPECT_EQ(staff::checkManagerTime(c.in, c.out), c.result);
}

// An amount left out and an amount of zero are different inputs: the reports print "Cash:" for the
// first and "Cash:0.00" for the second. The tenders not listed here are set on the returned
// payment by the test that needs them.
ShiftPayment payment(std::optional<double> cash, std::optional<double> card,
                     std::optional<double> cardtip = {}, std::optional<double> cashtip = {}) {
    ShiftPayment p;
    p.staffdate = "2026-12-15 00:00:00";
    // The day in this text never shows: the reports print only 12:10:00 PM from it.
    p.stafftime = "1899-12-30 12:10:00";
    p.stafftable = "T4";
    p.staffbill = "1001";
    p.staffcash = cash;
    p.staffcard = card;
    p.cardtips = cardtip;
    p.cashtips = cashtip;
    return p;
}

// Reports printed on a workstation of the United States.
class ReportLinesTest : public ::testing::Test {
  protected:
    // The expected texts, such as 12/15/2026 and 12:10:00 PM, hold only under these settings, so
    // they are set before each report and reset afterwards.
    void SetUp() override { locale::set(locale::Settings{}); }
    void TearDown() override { locale::reset(); }
};

TEST_F(ReportLinesTest, TheWaitersShiftReportOfACashAndACardPaymentWithATip) {
    // The second payment has no cash at all and a cash tip of zero. The zero tip prints no line of
    // its own and leaves "Total Cashtips:" without a figure.
    const QList<ShiftPayment> paid = {payment(10, 0), payment(std::nullopt, 25.5, 2.0, 0)};
    const QStringList lines =
        staff::shiftReport("Kim", kToday, "12/15/2026-08:55", "12/15/2026-9:30:00 AM", paid);
    const QString eq(33, '='), dash(33, '-');
    // The whole list is compared, so order and spacing count too. Total is 10.00 + 25.50 = 35.50;
    // the card tip of 2.00 stays out of it.
    EXPECT_EQ(lines, (QStringList{"Shift Sales Report",
                                  "Name: Kim",
                                  "Date: 12/15/2026",
                                  "From: 12/15/2026-08:55",
                                  "To: 12/15/2026-9:30:00 AM",
                                  eq,
                                  "Date:12/15/2026",
                                  "Time:12:10:00 PM",
                                  "Table: T4",
                                  "Bill#:1001",
                                  "Cash:10.00",
                                  "Card:0.00",
                                  dash,
                                  "Date:12/15/2026",
                                  "Time:12:10:00 PM",
                                  "Table: T4",
                                  "Bill#:1001",
                                  "Cash:",
                                  "Card:25.50",
                                  "Card Tips:2.00",
                                  dash,
                                  "Total Cash:10.00",
                                  "Total Card:25.50",
                                  "Total Cardtips:2.00",
                                  "Total Cashtips:",
                                  dash,
                                  "Total:35.50",
                                  " ",
                                  " ",
                                  " "}));
    // The figures that go into the history come from the same payments. Cash tips that add up to
    // zero come back as no value, not as an amount of zero.
    const staff::ShiftClose close = staff::shiftClose(paid);
    EXPECT_EQ(close.cash, Money::fromCents(1000));
    EXPECT_EQ(close.cardtips, Money::fromCents(200));
    EXPECT_FALSE(close.cashtips.has_value());
}

// Puts label and value into one text so that whole lists can be compared. The "@20" is added here
// and is not part of the report: "Bill#:@201001" is the label "Bill#:" with the value 1001. A line
// without a value shows its label alone.
QStringList printed(const QList<staff::ReportLine>& lines) {
    QStringList out;
    for (const staff::ReportLine& l : lines)
        out << (l.valued ? l.label + "@20" + l.value : l.label);
    return out;
}

TEST_F(ReportLinesTest, InTheShiftSalesReportOtherTendersMakeTotalOtherAndOnlyTipsAboveZeroPrint) {
    // Covers the edges in one payment: 10.004 must print as 10.00, a card tip of zero and a cash
    // tip of -1 must print no line.
    ShiftPayment a = payment(10.004, 5, 0, -1);
    a.staffcheque = 3;
    a.staffvoucher = 2;
    a.stafftab = 1.5;
    ShiftPayment b = payment(std::nullopt, 20, 1.25);
    b.staffdeposit = 50;
    const QStringList lines =
        printed(staff::salesReport("Kim", at(0, "14:05:09"), QList<ShiftPayment>{a, b}));
    // The slices below follow one another: 5 heading lines, 11 for the first payment, 12 for the
    // second, which has a card tip line more, and 8 of totals, so the rest starts at 36. A line
    // added to the report shifts every slice after it.
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{"Shift Sales Report", "Name: @20Kim", "Date: @2012/15/2026",
                           "Time: @202:05:09 PM", QString(33, '=')}));
    EXPECT_EQ(
        lines.mid(5, 11),
        (QStringList{"Date:@2012/15/2026", "Time:@2012:10:00 PM", "Table: @20T4", "Bill#:@201001",
                     "Cash:@2010.00", "Card:@205.00", "Tab:@201.50", "Cheque:@203.00",
                     "Giftcard:@202.00", "Deposits Taken:", QString(33, '-')}));
    EXPECT_EQ(lines.mid(16, 12),
              (QStringList{"Date:@2012/15/2026", "Time:@2012:10:00 PM", "Table: @20T4",
                           "Bill#:@201001", "Cash:", "Card:@2020.00",
                           "Tab:", "Cheque:", "Giftcard:", "Deposits Taken:@2050.00",
                           "Card Tips:@201.25", QString(33, '-')}));
    // Total Other is 3 + 2 + 1.5 of the first payment and the deposit of 50 of the second, 56.50.
    // With cash 10.00 and card 25.00 that makes sales of 91.50, tips left out. The cash tip of -1
    // counts as 0.00 here.
    EXPECT_EQ(lines.mid(28, 8),
              (QStringList{"Total Cash:@2010.00", "Total Card:@2025.00", "Total Other:@2056.50",
                           "Total Sales:@2091.50", " ", "Total Cardtips:@201.25",
                           "Total Cashtips:@200.00", QString(33, '-')}));
    EXPECT_EQ(lines.mid(36), QStringList(11, " "));

    // The screen's figures: the same total sales; the negative tip counts in its box.
    const staff::SalesFigures f = staff::salesFigures({a, b});
    EXPECT_EQ(f.totalsales.format("0.00"), "91.50");
    EXPECT_EQ(f.cardtips.format("0.00"), "1.25");
    EXPECT_EQ(f.cashtips.format("0.00"), "-1.00");
    // Without payments the total is a plain zero, not an empty figure.
    EXPECT_EQ(staff::salesFigures({}).totalsales.format("0.00"), "0.00");
}

// A shared time sheet with Kim clocked in, and her takings of the shift.
class ClockOutRulesTest : public ClockTest {
  protected:
    void SetUp() override {
        ClockTest::SetUp();
        fresh();
    }
    // Also called between the cases of one test, so it must rebuild the same start each time,
    // whatever the case before left behind.
    void fresh() {
        for (const char* table : {"timesheet", "staffshiftsales", "staffshifthistory"})
            shared().execute(QString("DELETE FROM ") + table);
        // SQLite remembers the last AUTOINCREMENT number here even when the rows are gone. Without
        // this delete, the statements that name wa = 1 and wa = 2 would miss their rows from the
        // second call on.
        shared().execute("DELETE FROM sqlite_sequence WHERE name = 'staffshiftsales'");
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein) VALUES (42, 'Kim', "
            "'12/15/2026', '08:55')");
        // An empty QVariant is stored as NULL, so the first row has no card amount and the second
        // no cash.
        take(10, QVariant(), QVariant());
        take(QVariant(), 25.5, 2.0);
    }
    void take(const QVariant& cash, const QVariant& card, const QVariant& cardtip) {
        shared().execute(
            "INSERT INTO staffshiftsales (id, staffname, staffcash, staffcard, cardtips) VALUES "
            "('42', 'Kim', ?, ?, ?)",
            {cash, card, cardtip});
    }
    // Reads the open period and the takings as they are at this moment. What a test changes after
    // this call is what the clock-out finds different from its report.
    staff::ClockOut kimOut() {
        const std::optional<staff::OpenRow> row = staff::firstOpenRow(shared(), "Kim");
        EXPECT_TRUE(row.has_value());
        // EXPECT_TRUE does not stop the function, so value_or keeps a missing row from being
        // dereferenced. The 0.58 hours are the 35 minutes from 08:55 to 09:30.
        return {row.value_or(staff::OpenRow{}),
                kToday,
                "12/15/2026",
                "09:30",
                0.58,
                staff::shiftClose(staff::paymentsOfName(shared(), "Kim"))};
    }
    // Puts the three tables into one text, a part per row. In SQLite, || with a NULL makes the
    // whole text NULL, hence the ifnull on columns that may be empty. The last two reads add rows
    // only for a cash tip or another waiter's name, so those changes show as well.
    QString state() {
        QStringList all;
        for (const char* read :
             {"SELECT 'sheet ' || staffname || ' ' || dateout || ' ' || timeout || ' ' || "
              "ifnull(hours, '-') FROM timesheet",
              "SELECT 'takings ' || wa || ' ' || ifnull(staffcash, '-') FROM staffshiftsales",
              "SELECT 'history ' || staffname || ' ' || staffdate || ' ' || staffsales || ' ' || "
              "ifnull(cardtips, '-') || ' ' || ifnull(cashtips, '-') FROM staffshifthistory",
              "SELECT 'tipped ' || wa || ' ' || cashtips FROM staffshiftsales WHERE cashtips IS "
              "NOT NULL",
              "SELECT 'taken by ' || staffname || ' ' || wa FROM staffshiftsales WHERE staffname "
              "<> 'Kim'"})
            for (db::Recordset rs = db::Recordset::select(shared(), read); !rs.eof(); rs.moveNext())
                all << rs.text(rs.fieldNames().value(0));
        return all.join(" / ");
    }
};

TEST_F(ClockOutRulesTest, AClockOutClosesThePeriodAddsOneHistoryRowAndRemovesTheTakingsRead) {
    staff::ClockOut out = kimOut();
    take(7, QVariant(), QVariant());  // taken after the report was read: it stays
    db::Database db = shared();
    EXPECT_EQ(staff::clockOut(db, out), staff::ClockOutResult::Done);
    // The rows read, 1 and 2, are gone and only the later row 3 is left. The history's sales are
    // the cash of 10.0, without the card's 25.5.
    EXPECT_EQ(state(),
              "sheet Kim 12/15/2026 09:30 0.58 / takings 3 7.0 / history Kim 2026-12-15 00:00:00 "
              "10.0 2.0 -");
}

TEST_F(ClockOutRulesTest, AClockOutOvertakenByAnotherWorkstationWritesNothing) {
    const QString before = state();
    // Each statement plays the other workstation between the report and the clock-out. One missing
    // row of the two is enough to refuse the whole.
    const struct Case {
        const char* meanwhile;
        staff::ClockOutResult result;
    } cases[] = {
        {"UPDATE timesheet SET dateout = '12/15/2026', timeout = '09:29', hours = 0.57",
         staff::ClockOutResult::PeriodClosed},
        {"DELETE FROM staffshiftsales WHERE wa = 2", staff::ClockOutResult::TakingsClosed},
        // A cash tip credited at the drawer, and the bill paid again by another waiter, after
        // the report was read: the clock-out would close them without the change.
        {"UPDATE staffshiftsales SET cashtips = 1.5 WHERE wa = 1",
         staff::ClockOutResult::TakingsChanged},
        {"UPDATE staffshiftsales SET staffname = 'Lou', staffcash = 12 WHERE wa = 1",
         staff::ClockOutResult::TakingsChanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        fresh();
        const staff::ClockOut out = kimOut();
        shared().execute(c.meanwhile);
        const QString changed = state();
        // Proves that the statement changed something state() can show; otherwise the last
        // comparison would pass for nothing.
        EXPECT_NE(changed, before);
        db::Database db = shared();
        EXPECT_EQ(staff::clockOut(db, out), c.result);
        // Compared with the state after the other workstation's change, not before it: that change
        // must survive, and a refusal over the takings must leave the period open too.
        EXPECT_EQ(state(), changed);
    }
}

TEST_F(ClockOutRulesTest, InTheOpenModeOnlyThePeriodIsClosed) {
    staff::ClockOut out = kimOut();
    // With no takings handed over, both rows stay and no history row is added.
    out.takings.reset();
    db::Database db = shared();
    EXPECT_EQ(staff::clockOut(db, out), staff::ClockOutResult::Done);
    EXPECT_EQ(state(), "sheet Kim 12/15/2026 09:30 0.58 / takings 1 10.0 / takings 2 -");
}

TEST_F(ClockOutRulesTest, TheTimeSheetKeepsTheFirstOpenPeriodAndReadsItsClockIn) {
    // A second open period, entered later and with a later date, which must not be the one found.
    shared().execute(
        "INSERT INTO timesheet (staffid, staffname, datein, timein) VALUES (42, 'Kim', "
        "'12/16/2026', '07:00')");
    const std::optional<staff::OpenRow> row = staff::firstOpenRow(shared(), "Kim");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->datein, "12/15/2026");
    EXPECT_EQ(staff::clockedIn(*row), at(0, "8:55:00"));
    // A date that cannot be read gives no clock-in instead of a wrong one, and a name without rows
    // gives no period.
    EXPECT_FALSE(staff::clockedIn({1, "Kim", "yesterday", "08:55"}).has_value());
    EXPECT_FALSE(staff::firstOpenRow(shared(), "Lea").has_value());
}

}  // namespace
}  // namespace tillora::test
