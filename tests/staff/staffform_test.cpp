// The staff screen as a manager uses it: members recorded, changed and deleted, refusals that
// write nothing, the manager rule, and the staff list and deletion record on the report printer.
#include "staff/staffform.h"

#include <QTest>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "preferences/setupform.h"
#include "stafftest.h"
#include "support/grid.h"
#include "support/pdftext.h"

namespace tillora {
namespace {

using dialogs::Answer;
using staff::staffform;

// Compared in full, so the \r breaks and the spaces around the last line count. Changing and
// deleting the last manager are refused with this same text.
const QString kStop =
    "STOP\r=======================\rYou are not allowed to delete or alter this staff "
    "member\r Tillora requires at least one staffmember(Employee) with the accesscode 4 ";
const QString kPincode = "Please enter a Pincode in the range of 1 to 9999 , and try again";

class StaffformTest : public test::StaffTest {
  protected:
    // The clock is fixed because the date a member commenced and the time of a deletion are
    // checked to the letter. The header is looked for on the printed list.
    void SetUp() override {
        test::StaffTest::SetUp();
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(10, 20, 30)));
        shared().execute("UPDATE setup SET header1 = 'CAFE ROMA'");
        // Boss is row 1 and the only member with code 4, which the manager rule's test relies on;
        // Kim is row 2.
        member("Boss", 8605, "4", 30, "Yes");
        member("Kim", 42, "2", 12.5, "No");
    }
    static staffform& open() {
        staffform& s = forms::instance<staffform>();
        s.show();
        return s;
    }
    // Starts at row 1 to skip the headings, so value(2) here is the member that touch() reaches as
    // row 3.
    static QStringList listed(const staffform& s) { return test::gridRows(*s.staffgrid, 7, 1); }
    // Works by key events, so the box's own limits apply as they do to a person. The Delete key is
    // needed for empty text: typing nothing would leave the old content standing.
    static void type(QLineEdit* box, const QString& text) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // A touch on the list's row (1: the first member).
    static void touch(const staffform& s, int row) {
        // The model counts members from 0, without the headings. The click goes to the viewport
        // because that is where a Qt item view receives its mouse events.
        const QModelIndex cell = s.staffgrid->model()->index(row - 1, 0);
        QTest::mouseClick(s.staffgrid->viewport(), Qt::LeftButton, {},
                          s.staffgrid->visualRect(cell).center());
    }
    // Asks for the widget's own state. isVisible() would also be false whenever the frame or
    // window around it is hidden.
    static bool shown(QWidget* w) { return !w->isHidden(); }
    // Fills the new member's details and answers Yes to the question of Record.
    void fillnew(staffform& s, const QString& name, const QString& pincode, const QString& code,
                 const QString& pay, QCheckBox* basis) {
        // Must come first, as it opens the details for a new member. With a null basis, the loop
        // below leaves both ticks off.
        s.Command2->click();
        type(s.stafftext, name);
        type(s.pintext, pincode);
        type(s.accesstext, code);
        type(s.paytext, pay);
        // The pay basis ticks stay as they were left: touched until only `basis` is ticked.
        for (QCheckBox* tick : {s.ycheck.data(), s.ncheck.data()})
            if (tick->isChecked() != (tick == basis)) tick->click();
        // Set before the click, because the question comes up while the click is still being
        // handled.
        dialogs_.answer(Answer::Yes);
        s.recbutt->click();
    }
};

TEST_F(StaffformTest, TheListShowsEveryMemberInTableOrderWithTheDetailsClosed) {
    staffform& s = open();
    EXPECT_EQ(test::gridRows(*s.staffgrid, 7, 0).value(0),
              "Staff Name|Pincode|Accesscode|Payrate|Total Hours worked|Salary Y/N|Date "
              "commenced");
    // The pincodes, the manager's included, masked alike whatever their length.
    EXPECT_EQ(listed(s),
              (QStringList{"Boss|****|4|30|40|Yes|3/1/2025", "Kim|****|2|12.5|40|No|3/1/2025"}));
    // Looks through every cell, not just the pincode column. No other figure of the fixture may
    // therefore contain 42 or 8605.
    for (int r = 0; r < s.staffgrid->rowCount(); ++r)
        for (int c = 0; c < s.staffgrid->columnCount(); ++c)
            for (const char* pincode : {"8605", "42"})
                EXPECT_FALSE(s.staffgrid->item(r, c)->text().contains(pincode)) << r << " " << c;
    for (int c = 0; c < 7; ++c) {
        // Name, pay rate, hours and salary are aligned right; pincode, access code and date are
        // not.
        const bool right = c == 0 || c == 3 || c == 4 || c == 5;
        EXPECT_EQ((s.staffgrid->item(0, c)->textAlignment() & Qt::AlignRight) != 0, right) << c;
    }
    EXPECT_FALSE(shown(s.detailframe));
    // The pincode is typed unseen, up to the longest pincode; the access code is one key.
    EXPECT_EQ(s.pintext->echoMode(), QLineEdit::Password);
    EXPECT_EQ(s.pintext->maxLength(), 15);
    EXPECT_EQ(s.accesstext->maxLength(), 1);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(StaffformTest, AMemberIsRecordedChangedAndDeleted) {
    staffform& s = open();
    fillnew(s, "Lea", "777", "3", "14.5", s.ncheck);
    // A new member brings up the question alone. Replacing, further down, also reports its success
    // in a second message.
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to record the Details of LEA"});
    // Hours start at 0 and the commencing date is the fixed clock's day, stored without its time
    // of 10:20:30.
    EXPECT_EQ(stored().value(2), "Lea|777|3|14.5|0|No|2026-12-15 00:00:00");
    EXPECT_EQ(listed(s).value(2), "Lea|****|3|14.5|0|No|12/15/2026");
    EXPECT_FALSE(shown(s.detailframe));

    // Chosen from the list: its details, the name and pincode locked.
    touch(s, 3);
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_EQ(s.stafftext->text(), "Lea");
    // The box hides the digits only on the screen; its text is the real pincode, not the asterisks
    // of the list.
    EXPECT_EQ(s.pintext->text(), "777");
    EXPECT_EQ(s.datetext->text(), "12/15/2026");
    EXPECT_TRUE(s.ncheck->isChecked());
    EXPECT_FALSE(s.ycheck->isChecked());
    EXPECT_TRUE(s.stafftext->isReadOnly());
    EXPECT_TRUE(s.pintext->isReadOnly());
    // For a member chosen from the list, the replace button stands where a new member has Record.
    EXPECT_TRUE(shown(s.repbutt));
    EXPECT_FALSE(shown(s.recbutt));
    EXPECT_TRUE(shown(s.warnlabel));
    // The access code Lea had when she was chosen.
    EXPECT_EQ(s.lastaccess, 3);

    type(s.accesstext, "1");
    type(s.paytext, "16");
    s.ycheck->click();
    // The two ticks exclude each other: ticking one clears the other.
    EXPECT_FALSE(s.ncheck->isChecked());
    dialogs_.answer(Answer::Yes);
    s.repbutt->click();
    EXPECT_EQ(boxes(), (QStringList{"Are you sure you want to replace the Details of LEA",
                                    "The New Staffmember with the name LEA has been updated "
                                    "successfully"}));
    // Only code, pay and basis change; name, pincode, hours and commencing date stay as recorded.
    EXPECT_EQ(stored().value(2), "Lea|777|1|16|0|Yes|2026-12-15 00:00:00");
    EXPECT_FALSE(shown(s.detailframe));
    // The lock must end with the change, or the next new member's name could not be typed.
    EXPECT_FALSE(s.stafftext->isReadOnly());

    // Chosen again, since the replacement closed the details.
    touch(s, 3);
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to delete the Staffmember Lea ? "});
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(listed(s).size(), 2);
    // The deletion leaves a record in the shared database, stamped with the fixed clock, and none
    // in the local one.
    EXPECT_EQ(shared()
                  .scalar("SELECT staffname || '|' || deltime || '|' || delitem FROM "
                          "staffdel")
                  .toString(),
              "Lea|2026-12-15 10:20:30|Staffmember deleted");
    EXPECT_TRUE(local().scalar("SELECT COUNT(*) FROM staffdel").toInt() == 0);
}

TEST_F(StaffformTest, RefusedDetailsWriteNothingAndKeepWhatWasTyped) {
    // Each row breaks one rule and keeps the other values valid, so the message can only come from
    // that rule. "kim" is refused because names are compared without regard to case, and 42 is
    // Kim's pincode.
    const struct Case {
        const char* name;
        const char* pincode;
        const char* code;
        const char* pay;
        bool basis;
        QString refusal;
    } cases[] = {
        {"", "5", "2", "10", true,
         "Please enter the Name of the Staffmember you wish to record, and try again"},
        {"Lea", "12ab", "2", "10", true, kPincode},
        {"Lea", "0", "2", "10", true, kPincode},
        {"Lea", "", "2", "10", true, kPincode},
        {"Lea", "5", "5", "10", true,
         "Please enter a Accesscode in the range of 1 to 4, and try again"},
        {"Lea", "5", "2", "0.99", true,
         "Please enter a valid Payrate, which is greater then 0.99, and try again"},
        {"Lea", "5", "2", "10", false,
         "Please select if the Payrate is a fixed Salary, and try again"},
        {"kim", "5", "2", "10", true,
         "The Staffmember KIM exists already, please try a different variation of the spelling "
         "and try again"},
        {"Lea", "42", "2", "10", true,
         "The Pincode ...42... has been assigned to another Staffmember ( KIM ) already, please "
         "use a different pincode and try again"},
    };
    staffform& s = open();
    const QStringList before = stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        fillnew(s, c.name, c.pincode, c.code, c.pay, c.basis ? s.ycheck.data() : nullptr);
        const QStringList told = boxes();
        // The question comes first and the details are checked only after Yes, so the refusal is
        // the second message. The ASSERT protects the access to told[1].
        ASSERT_EQ(told.size(), 2);
        EXPECT_EQ(told[1], c.refusal);
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(shown(s.detailframe));
        // Letters do reach the pincode box: "12ab" is refused on Record, not while typing, and is
        // left there to be corrected.
        EXPECT_EQ(s.pintext->text(), c.pincode);
    }
    // No seventeenth digit reaches the box.
    type(s.pintext, "12345678901234567");
    // Of seventeen digits typed, the box keeps the first fifteen.
    EXPECT_EQ(s.pintext->text(), "123456789012345");
}

TEST_F(StaffformTest, TheLastManagerCanBeNeitherLoweredNorDeleted) {
    staffform& s = open();
    touch(s, 1);
    type(s.accesstext, "3");
    dialogs_.answer(Answer::Yes);
    s.repbutt->click();
    EXPECT_EQ(boxes(),
              (QStringList{"Are you sure you want to replace the Details of BOSS", kStop}));
    // The refused change left the details open, so Delete can be pressed without choosing Boss
    // again.
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    EXPECT_EQ(boxes(),
              (QStringList{"Are you sure you want to delete the Staffmember Boss ? ", kStop}));
    EXPECT_EQ(stored().size(), 2);
    EXPECT_TRUE(shown(s.detailframe));

    // With a second manager both go through.
    member("Deputy", 9, "4", 20, "Yes");
    s.Command4->click();
    forms::instance<staffform>().unload();
    staffform& again = open();
    touch(again, 1);
    dialogs_.answer(Answer::Yes);
    again.delbutt->click();
    EXPECT_EQ(boxes().size(), 1);
    // Kim and Deputy are left.
    EXPECT_EQ(stored().size(), 2);
}

// The list holds at most 498 members: with as many shown, Record refuses before it asks
// anything, while a member is still replaced and deleted; one fewer, and a member is recorded.
TEST_F(StaffformTest, ANewMemberIsRefusedWhileTheListShowsTheMostMembers) {
    const QString full = "The maximum of allowable staffmembers have been reached";
    // Boss and Kim, and members numbered 1000 up to as many as the list takes.
    for (int i = 0; i < 496; ++i) member(QString("Member %1").arg(i), 1000 + i, "1");
    staffform& s = open();
    // Boss, Kim and 496 more make 498. Their pincodes, 1000 to 1495, stay clear of the 777 that
    // Lea is given, so the limit is the only reason to refuse her.
    ASSERT_EQ(listed(s).size(), 498);
    fillnew(s, "Lea", "777", "3", "14.5", s.ncheck);
    // fillnew has a Yes ready, yet the refusal is the only message: the limit is checked before
    // the question.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), QStringList{full});
    EXPECT_EQ(stored().size(), 498);
    EXPECT_TRUE(shown(s.detailframe));

    // Kim is still row 2, as the added members follow her. Replacing adds no row, so the full list
    // does not matter.
    touch(s, 2);
    type(s.paytext, "13");
    dialogs_.answer(Answer::Yes);
    s.repbutt->click();
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(stored().value(1), "Kim|42|2|13|40|No|2025-03-01 00:00:00");
    touch(s, 2);
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    EXPECT_EQ(boxes().size(), 1);
    // Deleting Kim makes room for exactly one member, and the same details refused above now go
    // through.
    ASSERT_EQ(listed(s).size(), 497);

    fillnew(s, "Lea", "777", "3", "14.5", s.ncheck);
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to record the Details of LEA"});
    EXPECT_EQ(listed(s).size(), 498);
}

TEST_F(StaffformTest, TheStaffListAndTheDeletionRecordPrintOnTheReportPrinter) {
    shared().execute(
        "INSERT INTO staffdel (staffname, deltime, delitem) VALUES ('Old Hand', "
        "'2026-12-01 09:15:00', 'Staffmember deleted')");
    staffform& s = open();
    // Answering No must leave the spool empty; the question alone prints nothing.
    dialogs_.answer(Answer::No);
    s.Command5->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to print the Staff INFO Report"});
    EXPECT_TRUE(devices::readSpool("report").isEmpty());

    dialogs_.answer(Answer::Yes);
    s.Command5->click();
    EXPECT_EQ(boxes().size(), 1);
    const QString list = printed(1);
    EXPECT_TRUE(list.contains("CAFE ROMA")) << list.toStdString();
    EXPECT_TRUE(list.contains("Staff Information")) << list.toStdString();
    // Matched with \s+ because the gap between columns in the extracted text may vary. Paper shows
    // pay with two decimals, 30.00, where the list on the screen shows 30.
    const qsizetype boss = list.indexOf(QRegularExpression("Boss\\s+4\\s+30\\.00"));
    const qsizetype kim = list.indexOf(QRegularExpression("Kim\\s+2\\s+12\\.50"));
    // indexOf gives -1 when nothing matches, so these two checks prove that both members are
    // printed, Boss before Kim.
    EXPECT_GE(boss, 0) << list.toStdString();
    EXPECT_GT(kim, boss) << list.toStdString();
    // The pincodes stay off the paper.
    EXPECT_FALSE(list.contains("8605")) << list.toStdString();

    dialogs_.answer(Answer::Yes);
    s.Command6->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to create a Staff Deletion Report"});
    const QString deletions = printed(2);
    EXPECT_TRUE(deletions.contains("Staff Deletion Record")) << deletions.toStdString();
    // Leaves room between the name and the text, so the time printed there is not checked.
    EXPECT_TRUE(deletions.contains(QRegularExpression("Old Hand\\s+.*Staffmember deleted")))
        << deletions.toStdString();
}

TEST_F(StaffformTest, ExitLeadsToThePreferencesScreen) {
    staffform& s = open();
    // Leaving unloads the staff screen instead of hiding it, and brings up the preferences.
    s.Command1->click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(forms::instance<preferences::setupform>().isVisible());
}

}  // namespace
}  // namespace tillora
