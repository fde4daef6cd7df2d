// The time sheet's pay as a manager works it: a pay report printed first, then the reset that
// books the wages, and the cash wages paid from the drawer summarised and marked processed.
#include <gtest/gtest.h>

#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "staff/clockform.h"
#include "stafftest.h"
#include "support/grid.h"

namespace tillora::test {
namespace {

using dialogs::Answer;
using staff::clockform;

const QString kRefused = "Cannot proceed, you must print the Current Time Sheet report first";
const QString kWarning = "Warning!!\rThis action will delete,and reset the current time sheet";
const QString kContinue = "Are you sure you want to continue ?";
const QString kCashQuestion = "Would you like to reset, the Cash Wages payment summary";
const QString kCashDone =
    "Current Cash Paid Wages records, have been reset.The Records are still visible in the Cash "
    "Drawer Log, but marked as ...HAS BEEN PROCESSED...";
const QString kBooked =
    "The Hours for Each Staffmember have been added to their total hours\rthe wages totals, have "
    "been moved to the Wages History Journal,  and the current staffsheet has been reset "
    "successfully";

// Kim is paid 20 an hour and Lou a fixed 300 a period; Kim paid her wages of last week in cash
// from the drawer.
class ClockformPayTest : public StaffTest {
  protected:
    void SetUp() override {
        StaffTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(18, 0)));
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
        member("Kim", 42, "2", 20, "No");
        member("Lou", 43, "1", 300, "Yes");
        shared().execute("DELETE FROM cashdrawerlog");
        shared().execute(
            "INSERT INTO cashdrawerlog (ldate, ltime, staffname, comment1, comment2, comment3, "
            "stationid) VALUES ('2026-12-14 00:00:00', '1899-12-30 17:05:00', 'Boss', 'Paid Kim "
            "Wages in Cash', 'cash', '$1,050.00', 'TILL1'), ('2026-12-14 00:00:00', "
            "'1899-12-30 17:10:00', 'Boss', 'Added Cash', '0', '$20.00', 'TILL1')");
    }
    void period(const QString& name, double hours, double tips = 0) {
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein, dateout, timeout, hours, "
            "tips) VALUES (0, ?, '12/15/2026', '09:00', '12/15/2026', '17:00', ?, ?)",
            {name, hours, tips});
    }
    clockform& open() {
        clockform& f = forms::instance<clockform>();
        f.show();
        return f;
    }
    QString journal() {
        QStringList out;
        for (db::Recordset rs = db::Recordset::select(
                 shared(), "SELECT staffname, staffhours, staffpaid, amountpaid FROM wagesjournal");
             !rs.eof(); rs.moveNext())
            out << rs.text("staffname") + "|" + rs.text("staffhours") + "|" + rs.text("staffpaid") +
                       "|" + rs.text("amountpaid");
        return out.join(" / ");
    }
    QString report(int count) { return words(printed(count)).join(' '); }
};

TEST_F(ClockformPayTest, APrintedPayReportLetsTheResetBookTheWages) {
    period("Kim", 3.5, 4);
    period("Kim", 4.25);
    period("Lou", 8, 6.5);
    clockform& f = open();

    f.Command2->click();
    EXPECT_EQ(boxes(), QStringList{kRefused});
    EXPECT_EQ(journal(), "");

    // The pay report: each period's pay worked out as the reset will book it.
    f.staffbutt->click();
    EXPECT_TRUE(f.payreportprinted);
    const QString pay = report(1);
    EXPECT_TRUE(pay.contains("CAFE ROMA Staff Pay Report")) << pay.toStdString();
    EXPECT_TRUE(
        pay.contains("Staff member Kim 12/15/2026 09:00 12/15/2026 17:00 3.5 70.00 "
                     "12/15/2026 09:00 12/15/2026 17:00 4.25 85.00"))
        << pay.toStdString();
    EXPECT_TRUE(pay.contains("7.75 155.00")) << pay.toStdString();
    EXPECT_TRUE(pay.contains("8 300.00")) << pay.toStdString();
    EXPECT_TRUE(pay.contains("Grand total 15.75 455.00")) << pay.toStdString();
    EXPECT_FALSE(pay.contains("Tips")) << pay.toStdString();

    f.Command3->click();
    const QString tips = report(2);
    EXPECT_TRUE(tips.contains("Staff Pay Report with Tips")) << tips.toStdString();
    EXPECT_TRUE(tips.contains("Grand total 15.75 455.00 10.50")) << tips.toStdString();

    // The boxes in their order: the warning, Yes, the notice, No to the cash wages.
    for (Answer a : {Answer::Ok, Answer::Yes, Answer::Ok, Answer::No}) dialogs_.answer(a);
    f.Command2->click();
    EXPECT_EQ(boxes(), (QStringList{kWarning, kContinue, kBooked, kCashQuestion}));
    EXPECT_EQ(journal(), "|||455 / Kim|7.75|155| / Lou|8|300|");
    EXPECT_EQ(shared().scalar("SELECT wagespaid FROM profitloss").toDouble(), 455);
    EXPECT_EQ(f.entries().size(), 0);
    EXPECT_EQ(gridRows(*f.loggrid, 1, 1).join(""), "");
    EXPECT_EQ(shared().scalar("SELECT comment2 FROM cashdrawerlog").toString(), "cash");

    // A second visit needs a pay report again; with nothing to pay, none prints.
    f.hide();
    f.show();
    EXPECT_FALSE(f.payreportprinted);
    f.staffbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Thers is nothing to print"});
    EXPECT_FALSE(f.payreportprinted);
    printed(2);
}

// A refused reset is still followed by the cash wages question; the summary lists what was paid
// in cash, which the reset of the cash wages then marks processed.
TEST_F(ClockformPayTest, TheCashWagesAreSummarisedAndOfferedAfterARefusedReset) {
    period("Kim", 3.5);
    shared().execute(
        "INSERT INTO timesheet (staffid, staffname, datein, timein, dateout, timeout) VALUES "
        "(43, 'Lou', '12/15/2026', '17:30', '0', '0')");
    clockform& f = open();

    dialogs_.answer(Answer::No);
    f.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to create a Cash paid wages Summary"});
    printed(0);
    dialogs_.answer(Answer::Yes);
    f.Command1->click();
    boxes();
    const QString cash = report(1);
    EXPECT_TRUE(cash.contains("Cash Paid Wages Summary")) << cash.toStdString();
    EXPECT_TRUE(cash.contains("12/14/2026 5:05:00 PM Boss Paid Kim Wages in Cash 1050.00 TILL1"))
        << cash.toStdString();
    EXPECT_FALSE(cash.contains("Added Cash")) << cash.toStdString();
    EXPECT_FALSE(f.payreportprinted);

    f.staffbutt->click();
    for (Answer a : {Answer::Ok, Answer::Yes, Answer::Ok, Answer::Yes}) dialogs_.answer(a);
    f.Command2->click();
    EXPECT_EQ(boxes(),
              (QStringList{kWarning, kContinue,
                           "Staffmember LOU has not clocked out yet, cannot complete transaction",
                           kCashQuestion, kCashDone}));
    EXPECT_EQ(journal(), "");
    EXPECT_EQ(f.entries().size(), 2);
    EXPECT_EQ(shared().scalar("SELECT group_concat(comment2, '/') FROM cashdrawerlog").toString(),
              "has been proccessed/0");
}

// A reset the database refuses half way is told, books nothing and leaves the time sheet; the
// cash wages question still follows.
TEST_F(ClockformPayTest, AResetTheDatabaseRefusesIsToldAndBooksNothing) {
    period("Kim", 3.5);
    clockform& f = open();
    f.staffbutt->click();
    db::writehooks::failWriteOn("profitloss");
    for (Answer a : {Answer::Ok, Answer::Yes, Answer::Ok, Answer::No}) dialogs_.answer(a);
    f.Command2->click();
    EXPECT_EQ(boxes(), (QStringList{kWarning, kContinue, refusedWriteBox(), kCashQuestion}));
    EXPECT_EQ(journal(), "");
    EXPECT_EQ(f.entries().size(), 1);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM timesheet").toInt(), 1);
}

// A pay report that did not print leaves the reset locked.
TEST_F(ClockformPayTest, APayReportThatFailedToPrintKeepsTheResetLocked) {
    period("Kim", 3.5);
    local().execute("UPDATE setup SET reportprinter = 'Office Laser'");
    clockform& f = open();
    f.staffbutt->click();
    const QStringList told = boxes();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("The report printer Office Laser is not installed"))
        << told[0].toStdString();
    EXPECT_FALSE(f.payreportprinted);
    f.Command2->click();
    EXPECT_EQ(boxes(), QStringList{kRefused});
    EXPECT_EQ(f.entries().size(), 1);
}

}  // namespace
}  // namespace tillora::test
