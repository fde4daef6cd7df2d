// The running income screen as a manager opens it over the order screen.
#include "endofshift/runincome.h"
#include "common/clock/clock.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using endofshift::runincome;

// The takings of every workstation so far at 11:30 on 15 December, the host's last Z-read on
// the 14th; this workstation's own database and the host's own shift row hold figures the
// screen must not read.
class RunincomeTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        // The clock is fixed because the wages of members still clocked in run up to the current
        // time.
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(11, 30, 40)));
        screen().show();
        local().execute("INSERT INTO dailytrans (cardpaid, cashpaid, guests) VALUES (999, 9, 9)");
        shared().execute("INSERT INTO dailytrans (cardpaid, cashpaid, guests) VALUES (555, 5, 5)");
        local().execute("INSERT INTO averageperhead (totalspend, peoplevisited) VALUES (9, 1)");
    }
    void takings() {
        db::Database all = shared();
        // Income is card plus cash over all rows: 100 + 50.50 + 20 + 30 = 200.50. With 6 + 4
        // guests that is 20.05 a head.
        all.execute(
            "INSERT INTO ALLdailytrans (cardpaid, cashpaid, guests) VALUES (100, 50.5, 6), (20, "
            "30, 4)");
        all.execute("INSERT INTO zreadtimes (lastzreaddate) VALUES ('2026-12-14 00:00:00')");
        // Only members not on a salary are paid by the hour. The mixed spelling of No checks that
        // letter case makes no difference.
        all.execute(
            "INSERT INTO stafflist (staffname, pincode, salary, ratesalary) VALUES ('Ann', "
            "1111, 'No', 20), ('Bob', 2222, 'Yes', 30), ('Cy', 3333, 'NO', 10)");
        // Ann's open entry counts whole minutes from 9:00 to 11:30, leaving out the seconds on
        // both sides; with them it would fall short of 2.50 hours. The day of the last Z-read
        // itself still counts, so Cy's 3 hours are in and Ann's 8 hours of the day before are out.
        all.execute(
            "INSERT INTO timesheet (staffid, datein, timein, hours) VALUES "
            "(1111, '12/15/2026', '9:00:59 AM', NULL),"  // still in: 2.50 hours
            "(2222, '12/15/2026', '6:00:00 AM', NULL),"  // on a salary
            "(4444, '12/15/2026', '6:00:00 AM', 3),"     // no such member
            "(3333, '12/14/2026', '5:00:00 PM', 3),"     // the day of the last Z-read
            "(1111, '12/13/2026', '5:00:00 PM', 8)");    // before it
    }
    // Showing the screen gathers the figures, so rows must be in place before this call. Once
    // Command1 has closed it, the next call gathers afresh.
    static runincome& open() {
        runincome& r = forms::instance<runincome>();
        r.show();
        return r;
    }
    static QStringList figures(runincome& r) {
        return {r.income->text(),
                r.wages->text(),
                r.profit->text(),
                r.people->text(),
                r.avhead->text(),
                r.overav->text(),
                QString::number(r.totProgress->value()),
                QString::number(r.overProgress->value())};
    }
};

TEST_F(RunincomeTest, TheShiftsFiguresAreGatheredFromTheSharedDatabaseWhileTheOrderScreenWaits) {
    takings();
    shared().execute("INSERT INTO averageperhead (totalspend, peoplevisited) VALUES (1500.456, 1)");
    runincome& r = open();
    EXPECT_EQ(r.window()->windowTitle(), "KEL running Income");
    // 2.50 hours of Ann at 20 and 3 hours of Cy at 10.
    EXPECT_EQ(figures(r),
              (QStringList{"200.50", "80.00", "120.50", "10", "20.05", "1500.46", "20", "100"}));
    // The order screen stays visible but takes no input until Command1 closes this one; if it were
    // not enabled again, the till could not be used.
    EXPECT_FALSE(screen().window()->isEnabled());
    EXPECT_TRUE(screen().isVisible());
    EXPECT_TRUE(boxes().isEmpty());

    r.Command1->click();
    EXPECT_TRUE(screen().window()->isEnabled());
    EXPECT_FALSE(r.isLoaded());
}

TEST_F(RunincomeTest, WithoutGuestsThereIsNoAverageAndTheWagesAreStillCounted) {
    struct Case {
        const char* what;
        const char* sql;
        QStringList shown;
    };
    // The rows pile up from case to case, as nothing is deleted between them, and "SELECT 1"
    // stands for changing nothing. Zero guests must not lead to a division: the averages stay
    // empty and their bars at 0.
    const Case cases[] = {
        {"nothing recorded", "SELECT 1", {"0.00", "0.00", "0.00", "0", "", "", "0", "0"}},
        {"no guest ever",
         "INSERT INTO averageperhead (totalspend, peoplevisited) VALUES (50, 0)",
         {"0.00", "0.00", "0.00", "0", "", "", "0", "0"}},
        {"paid without guests",
         "INSERT INTO ALLdailytrans (cardpaid, cashpaid, guests) VALUES (200, 50.5, 0)",
         {"250.50", "0.00", "250.50", "0", "", "", "0", "0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        shared().execute(k.sql);
        EXPECT_EQ(figures(open()), k.shown);
        forms::instance<runincome>().Command1->click();
    }
    // A member clocked in since 9:00 today, and no guest ever: the wages come all the same.
    shared().execute("DELETE FROM ALLdailytrans");
    shared().execute(
        "INSERT INTO stafflist (staffname, pincode, salary, ratesalary) VALUES ('Ann', 1111, "
        "'no', 20)");
    shared().execute(
        "INSERT INTO timesheet (staffid, datein, timein) VALUES (1111, '12/15/2026', '9:00:00 "
        "AM'), (1111, '12/14/2026', '9:00:00 AM')");
    EXPECT_EQ(figures(open()), (QStringList{"0.00", "50.00", "-50.00", "0", "", "", "0", "0"}));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(RunincomeTest, AFailureStopsTheGatheringWithItsDescriptionAndTheScreenStillOpens) {
    takings();
    // With its table renamed away the wage query fails after income, guests and average have been
    // shown.
    shared().execute("ALTER TABLE timesheet RENAME TO away");
    runincome& r = open();
    // This looks at the dialog before boxes() empties the list, and it is an ASSERT because
    // told[0] needs one entry to exist.
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::None);
    const QStringList told = boxes();
    EXPECT_TRUE(told[0].contains("timesheet")) << told[0].toStdString();
    // The profit stays at 0.00 instead of showing the full 200.50, since the gathering stopped
    // before it was worked out.
    EXPECT_EQ(figures(r), (QStringList{"200.50", "0.00", "0.00", "10", "20.05", "", "20", "0"}));
    EXPECT_FALSE(screen().window()->isEnabled());
    // Closing has to release the order screen after a failed gathering too.
    r.Command1->click();
    EXPECT_TRUE(screen().window()->isEnabled());
}

}  // namespace
}  // namespace tillora
