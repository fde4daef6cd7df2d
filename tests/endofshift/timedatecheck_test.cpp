// The date and time check at the end of a completed shift, as the member uses it.
#include "endofshift/timedatecheck.h"
#include "common/clock/clock.h"
#include "common/shell/shell.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using endofshift::timedatecheck;

// The form is driven through its buttons, and the outcome is read from what the base recorded:
// systemclock_.moments for the times set, shell_ for the program started and the end, boxes() for
// the messages.
class TimedatecheckTest : public test::WorkstationTest {
  protected:
    // 23:05 lies in the last hour of the day, so one step on wraps the hours to 0. The 42 seconds
    // tell a clock left alone from one that was set, which gets 0 seconds.
    void SetUp() override {
        test::WorkstationTest::SetUp();
        shell::setProgramPath(shell::Program::Dorvane, "/opt/tillora/dorvane");
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(23, 5, 42)));
    }
    void TearDown() override {
        // The path is not held by the fixture, so it is emptied here to keep it from reaching the
        // next test.
        shell::setProgramPath(shell::Program::Dorvane, {});
        test::WorkstationTest::TearDown();
    }
    static timedatecheck& open() {
        timedatecheck& t = forms::instance<timedatecheck>();
        t.show();
        return t;
    }
    static QStringList shown(timedatecheck& t) {
        return {t.thours->text(), t.tminutes->text(), t.tdate->text()};
    }
};

TEST_F(TimedatecheckTest, ItOpensOnTheClockAndStepsRoundTheHoursAndMinutes) {
    timedatecheck& t = open();
    EXPECT_EQ(t.window()->windowTitle(), "Tillora Check Time and Date");
    // The minutes open without a leading zero, as 5, while a step pads them, as the 06 below
    // shows.
    EXPECT_EQ(shown(t), (QStringList{"23", "5", "12/15/2026"}));
    EXPECT_TRUE(t.MonthView1->isHidden());

    struct Step {
        QPointer<QPushButton> timedatecheck::*button;
        const char* hours;
        const char* minutes;
        const char* hoursAfter;
        const char* minutesAfter;
    };
    const Step steps[] = {
        {&timedatecheck::Command1, "23", "5", "0", "5"},  // an hour on, past midnight
        {&timedatecheck::Command2, "0", "5", "23", "5"},  // an hour back, past midnight
        {&timedatecheck::Command2, "12", "5", "11", "5"},
        {&timedatecheck::Command3, "9", "5", "9", "06"},   // minutes always in two digits
        {&timedatecheck::Command3, "9", "59", "9", "00"},  // and round the hour, alone
        {&timedatecheck::Command4, "9", "0", "9", "59"},
        {&timedatecheck::Command4, "9", "10", "9", "09"},
        // A box holding no number steps from 0, never from the number it begins with.
        {&timedatecheck::Command1, "7abc", "5", "1", "5"},
        {&timedatecheck::Command3, "9", "30x", "9", "01"},
    };
    for (const Step& s : steps) {
        // Both boxes are written before each click, so no row depends on the one before. The
        // minutes wrap without a carry: 9:59 becomes 9:00, not 10:00.
        t.thours->setText(s.hours);
        t.tminutes->setText(s.minutes);
        (t.*s.button)->click();
        EXPECT_EQ(t.thours->text(), s.hoursAfter) << s.hours << ":" << s.minutes;
        EXPECT_EQ(t.tminutes->text(), s.minutesAfter) << s.hours << ":" << s.minutes;
    }
}

TEST_F(TimedatecheckTest, ADayChosenInThePickerIsShownAndThePickerGoesBackToToday) {
    timedatecheck& t = open();
    t.Command5->click();
    ASSERT_FALSE(t.MonthView1->isHidden());
    t.MonthView1->setSelectedDate(QDate(2026, 12, 16));
    // setSelectedDate moves the selection but does not emit clicked, so the signal of a user's
    // click is sent by hand.
    emit t.MonthView1->clicked(QDate(2026, 12, 16));
    EXPECT_TRUE(t.MonthView1->isHidden());
    EXPECT_EQ(t.tdate->text(), "12/16/2026");
    // The picker opens on the clock's 15 December although the date box still holds the 16th.
    t.Command5->click();
    EXPECT_EQ(t.MonthView1->selectedDate(), QDate(2026, 12, 15));
}

TEST_F(TimedatecheckTest, SaveSetsTheClockStartsTheMaintenanceToolAndEndsTheProgram) {
    timedatecheck& t = open();
    // The steps turn 23:05 into 0:06 without moving the date, so the next day has to be picked as
    // well. The moment saved is then 16 December 00:06:00.
    t.Command1->click();
    t.Command3->click();
    t.Command5->click();
    emit t.MonthView1->clicked(QDate(2026, 12, 16));
    EXPECT_TRUE(ends([&] { t.Command6->click(); }));
    EXPECT_EQ(systemclock_.moments,
              QList<QDateTime>{QDateTime(QDate(2026, 12, 16), QTime(0, 6, 0))});
    EXPECT_EQ(shell_.started, QStringList{"/opt/tillora/dorvane"});
    EXPECT_EQ(shell_.ends, 1);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TimedatecheckTest, SaveWithTheClockAsShownLeavesTheClockAlone) {
    timedatecheck& t = open();
    // Touched and brought back: the same moment.
    t.Command1->click();
    // Back at 23:05 on the same day, the boxes agree with the clock to the minute. Setting it
    // anyway would throw away its 42 seconds.
    t.Command2->click();
    EXPECT_TRUE(ends([&] { t.Command6->click(); }));
    EXPECT_TRUE(systemclock_.moments.isEmpty());
    EXPECT_EQ(shell_.started, QStringList{"/opt/tillora/dorvane"});
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(TimedatecheckTest, ATimeOrDateThatIsNoneIsRefusedAndTheMemberStaysOnTheScreen) {
    struct Case {
        const char* hours;
        const char* minutes;
        const char* date;
        const char* refusal;
    };
    const char* hours = "The hours must be a whole number from 0 to 23, please try again";
    const char* minutes = "The minutes must be a whole number from 0 to 59, please try again";
    // Each case has a single bad box, so the message expected does not depend on the order of the
    // checks.
    const Case cases[] = {
        {"24", "0", "12/15/2026", hours},
        {"-1", "0", "12/15/2026", hours},
        {"ten", "0", "12/15/2026", hours},
        {"", "0", "12/15/2026", hours},
        {"1.5", "0", "12/15/2026", hours},
        {"\u0663", "0", "12/15/2026", hours},  // an Arabic-Indic 3
        {"3\u0663", "0", "12/15/2026", hours},
        {"+3", "0", "12/15/2026", hours},
        {"3\t", "0", "12/15/2026", hours},
        {"9", "\u0665", "12/15/2026", minutes},
        {"9", "5.0", "12/15/2026", minutes},
        {"9", "60", "12/15/2026", minutes},
        {"9", "5x", "12/15/2026", minutes},
        {"9", " ", "12/15/2026", minutes},
        {"9", "5", "2/30/2026", "The date is not a valid date, please choose it again"},
    };
    timedatecheck& t = open();
    // One form serves all the cases because a refusal leaves it open. The count of 1 is per round,
    // so a box left over from an earlier case would fail it.
    for (const Case& k : cases) {
        t.thours->setText(k.hours);
        t.tminutes->setText(k.minutes);
        t.tdate->setText(k.date);
        EXPECT_FALSE(ends([&] { t.Command6->click(); })) << k.hours << ":" << k.minutes;
        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Exclamation);
        EXPECT_EQ(boxes(), QStringList{k.refusal});
    }
    EXPECT_TRUE(systemclock_.moments.isEmpty());
    EXPECT_TRUE(shell_.started.isEmpty());
    EXPECT_TRUE(t.isVisible());
}

TEST_F(TimedatecheckTest, AClockTheSystemRefusesIsReportedAndTheShiftStillEndsInTheTool) {
    systemclock_.refusal = "Access denied";
    timedatecheck& t = open();
    // The step makes the shown time differ from the clock; without it the save would not try to
    // set the clock and no refusal could come.
    t.Command3->click();
    EXPECT_TRUE(ends([&] { t.Command6->click(); }));
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), QStringList{"Important\r=======================\rTillora could not set the "
                                   "Time and Date of this computer:\rAccess denied\rPlease set "
                                   "the Time and Date in the settings of the computer"});
    // A refused attempt is recorded too, so one entry means that it was not repeated.
    EXPECT_EQ(systemclock_.moments.size(), 1);
    EXPECT_EQ(shell_.started, QStringList{"/opt/tillora/dorvane"});

    // A maintenance tool that does not start is told too.
    shell_.startSucceeds = false;
    systemclock_.refusal.clear();
    // Destroying the form makes open() build a new one from the clock, and t must not be used from
    // here on. The new form is saved untouched, so no setting is tried and the one message is
    // about the tool. The program ends all the same.
    forms::destroyAll();
    EXPECT_TRUE(ends([] { open().Command6->click(); }));
    EXPECT_EQ(boxes(), QStringList{"Tillora was unable to complete the task due to the following "
                                   "reason:\rDorvane could not be started"});
}

}  // namespace
}  // namespace tillora
