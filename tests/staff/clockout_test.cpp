// Clocking out at the start screen as the staff do it: a pincode keyed on the pad after a shift
// with takings, a manager clocking a member out at a set time; the period closed on the shared
// time sheet, the shift report and the receipt in the bill printer's spool, the takings
// closed into their history, and the hand-over of unpaid tables.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "clocktest.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "common/devices/deviceerror.h"
#include "common/devices/recordingbackend.h"
#include "common/devices/spoolfiles.h"
#include "common/format/messagetext.h"
#include "common/forms/form.h"
#include "staff/clockout.h"
#include "staff/rules/clockout.h"
#include "startup/splash.h"

namespace tillora::test {
namespace {

using dialogs::Answer;
using staff::clockout;
using startup::splash;

// Asked after the report has been printed: No prints it again and asks again, Yes lets the
// clock-out go on.
const QString kSatisfied =
    "Are you satisfied with print out of the staffmembers shiftsales\rIf you select NO then the "
    "report will printed again";
// Shown in place of the report and its question when the member has no takings, so tests without
// takings expect this box and queue no answer for kSatisfied.
const QString kNoMoneys =
    "There are no Moneys received from customers recorded for this staff member for the current "
    "Shift";

// Covers both ways out, by the member's own pincode and by a manager's pick from the list. The
// tests fix the order of a clock-out: the report and its question come first, then the time sheet
// and takings are written together, then the receipt is printed, then unpaid tables are handed
// over.
class ClockoutTest : public ClockTest {
  protected:
    // The order added is the order listed. With Kim left out of her own hand-over list, Lea is
    // index 0 and Max index 1 there.
    void SetUp() override {
        ClockTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        addStaff("Kim", 42, "2");
        addStaff("Lea", 43, "1");
        addStaff("Max", 4000, "4");
    }
    // The write hook is set through free functions and so is not tied to this fixture; resetting
    // it keeps a refused write from reaching the next test.
    void TearDown() override {
        db::writehooks::reset();
        ClockTest::TearDown();
    }
    // staffid is 1 whatever the name, while Kim's pincode is 42. The clock-outs still find her
    // row, so what ties a period to its member here is the name.
    void clockedIn(const QString& name, const QString& datein, const QString& timein) {
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein) VALUES (1, ?, ?, ?)",
            {name, datein, timein});
    }
    // An empty QVariant binds as NULL, which the report prints as a bare "Cash:" or "Card:". Each
    // row is Kim's, at 09:10, inside the shift from 08:55 to 09:30; the 1899 date is the usual
    // zero day of a stored time of day, and the report shows just the time.
    void take(const QVariant& cash, const QVariant& card, const QVariant& cardtip) {
        shared().execute(
            "INSERT INTO staffshiftsales (id, staffname, stafftable, staffbill, staffcash, "
            "staffcard, cardtips, staffdate, stafftime) VALUES ('42', 'Kim', 'T4', '1001', ?, ?, "
            "?, '2026-12-15 00:00:00', '1899-12-30 09:10:00')",
            {cash, card, cardtip});
    }
    void bill(const QString& table, const QString& waiter, bool paid) {
        shared().execute("INSERT INTO tables (TableId, ServerName, Billpaid) VALUES (?, ?, ?)",
                         {table, waiter, paid ? 1 : 0});
    }
    // The start screen, and the pad opened from its "Clock out".
    clockout& open() {
        splash& s = forms::instance<splash>();
        s.show();
        s.Command4->click();
        clockout& c = forms::instance<clockout>();
        EXPECT_TRUE(c.isActive());
        return c;
    }
    static void key(clockout& c, const QString& digits) {
        // Same layout as the clock-in pad: 1 to 9 at indexes 0 to 8 and 0 at 9, with Cancel at 11.
        for (QChar d : digits) c.pibutt[d == u'0' ? 9 : d.digitValue() - 1]->click();
    }
    // A real mouse click at the row's centre, so the list has to be visible and laid out. The
    // ASSERT guards found[0] but returns from this helper alone; the calling test carries on and
    // fails at its next check.
    static void pick(clockout& c, const QString& name) {
        const QList<QListWidgetItem*> found = c.stafflist->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        QTest::mouseClick(c.stafflist->viewport(), Qt::LeftButton, {},
                          c.stafflist->visualItemRect(found[0]).center());
    }
    // While a period is open, dateout and timeout read 0 and hours is empty, so the row ends in a
    // space: "Kim 12/15/2026 10:00 0 0 ". Expected strings must keep that space.
    QString timesheet() {
        QStringList out;
        for (db::Recordset rs = db::Recordset::table(shared(), "timesheet"); !rs.eof();
             rs.moveNext())
            out << QStringList{rs.text("staffname"), rs.text("datein"),  rs.text("timein"),
                               rs.text("dateout"),   rs.text("timeout"), rs.text("hours")}
                       .join(' ');
        return out.join(" / ");
    }
    // Both counts in one string, because closing the takings has to empty one table and fill the
    // other together.
    QString takings() {
        return shared().scalar("SELECT count(*) FROM staffshiftsales").toString() + " takings, " +
               shared().scalar("SELECT count(*) FROM staffshifthistory").toString() + " history";
    }
    QString history() {
        // In SQL, joining NULL to text gives NULL, so tips that were not recorded are turned into
        // "-"; otherwise the whole line would be lost. The first row is read, which suits tests
        // that expect a single history row.
        const db::Recordset rs = db::Recordset::select(
            shared(),
            "SELECT staffname || ' ' || staffdate || ' ' || staffsales || ' ' || ifnull(cardtips, "
            "'-') || ' ' || ifnull(cashtips, '-') AS h FROM staffshifthistory");
        return rs.isEmpty() ? QString() : rs.text("h");
    }
    // The worked line is passed in complete, since its unit varies: "Minutes worked:34.80" for a
    // short shift, "Hours worked:4.00" for a longer one.
    static QString receipt(const QString& name, const QString& time, const QString& worked) {
        return "CLOCK OUT RECEIPT|----------------|" + name + "|" + time + "|12/15/2026|" + worked +
               "|----------------|" + QStringList(11, " ").join("|");
    }
    // The report for kimsShift() at 09:30. Each payment has its own block, and the tip line
    // appears with the card payment that has one. The total is 10.00 + 25.50 = 35.50; the 2.00 tip
    // is listed but not added. A change to kimsShift() or to the clock needs the same change here.
    static QString kimsReport() {
        const QString eq(33, '='), dash(33, '-');
        return QStringList{"Shift Sales Report",
                           "Name: Kim",
                           "Date: 12/15/2026",
                           "From: 12/15/2026-08:55",
                           "To: 12/15/2026-9:30:00 AM",
                           eq,
                           "Date:12/15/2026",
                           "Time:9:10:00 AM",
                           "Table: T4",
                           "Bill#:1001",
                           "Cash:10.00",
                           "Card:",
                           dash,
                           "Date:12/15/2026",
                           "Time:9:10:00 AM",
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
                           " "}
            .join("|");
    }
    // Kim in since 08:55 with a cash payment and a card payment with its tip.
    void kimsShift() {
        clockedIn("Kim", "12/15/2026", "08:55");
        take(10, QVariant(), QVariant());
        take(QVariant(), 25.5, 2.0);
    }
};

// From 08:55 to 09:30 is 35 minutes, or 0.5833 hours, stored as 0.58. The receipt's minutes come
// from the rounded figure: 0.58 x 60 = 34.80, not 35.
TEST_F(ClockoutTest, AWaiterClocksOutByPincodeWithTheShiftReportUntilSatisfiedAndAReceipt) {
    kimsShift();
    clockout& c = open();
    EXPECT_TRUE(c.Frame1->isVisible());
    EXPECT_FALSE(c.stafflist->isVisible());
    EXPECT_EQ(c.locdateout->text(), "12/15/2026");
    key(c, "42");
    EXPECT_EQ(c.pin->displayText(), "**");
    // Not satisfied twice: the report is printed three times, the takings closed once.
    dialogs_.answer(Answer::No);
    dialogs_.answer(Answer::No);
    dialogs_.answer(Answer::Yes);
    c.okbutt->click();

    EXPECT_EQ(boxes(), QStringList(3, kSatisfied));
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 08:55 12/15/2026 09:30 0.58");
    EXPECT_EQ(billDocuments(), (QStringList{kimsReport(), kimsReport(), kimsReport(),
                                            receipt("Kim", "9:30:00 AM", "Minutes worked:34.80")}));
    EXPECT_EQ(takings(), "0 takings, 1 history");
    // 10.0 is the cash from the first payment, 2.0 the tip from the second, and "-" stands for
    // cash tips that were not recorded.
    EXPECT_EQ(history(), "Kim 2026-12-15 00:00:00 10.0 2.0 -");
    EXPECT_FALSE(c.isVisible());
    EXPECT_TRUE(c.inname->text().isEmpty());
    EXPECT_TRUE(forms::instance<splash>().isActive());
}

TEST_F(ClockoutTest, TheScreenTheStartScreenOpensIsCaptionedAsTheClockOut) {
    clockedIn("Kim", "12/15/2026", "08:55");
    clockout& c = open();
    EXPECT_EQ(c.window()->windowTitle(), "KEL CLOCK OUT");
    EXPECT_EQ(c.Label5->text(), "CLOCK OUT");
}

// Kim has an unpaid table in both cases, so a hand-over would show if either mode offered one.
// With bcc at 1 the receipt is the single document and the takings stay; with bcc NULL the report
// is printed too and the takings are closed.
TEST_F(ClockoutTest, TheOpenModeNeitherReportsNorClosesTheTakingsAndAnUnsetModeOffersNoHandOver) {
    const struct Case {
        QVariant bcc;
        QStringList boxes;
        const char* after;
        int documents;
    } cases[] = {
        {1, {}, "2 takings, 0 history", 1},
        {QVariant(), {kSatisfied}, "0 takings, 1 history", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bcc.toString().toStdString());
        // Both cases use the same database, so what the first one wrote is removed before the
        // second counts it.
        for (const char* t : {"timesheet", "staffshiftsales", "staffshifthistory", "tables"})
            shared().execute(QString("DELETE FROM ") + t);
        // Installed anew for each case, so the document count starts from nothing.
        auto rec = devices::RecordingBackend::install({{"bill", "Epson", "USB001"}});
        shared().execute("UPDATE setup SET bcc = ?", {c.bcc});
        kimsShift();
        bill("T1", "Kim", false);
        clockout& out = open();
        // An answer is queued just for the case that asks; one left unused would answer a later
        // question.
        if (!c.boxes.isEmpty()) dialogs_.answer(Answer::Yes);
        out.pin->setText("42");
        QTest::keyClick(out.pin, Qt::Key_Return);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(takings(), c.after);
        EXPECT_TRUE(timesheet().endsWith("09:30 0.58"));
        EXPECT_EQ(rec->documents("bill").size(), c.documents);
        EXPECT_FALSE(out.swapframe->isVisible());
        EXPECT_FALSE(out.isVisible());
        // Kept last, after the final look at out, so that the next case opens its pad afresh under
        // its own bcc.
        forms::destroyAll();
    }
}

// Kim's clock-out is written before the hand-over begins, so putting off the choice of a colleague
// does not keep her period open. Her paid table T2 does not trigger the hand-over, but it moves
// with the unpaid T1.
TEST_F(ClockoutTest, AWaiterWithAnUnpaidTableHandsAllTheirTablesToAColleagueFromTheList) {
    clockedIn("Kim", "12/15/2026", "08:55");
    clockedIn("Lea", "12/15/2026", "09:00");
    bill("T1", "Kim", false);
    bill("T2", "Kim", true);
    bill("T3", "Lea", false);
    clockout& c = open();
    key(c, "42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{kNoMoneys});
    // Compares the start alone, because Lea's period, still open, follows in the same string.
    EXPECT_TRUE(timesheet().startsWith("Kim 12/15/2026 08:55 12/15/2026 09:30 0.58"));
    ASSERT_TRUE(c.isVisible());
    ASSERT_TRUE(c.swapframe->isVisible());
    EXPECT_FALSE(c.Frame1->isVisible());
    EXPECT_EQ(c.Label10[0]->text(), "You have clocked out,but still have tables/checks open");
    EXPECT_EQ(c.Label10[1]->text(), "You must assign a new server/waiter to your tables/checks");
    // Every other member, clocked in or not, and never the waiter.
    QStringList listed;
    for (int i = 0; i < c.selstaff->count(); ++i) listed << c.selstaff->itemText(i);
    EXPECT_EQ(listed, (QStringList{"Lea", "Max"}));
    // No name is preselected, so pressing selok straight away has to be refused rather than give
    // the tables to whoever comes first.
    EXPECT_EQ(c.selstaff->currentIndex(), -1);
    EXPECT_EQ(c.selstaff->placeholderText(), "Select a new Waiter for your tables/checks");

    c.selok->click();
    EXPECT_EQ(boxes(), QStringList{"Important\r===========================\rYou must assign a "
                                   "Waiter from the list to take over your tables/checks"});
    // Index 1 is Max, whose name the question shows in capitals. After No the frame stays for
    // another choice.
    c.selstaff->setCurrentIndex(1);
    dialogs_.answer(Answer::No);
    c.selok->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to assign MAX to all your tables and "
                                   "checks"});
    EXPECT_TRUE(c.swapframe->isVisible());
    // Coming back to the screen keeps the hand-over that is still to be done.
    forms::instance<splash>().touched();
    // Unlike the clock-in pad, which goes back to its keypad when shown again, this screen must
    // keep the frame: a return to the keypad would leave Kim's tables with a waiter who has
    // already gone.
    c.touched();
    EXPECT_TRUE(c.swapframe->isVisible());

    c.selstaff->setCurrentIndex(0);
    dialogs_.answer(Answer::Yes);
    c.selok->click();
    EXPECT_EQ(boxes().size(), 1);
    // group_concat folds the table rows into one string. T3 was Lea's from the start; T1 and T2
    // are the ones that changed.
    const db::Recordset rs = db::Recordset::select(
        shared(), "SELECT group_concat(TableId || ' ' || ServerName, ', ') AS t FROM tables");
    EXPECT_EQ(rs.text("t"), "T1 Lea, T2 Lea, T3 Lea");
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(forms::instance<splash>().isActive());
}

TEST_F(ClockoutTest, AWaiterWhoseTablesArePaidLeavesWithoutAHandOver) {
    clockedIn("Kim", "12/15/2026", "08:55");
    bill("T2", "Kim", true);
    clockout& c = open();
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{kNoMoneys});
    EXPECT_FALSE(c.isVisible());
    // The paid table keeps Kim's name, so a clock-out without a hand-over leaves the tables
    // untouched.
    EXPECT_EQ(shared().scalar("SELECT ServerName FROM tables").toString(), "Kim");
}

TEST_F(ClockoutTest, AManagerClocksAMemberOutAcrossMidnightAtTheTimeSet) {
    // Set before open(), because the hour and minute boxes take their values from the clock when
    // the pad is opened.
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(2, 30, 0)));
    clockedIn("Kim", "12/14/2026", "22:00");
    clockout& c = open();
    key(c, "4000");
    c.okbutt->click();
    EXPECT_EQ(boxes(), QStringList());
    // The manager is never clocked out by the pincode: the list is shown.
    ASSERT_TRUE(c.stafflist->isVisible());
    EXPECT_TRUE(c.head->isVisible());
    EXPECT_FALSE(c.Frame1->isVisible());
    EXPECT_EQ(c.hourtext->text(), "2");
    EXPECT_EQ(c.minutetext->text(), "30");
    // The time set counts, not the clock's 02:30: from 22:00 on 12/14 to 02:00 on 12/15 is 4
    // hours. Without the dates the end would lie before the start.
    c.minutetext->setText("0");
    dialogs_.answer(Answer::Yes);
    pick(c, "Kim");
    EXPECT_EQ(
        boxes(),
        (QStringList{"Are you sure you want to clock out.....Kim at: 2:00:00 AM.......12/15/2026",
                     kNoMoneys}));
    EXPECT_EQ(timesheet(), "Kim 12/14/2026 22:00 12/15/2026 02:00 4");
    EXPECT_EQ(billDocuments(), QStringList{receipt("Kim", "2:00:00 AM", "Hours worked:4.00")});
    EXPECT_FALSE(c.isLoaded());
}

// The clock stands at 11:00, so 9:00 and 10:00 are both past times and are refused purely for how
// they compare with the clock-in at 10:00.
TEST_F(ClockoutTest, TheManagersTimeIsRefusedBeforeOrAtTheClockInOrWhenItIsNoTime) {
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(11, 0, 0)));
    clockedIn("Kim", "12/15/2026", "10:00");
    const struct Case {
        const char* hour;
        const char* minute;
        // Tells whether the question comes before the refusal. The comparison with the clock-in is
        // made after Yes, while a time that cannot be read is refused with no question at all.
        bool asked;
        const char* refusal;
    } cases[] = {
        {"9", "0", true,
         "The clock out time may not be earlier then the clock in time\rPlease re-enter the "
         "clock out time or select the <CLOCK OUT> option directly."},
        {"10", "0", true,
         "The clock out time may not be the same as clock in time\rPlease re-enter the clock out "
         "time..."},
        {"", "0", false, "The time you have entered is invalid"},
    };
    clockout& c = open();
    c.pin->setText("4000");
    c.okbutt->click();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.refusal);
        c.hourtext->setText(k.hour);
        c.minutetext->setText(k.minute);
        if (k.asked) dialogs_.answer(Answer::Yes);
        pick(c, "Kim");
        QStringList told = boxes();
        // Drops the question, so that what remains is the refusal in both kinds of case.
        if (k.asked) told.removeFirst();
        EXPECT_EQ(told, QStringList{k.refusal});
        EXPECT_EQ(timesheet(), "Kim 12/15/2026 10:00 0 0 ");
        EXPECT_TRUE(c.stafflist->isVisible());
    }
    // No to the question: nothing changes.
    c.hourtext->setText("10");
    c.minutetext->setText("3");
    dialogs_.answer(Answer::No);
    pick(c, "Kim");
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 10:00 0 0 ");
    // Three minutes count as six for the manager.
    dialogs_.answer(Answer::Yes);
    pick(c, "Kim");
    EXPECT_EQ(boxes().size(), 2);
    // Three minutes are 0.05 hours, stored as 0.1, and the manager's receipt is worked out from
    // the stored figure: 0.1 x 60 = 6.00.
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 10:00 12/15/2026 10:03 0.1");
    EXPECT_EQ(billDocuments(), QStringList{receipt("Kim", "10:03:00 AM", "Minutes worked:6.00")});
}

// The counterpart of the manager's case: the same three minutes are stored as 0.1, but this
// receipt says 3.00, so by pincode the minutes do not come from the stored tenth. The two routes
// have to be checked separately when the rounding is touched.
TEST_F(ClockoutTest, ThreeMinutesByPincodeStoreATenthOfAnHour) {
    clockedIn("Kim", "12/15/2026", "09:27");
    clockout& c = open();
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{kNoMoneys});
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 09:27 12/15/2026 09:30 0.1");
    EXPECT_EQ(billDocuments(), QStringList{receipt("Kim", "9:30:00 AM", "Minutes worked:3.00")});
}

TEST_F(ClockoutTest, ThePadRefusesAnEmptyOrUnknownPincodeAndAMemberNotClockedIn) {
    clockedIn("Kim", "12/15/2026", "08:55");
    const struct Case {
        const char* keyed;
        bool enter;
        const char* box;
    } cases[] = {
        {"", false, "Please enter a valid pin first, thank you"},
        {"", true, "You have entered an invalid pin, please try again"},
        {"99", false, "You have entered an invalid pin, please try again"},
        {"9223372036854775807", false, "You have entered an invalid pin, please try again"},
    };
    clockout& c = open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keyed);
        c.pin->setText(k.keyed);
        if (k.enter)
            QTest::keyClick(c.pin, Qt::Key_Return);
        else
            c.okbutt->click();
        EXPECT_EQ(boxes(), QStringList{k.box});
        EXPECT_TRUE(c.Frame1->isVisible());
        EXPECT_EQ(c.window()->focusWidget(), c.pin);
        EXPECT_TRUE(c.pin->text().isEmpty() || QString(k.keyed).isEmpty());
    }
    // 43 is a valid pincode, but Lea has no open period. She is told so and the pad closes,
    // whereas the refusals above leave it open for another try.
    c.pin->setText("43");
    c.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{"LEA....has not clocked in yet....."});
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 08:55 0 0 ");
}

// The hour wraps between 23 and 0 and the minute between 59 and 0. The buttons work on the text in
// the boxes, so each limit is typed in first and then crossed.
TEST_F(ClockoutTest, TheTimeButtonsWrapAndThePadsCancelOnlyHidesIt) {
    clockedIn("Kim", "12/15/2026", "08:55");
    clockout& c = open();
    c.hourtext->setText("23");
    c.uphour->click();
    EXPECT_EQ(c.hourtext->text(), "0");
    c.uphour->click();
    EXPECT_EQ(c.hourtext->text(), "1");
    c.hourtext->setText("0");
    c.downhour->click();
    EXPECT_EQ(c.hourtext->text(), "23");
    c.minutetext->setText("59");
    c.upminute->click();
    EXPECT_EQ(c.minutetext->text(), "0");
    c.downminute->click();
    EXPECT_EQ(c.minutetext->text(), "59");
    // After the pad's Cancel the form is hidden but still loaded, so the same reference serves
    // again after open(). Command1 unloads it instead.
    c.pibutt[11]->click();
    EXPECT_TRUE(c.isLoaded());
    EXPECT_FALSE(c.isVisible());
    open();
    c.Command1->click();
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(forms::instance<splash>().isActive());
}

// The time sheet and the takings are written as one unit: with the history write refused, the
// period stays open and both payments stay where they were. The report is already on paper by
// then, because it is printed before anything is written.
TEST_F(ClockoutTest, ADatabaseFailureWritesNothingPrintsNoReceiptAndBringsThePadBack) {
    kimsShift();
    clockout& c = open();
    // Armed after the pad is open and before OK. It refuses one write: the second try below goes
    // through with no reset in between.
    db::writehooks::failWriteOn("staffshifthistory");
    dialogs_.answer(Answer::Yes);
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), (QStringList{kSatisfied, refusedWriteBox()}));
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 08:55 0 0 ");
    EXPECT_EQ(takings(), "2 takings, 0 history");
    EXPECT_EQ(billDocuments(), QStringList{kimsReport()});
    EXPECT_TRUE(c.Frame1->isVisible());
    // Tried again, it is written once.
    dialogs_.answer(Answer::Yes);
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{kSatisfied});
    EXPECT_EQ(takings(), "0 takings, 1 history");
    // The report from the failed try, the report from the second, and one receipt.
    EXPECT_EQ(billDocuments().size(), 3);
}

TEST_F(ClockoutTest, APrinterFailureIsToldTheReportOfferedAgainAndTheClockOutStands) {
    auto rec = devices::RecordingBackend::install({{"bill", "Epson", "USB001"}});
    kimsShift();
    clockout& c = open();
    const QString failed =
        format::unableToCompleteText(devices::DeviceError::printerError().description());
    // The next print fails, which is the first report. Ok is queued for the failure box so that No
    // and Yes reach the two questions after it; No then brings the report that does get printed.
    rec->failPrint(1);
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::No);
    dialogs_.answer(Answer::Yes);
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), (QStringList{failed, kSatisfied, kSatisfied}));
    EXPECT_EQ(rec->documents("bill").size(), 2);  // the report once, the receipt
    EXPECT_EQ(takings(), "0 takings, 1 history");

    // The receipt fails after the clock-out is written: told, and the clock-out stands.
    clockedIn("Kim", "12/15/2026", "09:00");
    // With bcc at 1 no report is printed, so the print made to fail is the receipt. By then the
    // period has been closed, and a receipt that cannot be printed must not reopen it.
    shared().execute("UPDATE setup SET bcc = 1");
    open();
    rec->failPrint(1);
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{failed});
    EXPECT_TRUE(timesheet().endsWith("Kim 12/15/2026 09:00 12/15/2026 09:30 0.5"));
    EXPECT_FALSE(c.isVisible());
}

TEST_F(ClockoutTest, AClockOutOvertakenAtAnotherWorkstationRecordsNothing) {
    kimsShift();
    clockout& c = open();
    // While the report's question is up, another workstation clocks Kim out.
    dialogs_.whileShown([this](const dialogs::DialogDouble::Shown& shown) {
        if (shown.box.text == kSatisfied)
            shared().execute(
                "UPDATE timesheet SET dateout = '12/15/2026', timeout = '09:29', hours = 0.57");
    });
    dialogs_.answer(Answer::Yes);
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), (QStringList{kSatisfied, staff::periodClosedText("Kim")}));
    // The other till's 09:29 and 0.57 must survive: the period is checked again at writing time,
    // and a closed one is neither overwritten nor followed by a closing of the takings or a
    // receipt.
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 08:55 12/15/2026 09:29 0.57");
    EXPECT_EQ(takings(), "2 takings, 0 history");
    EXPECT_EQ(billDocuments(), QStringList{kimsReport()});
    EXPECT_FALSE(c.isLoaded());
}

// While the report's question is up, a cash tip is credited to Kim's first payment at the
// drawer: the clock-out records nothing and says so, and the next one closes the tip with it.
TEST_F(ClockoutTest, APaymentChangedWhileTheReportIsReadIsToldAndClosedByTheNextClockOut) {
    kimsShift();
    clockout& c = open();
    // Makes the change once. The callback stays in place for the second clock-out, whose takings
    // have to hold still while its report is read.
    bool tipped = false;
    dialogs_.whileShown([&](const dialogs::DialogDouble::Shown& shown) {
        if (shown.box.text != kSatisfied || tipped) return;
        tipped = true;
        shared().execute(
            "UPDATE staffshiftsales SET cashtips = 1.5 WHERE wa = (SELECT min(wa) FROM "
            "staffshiftsales)");
    });
    dialogs_.answer(Answer::Yes);
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), (QStringList{kSatisfied, staff::takingsChangedText("Kim")}));
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 08:55 0 0 ");
    EXPECT_EQ(takings(), "2 takings, 0 history");
    // Here the pad stays, because the period is still open and the clock-out can be repeated; in
    // the overtaken case above the form is unloaded.
    EXPECT_TRUE(c.isVisible());

    dialogs_.answer(Answer::Yes);
    c.pin->setText("42");
    c.okbutt->click();
    EXPECT_EQ(boxes(), QStringList{kSatisfied});
    EXPECT_EQ(takings(), "0 takings, 1 history");
    // The history now ends in 1.5 where an untouched shift has "-", so the late tip was closed
    // with the payment and not lost.
    EXPECT_EQ(history(), "Kim 2026-12-15 00:00:00 10.0 2.0 1.5");
}

TEST_F(ClockoutTest, TheReportAndTheReceiptAreCutAsThisWorkstationsCutterIsSet) {
    const struct Case {
        const char* cutter;
        const char* bytes;
    } cases[] = {
        {"partcut", "RAW 1B400D0A1B6D0D0A"},
        {"fullcut", "RAW 1B400D0A1B690D0A"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cutter);
        for (const char* t : {"timesheet", "staffshiftsales", "staffshifthistory"})
            shared().execute(QString("DELETE FROM ") + t);
        // This spool is kept in files that outlast a case, so the folder is emptied and made
        // again; otherwise the second case would also read the first one's documents.
        QDir(productFile("printers/bill")).removeRecursively();
        QDir().mkpath(productFile("printers/bill"));
        // Both cutter columns are cleared before one is set, so the cases do not overlap. A column
        // name cannot be a bound value, hence the arg().
        local().execute(QString("UPDATE setup SET partcut = 0, fullcut = 0, %1 = 1").arg(k.cutter));
        kimsShift();
        clockout& c = open();
        dialogs_.answer(Answer::Yes);
        c.pin->setText("42");
        c.okbutt->click();
        EXPECT_EQ(boxes(), QStringList{kSatisfied});
        // The cut follows the report and the receipt separately, giving four entries in this
        // order.
        EXPECT_EQ(billDocuments(),
                  (QStringList{kimsReport(), k.bytes,
                               receipt("Kim", "9:30:00 AM", "Minutes worked:34.80"), k.bytes}));
        forms::destroyAll();
    }
}

TEST_F(ClockoutTest, ABillPrinterNotInstalledIsToldAtEachShowingAndTheReceiptGoesToTheCurrent) {
    shared().execute("UPDATE setup SET billprinter = 'Till Printer'");
    clockedIn("Kim", "12/15/2026", "09:00");
    const QString missing =
        " The printer Till Printer has not been installed, goto Basic Setup and Toolbox \rand "
        "select the correct billprinter";
    clockout& c = open();
    // The warning comes with the showing of the pad, before a pincode is keyed.
    EXPECT_EQ(boxes(), QStringList{missing});
    c.pibutt[11]->click();
    // Cancel left the form loaded, so this second warning shows that the check belongs to each
    // showing and not to the loading of the form.
    open();
    EXPECT_EQ(boxes(), QStringList{missing});
    c.pin->setText("42");
    c.okbutt->click();
    // OK adds no further printer warning, and the clock-out is written as usual: 09:00 to 09:30 is
    // 0.5 hours.
    EXPECT_EQ(boxes(), QStringList{kNoMoneys});
    EXPECT_EQ(timesheet(), "Kim 12/15/2026 09:00 12/15/2026 09:30 0.5");
}

}  // namespace
}  // namespace tillora::test
