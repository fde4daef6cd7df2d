// Clocking in from the start screen as the staff do it: a pincode keyed on the pad, a manager
// choosing a member at a corrected time; the period on the shared time sheet, the receipt and
// its cut in the bill printer's spool, the member on the start screen's board.
#include <gtest/gtest.h>

#include <QTest>

#include "clocktest.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "staff/clockin.h"
#include "startup/splash.h"

namespace tillora::test {
namespace {

using devices::SpoolEntry;
using staff::clockin;
using startup::splash;

// Drives the real start screen and pad through their buttons, then reads the time sheet, the spool
// and the board back as flat strings, so one comparison covers a whole table or spool and an
// unexpected extra row or document fails it. The expected values rest on the test clock standing
// at 09:30 on 12/15/2026 when a test starts.
class ClockinTest : public ClockTest {
  protected:
    // The order of the three members matters: the manager's list shows them in the order added, so
    // the rows passed to stafflist_Click are 0 for Ann, 1 for Max and 2 for Cy. Max's 4000 is the
    // pincode that opens that list.
    void SetUp() override {
        ClockTest::SetUp();
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        addStaff("Ann", 12, "1");
        addStaff("Max", 4000, "4");
        addStaff("Cy", 31, "3");
    }
    // The start screen, and the pad opened from its "Clock in".
    clockin& open() {
        splash& s = forms::instance<splash>();
        s.show();
        s.Command3->click();
        clockin& c = forms::instance<clockin>();
        // An EXPECT, because gtest's ASSERT macros need a function returning void and this one
        // returns the form.
        EXPECT_TRUE(c.isActive());
        return c;
    }
    static void key(clockin& c, const QString& digits) {
        // The pad's buttons run 1 to 9 at indexes 0 to 8, with 0 at index 9, so "0012" clicks 9,
        // 9, 0, 1. A character that is not a digit has digitValue() -1 and would give index -2, so
        // pass digits here and use setText for other input.
        for (QChar d : digits) c.pibutt[d == u'0' ? 9 : d.digitValue() - 1]->click();
    }
    QStringList board() {
        splash& s = forms::instance<splash>();
        // Calls the timer's handler directly, so the board is refreshed at once and the test need
        // not wait for a tick.
        s.Timer1_Timer();
        QStringList names;
        for (const auto& place : s.Label3)
            if (!place->isHidden()) names << place->text();
        return names;
    }
    // Each row of the time sheet: staffid, name, time in, date in, date out, time out, tips.
    QString timesheet() {
        // An open period reads "12 Ann 09:30 12/15/2026 0 0 0": date out, time out and tips are 0
        // until something is stored there. Rows are joined by " / ", and an empty table gives an
        // empty string.
        QStringList out;
        for (db::Recordset rs = db::Recordset::table(shared(), "timesheet"); !rs.eof();
             rs.moveNext())
            out << QStringList{rs.text("staffid"), rs.text("staffname"), rs.text("timein"),
                               rs.text("datein"),  rs.text("dateout"),   rs.text("timeout"),
                               rs.text("tips")}
                       .join(' ');
        return out.join(" / ");
    }
    // What the bill printer received: each document's lines, each raw write in hex.
    static QString billSpool() {
        // Entries keep the order in which readSpool returns them, so a cut expected after its
        // receipt is checked for position as well as content. An empty result means nothing was
        // printed.
        QStringList out;
        for (const SpoolEntry& e : devices::readSpool("bill"))
            out << (e.kind == SpoolEntry::Kind::Raw ? "RAW " + e.bytes.toHex().toUpper()
                                                    : e.document.texts().join("|"));
        return out.join(" / ");
    }
    // The date is fixed to the test clock's day, so this fits clock-ins made on 12/15/2026. The
    // paper feed at the end is eleven lines of one space each.
    static QString receipt(const QString& name, const QString& time) {
        return "CLOCK IN RECEIPT|----------------|" + name + "|" + time +
               "|12/15/2026|----------------|" + QStringList(11, " ").join("|");
    }
    static QStringList listed(const clockin& c) {
        QStringList names;
        for (int i = 0; i < c.stafflist->count(); ++i) names << c.stafflist->item(i)->text();
        return names;
    }
};

// Keying 0012 finds the member whose pincode is 12, so leading zeros make no difference. The form
// is still queried after it has closed, which works because the object outlives its unloading.
TEST_F(ClockinTest, AMemberKeysThePincodeAndIsClockedInWithAReceiptAndOnTheBoard) {
    clockin& c = open();
    EXPECT_TRUE(c.Frame1->isVisible());
    // The window is asked for its focus widget because that answer holds even when the test's
    // window is not the active one on the desktop, where hasFocus() would be false.
    EXPECT_EQ(c.window()->focusWidget(), c.pincode);
    EXPECT_FALSE(c.stafflist->isVisible());
    key(c, "0012");
    EXPECT_EQ(c.pincode->text(), "0012");
    EXPECT_EQ(c.pincode->displayText(), "****");
    c.okbutt->click();

    EXPECT_EQ(timesheet(), "12 Ann 09:30 12/15/2026 0 0 0");
    EXPECT_EQ(billSpool(), receipt("Ann", "09:30"));
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(forms::instance<splash>().isActive());
    EXPECT_EQ(board(), QStringList({"Ann"}));
}

TEST_F(ClockinTest, AMemberWithAnOpenPeriodIsToldSoAndNothingIsWrittenOrPrinted) {
    // The row leaves dateout and timeout to their defaults, which is what makes the period open.
    // It dates from the day before, so an unfinished period blocks a new one across days.
    shared().execute(
        "INSERT INTO timesheet (staffid, staffname, datein, timein) "
        "VALUES (12, 'Ann', '12/14/2026', '08:05')");
    clockin& c = open();
    c.pincode->setText("12");
    QTest::keyClick(c.pincode, Qt::Key_Return);
    EXPECT_EQ(boxes(), QStringList({"Ann has clocked in alrady at: 08:05 on the: 12/14/2026\r "
                                    "don't forget to clock out"}));
    EXPECT_EQ(timesheet(), "12 Ann 08:05 12/14/2026 0 0 0");
    EXPECT_EQ(billSpool(), "");
    EXPECT_FALSE(c.isLoaded());
    EXPECT_TRUE(forms::instance<splash>().isActive());
}

// An empty box gets a different message from OK than from Enter. "12ab" must not be read as 12,
// and the sixteen digits are beyond a 32-bit integer, so both have to end as an unknown pincode
// rather than as a match or a conversion error.
TEST_F(ClockinTest, AnEmptyOrUnknownPincodeIsRefusedOnThePad) {
    struct Case {
        const char* keyed;
        bool enter;  // Enter in the box, else OK
        const char* box;
    };
    const Case cases[] = {
        {"", false, "Please enter a valid Pincode, thank you"},
        {"", true, "You have entered an invalid Pincode, please try again"},
        {"99", false, "You have entered an invalid Pincode, please try again"},
        {"12ab", true, "You have entered an invalid Pincode, please try again"},
        {"1234567890123456", false, "You have entered an invalid Pincode, please try again"},
    };
    clockin& c = open();
    for (const Case& k : cases) {
        c.pincode->setText(k.keyed);
        if (k.enter)
            QTest::keyClick(c.pincode, Qt::Key_Return);
        else
            c.okbutt->click();
        // boxes() hands over the messages gathered since its last call, so each case sees its own
        // message alone.
        EXPECT_EQ(boxes(), QStringList({k.box})) << k.keyed;
        EXPECT_TRUE(c.isActive()) << k.keyed;
        EXPECT_TRUE(c.Frame1->isVisible()) << k.keyed;
        EXPECT_EQ(c.window()->focusWidget(), c.pincode) << k.keyed;
        // A refusal must leave no trace of the manager's panel: the pad stays up, ready for
        // another try, with the list unfilled.
        EXPECT_EQ(c.stafflist->count(), 0) << k.keyed;
        EXPECT_FALSE(c.stafflist->isVisible()) << k.keyed;
    }
    EXPECT_EQ(timesheet(), "");
    EXPECT_EQ(billSpool(), "");
    // Clear empties the box, the pad's Cancel closes the pad.
    key(c, "12");
    c.pibutt[10]->click();
    EXPECT_EQ(c.pincode->text(), "");
    c.pibutt[11]->click();
    EXPECT_FALSE(c.isLoaded());
}

// The manager's pincode writes nothing by itself. It swaps the keypad for the panel, and the
// period is written after a name is picked and the question is answered with Yes.
TEST_F(ClockinTest, AManagerClocksAMemberInAtACorrectedTimeFromThePanel) {
    clockin& c = open();
    // Moving the clock between opening and OK tells the two moments apart: boxes filled at OK
    // would no longer show 9 and 30.
    clock::advance(600);  // the boxes keep the time the pad was opened at
    key(c, "4000");
    c.okbutt->click();
    EXPECT_EQ(timesheet(), "");
    EXPECT_FALSE(c.Frame1->isVisible());
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one from the different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(c.head), static_cast<QWidget*>(c.stafflist),
                       static_cast<QWidget*>(c.timel), static_cast<QWidget*>(c.hourtext),
                       static_cast<QWidget*>(c.minutetext), static_cast<QWidget*>(c.Label6),
                       static_cast<QWidget*>(c.uphour), static_cast<QWidget*>(c.downhour),
                       static_cast<QWidget*>(c.upminute), static_cast<QWidget*>(c.downminute)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(c.head->toPlainText(),
              "Ensure the clock - in time is correct and select the\nrequired Staff member");
    EXPECT_EQ(listed(c), QStringList({"Ann", "Max", "Cy"}));
    EXPECT_EQ(c.hourtext->text(), "9");
    EXPECT_EQ(c.minutetext->text(), "30");

    c.downhour->click();
    // From 30, thirty clicks reach 0 and the thirty-first wraps to 59, while the hour stays at the
    // 8 set by the click before.
    for (int i = 0; i < 31; ++i) c.downminute->click();
    EXPECT_EQ(c.hourtext->text(), "8");  // the minute never carries into the hour
    EXPECT_EQ(c.minutetext->text(), "59");

    // Answers are queued before the click that raises the question. No leaves the panel and its
    // time in place, so the next pick still uses 08:59.
    dialogs_.answer(dialogs::Answer::No);
    c.stafflist_Click(2);
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to Clock in.....Cy at:08:59"}));
    EXPECT_EQ(timesheet(), "");
    EXPECT_TRUE(c.stafflist->isVisible());

    dialogs_.answer(dialogs::Answer::Yes);
    c.stafflist_Click(1);  // the manager's own name
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to Clock in.....Max at:08:59"}));
    EXPECT_EQ(timesheet(), "4000 Max 08:59 12/15/2026 0 0 0");
    EXPECT_EQ(billSpool(), receipt("Max", "08:59"));
    EXPECT_FALSE(c.isLoaded());
    EXPECT_EQ(board(), QStringList({"Max"}));
}

TEST_F(ClockinTest, AManagersTimeThatIsNoTimeIsRefusedAndNobodyIsClockedIn) {
    clockin& c = open();
    key(c, "4000");
    c.okbutt->click();
    // No answer is queued for these, because the time is checked before the question is asked: the
    // refusal is the one box shown.
    const struct {
        const char* hour;
        const char* minute;
    } typed[] = {{"", "30"}, {"9", ""}, {" ", " "}};
    for (const auto& t : typed) {
        c.hourtext->setText(t.hour);
        c.minutetext->setText(t.minute);
        c.stafflist_Click(0);
        EXPECT_EQ(boxes(), QStringList{"The time you have entered is invalid"}) << t.hour;
        EXPECT_EQ(timesheet(), "");
        EXPECT_EQ(billSpool(), "");
        EXPECT_TRUE(c.stafflist->isVisible());
    }
    // The same panel accepts a proper time after three refusals, and single digits are padded: 9
    // and 5 become 09:05.
    c.hourtext->setText("9");
    c.minutetext->setText("5");
    dialogs_.answer(dialogs::Answer::Yes);
    c.stafflist_Click(0);
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to Clock in.....Ann at:09:05"}));
    EXPECT_EQ(timesheet(), "12 Ann 09:05 12/15/2026 0 0 0");
}

// The open period is stored as ANN while the member is Ann. Picked from the list, the two names
// match and the clock-in is refused; by pincode they do not, so a second row is added beside the
// first.
TEST_F(ClockinTest, TheManagersChoiceIgnoresLetterCaseThePincodesDoesNot) {
    shared().execute(
        "INSERT INTO timesheet (staffid, staffname, datein, timein) "
        "VALUES (12, 'ANN', '12/15/2026', '07:00')");
    clockin& c = open();
    c.pincode->setText("4000");
    c.okbutt->click();
    dialogs_.answer(dialogs::Answer::Yes);
    c.stafflist_Click(0);
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to Clock in.....Ann at:09:30",
                                    "Ann has clocked in alrady at: 07:00 on the: 12/15/2026\r "
                                    "don't forget to clock out"}));
    EXPECT_EQ(timesheet(), "12 ANN 07:00 12/15/2026 0 0 0");
    EXPECT_FALSE(c.isLoaded());

    clockin& again = open();
    again.pincode->setText("12");
    again.okbutt->click();
    EXPECT_EQ(timesheet(), "12 ANN 07:00 12/15/2026 0 0 0 / 12 Ann 09:30 12/15/2026 0 0 0");
}

TEST_F(ClockinTest, EveryMemberOfALongStaffListIsClockedInWithTheirOwnPincode) {
    // Pincodes run from 5000 to 5149 after the three members of the fixture, so the list holds 153
    // rows and row 152 is M149 with 5149. A list that slipped by one position would clock in
    // somebody else.
    for (int i = 0; i < 150; ++i) addStaff(QString("M%1").arg(i), 5000 + i, "2");
    clockin& c = open();
    c.pincode->setText("4000");
    c.okbutt->click();
    ASSERT_EQ(c.stafflist->count(), 153);
    // Enter again while the panel is open fills the list afresh, position for position.
    QTest::keyClick(c.pincode, Qt::Key_Return);
    ASSERT_EQ(c.stafflist->count(), 153);
    dialogs_.answer(dialogs::Answer::Yes);
    c.stafflist_Click(152);
    boxes();
    EXPECT_EQ(timesheet(), "5149 M149 09:30 12/15/2026 0 0 0");
}

TEST_F(ClockinTest, LeavingThePadClosesThePanelAndTheNextShowReturnsToTheKeypad) {
    clockin& c = open();
    c.pincode->setText("4000");
    c.okbutt->click();
    ASSERT_TRUE(c.stafflist->isVisible());
    // Bringing the start screen forward is what makes the pad lose its place. The panel has to be
    // cleared then, because a pick left possible afterwards would clock somebody in without a
    // manager's pincode being keyed again.
    forms::instance<splash>().touched();
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(c.stafflist->isVisible());
    EXPECT_EQ(c.stafflist->count(), 0);
    EXPECT_FALSE(c.head->isVisible());
    EXPECT_FALSE(c.timel->isVisible());
    c.stafflist_Click(0);  // the mode is gone with the panel
    EXPECT_EQ(timesheet(), "");
    c.touched();
    EXPECT_TRUE(c.Frame1->isVisible());
    EXPECT_EQ(c.pincode->text(), "");
    EXPECT_FALSE(c.uphour->isVisible());
}

TEST_F(ClockinTest, TheReceiptIsCutAsThisWorkstationsCutterIsSet) {
    // The other tests leave the cutter unset and expect the receipt alone; with partcut set, one
    // raw write must follow it.
    local().execute("UPDATE setup SET partcut = 1");
    clockin& c = open();
    c.pincode->setText("31");
    c.okbutt->click();
    EXPECT_EQ(billSpool(), receipt("Cy", "09:30") + " / RAW 1B400D0A1B6D0D0A");
}

}  // namespace
}  // namespace tillora::test
