// The staff list's changes and the clock-in's period stopped at each point of their unit of
// work by a killed process and tried again, and two workstations doing the same at one moment:
// nothing is half-written, and a member or a period is written once.
#include <signal.h>
#include <unistd.h>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "staff/rules/clockout.h"
#include "staff/rules/staffrecords.h"
#include "staff/rules/timeclock.h"
#include "stafftest.h"
#include "support/stopchild.h"

namespace tillora {
namespace {

using staff::NameMatch;
using staff::StaffChange;
using Outcome = StaffChange::Outcome;

const QDateTime kMoment(QDate(2026, 12, 15), QTime(14, 30, 5));

QString said(const StaffChange& change) {
    switch (change.outcome) {
        case Outcome::Done:
            return "done";
        case Outcome::NameTaken:
            return "name taken";
        case Outcome::PincodeTaken:
            return "pincode taken by " + change.holder;
        case Outcome::Manager:
            return "manager";
        case Outcome::Gone:
            return "gone";
    }
    return {};
}

QString said(const staff::ClockInResult& result) {
    return result.written ? "clocked in" : "open since " + result.open.timein;
}

// Kim clocked in by the pincode at the moment it was keyed, or by a manager who chose her from
// the list at a corrected time.
QString clockKimIn(db::Database shared, bool byManager) {
    const staff::ClockIn period{42, "Kim", byManager ? "08:59" : "09:30", "12/15/2026"};
    return said(staff::clockIn(shared, period, byManager ? NameMatch::Caseless : NameMatch::Exact));
}

// Kim clocked out by her pincode at 09:30, the takings of her shift closed with the period.
QString clockKimOut(db::Database shared) {
    const std::optional<staff::OpenRow> row = staff::firstOpenRow(shared, "Kim");
    if (!row) return "not clocked in";
    const staff::ShiftClose takings = staff::shiftClose(staff::paymentsOfName(shared, "Kim"));
    switch (staff::clockOut(shared, {*row, kMoment.date(), "12/15/2026", "09:30", 0.58, takings})) {
        case staff::ClockOutResult::Done:
            return "clocked out";
        case staff::ClockOutResult::PeriodClosed:
            return "period closed";
        case staff::ClockOutResult::TakingsClosed:
            return "takings closed";
        case staff::ClockOutResult::TakingsChanged:
            return "takings changed";
    }
    return {};
}

// The work a stop test names, on the shared database: a member recorded (Lea, pincode 777), Kim
// changed or deleted, Kim clocked in by her pincode or by the manager.
QString perform(db::Database shared, const QString& work) {
    if (work == "record")
        return said(
            staff::recordMember(shared, {"Lea", "777", "3", "14.5", false}, kMoment.date()));
    if (work == "replace")
        return said(staff::replaceMember(shared, {"Kim", "42", "1", "16", true}, 2));
    if (work == "delete") return said(staff::deleteMember(shared, "Kim", 2, 2, kMoment));
    if (work == "pincode" || work == "manager") return clockKimIn(shared, work == "manager");
    if (work == "clockout") return clockKimOut(shared);
    return "no such work";
}

// Run by the stop tests in a process of its own: the named work on the named file, killed at
// the named point.
TEST(StaffStopChild, WorksAndDiesAtThePoint) {
    const QString file = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (file.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    test::dieAt(qEnvironmentVariable("TILLORA_STOP_POINT"));
    EXPECT_NE(perform(db::Database::open(file), qEnvironmentVariable("TILLORA_STOP_WORK")),
              "no such work");
}

// The manager Boss and the waiter Kim (pincode 42) on the shared staff list.
class StaffStopTest : public test::StaffTest {
  protected:
    void SetUp() override {
        test::StaffTest::SetUp();
        fresh();
    }
    void fresh() {
        for (const char* table :
             {"stafflist", "staffdel", "timesheet", "staffshiftsales", "staffshifthistory"})
            shared().execute(QString("DELETE FROM ") + table);
        member("Boss", 8605, "4", 30, "Yes");
        member("Kim", 42, "2");
    }
    // Kim clocked in since 08:55, with a cash and a card payment taken.
    void shift() {
        fresh();
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein) VALUES (42, 'Kim', "
            "'12/15/2026', '08:55')");
        shared().execute(
            "INSERT INTO staffshiftsales (id, staffname, staffcash, staffcard, cardtips) VALUES "
            "('42', 'Kim', 10, NULL, NULL), ('42', 'Kim', NULL, 25.5, 2)");
    }
    // Everything these units write: the members, the deletion record, the time sheet, the
    // shift takings and their history.
    QString state() {
        QStringList all = stored();
        for (const char* read :
             {"SELECT staffname || '|' || deltime || '|' || delitem FROM staffdel",
              "SELECT staffid || '|' || staffname || '|' || timein || '|' || datein || '|' || "
              "dateout || '|' || timeout FROM timesheet",
              "SELECT 'hours ' || hours FROM timesheet WHERE hours IS NOT NULL",
              "SELECT 'takings ' || staffname || '|' || ifnull(staffcash, '') || '|' || "
              "ifnull(staffcard, '') FROM staffshiftsales",
              "SELECT 'history ' || staffname || '|' || staffdate || '|' || staffsales || '|' || "
              "ifnull(cardtips, '') || '|' || ifnull(cashtips, '') FROM staffshifthistory"})
            for (db::Recordset rs = db::Recordset::select(shared(), read); !rs.eof(); rs.moveNext())
                all << rs.text(rs.fieldNames().value(0));
        return all.join(" / ");
    }

    // The work done by a process of its own, killed at `point` (none: done whole). True when
    // it was killed.
    bool run(const QString& work, const QString& point) {
        return test::runChild("StaffStopChild.WorksAndDiesAtThePoint",
                              {{"TILLORA_STOP_SHARED", sharedFile("kel.db")},
                               {"TILLORA_STOP_WORK", work},
                               {"TILLORA_STOP_POINT", point}});
    }

    // Two workstations at one moment: the first stops just before its commit, holding the
    // shared database's write lock, until the second is kept waiting for that lock.
    QStringList atOnce(const std::function<QString(db::Database)>& first,
                       const std::function<QString(db::Database)>& second) {
        return test::atOnce(sharedFile("kel.db"), first, second);
    }
};

// Each change of the staff list and each clock-in killed at every point of its unit, then
// tried again: killed before its commit it left everything as it was and the retry does it;
// killed after, it is written and the retry adds nothing. Either way it ends written once.
TEST_F(StaffStopTest, AKilledChangeOrClockInIsWrittenWholeOrNotAtAllAndARetryWritesItOnce) {
    const struct Case {
        const char* work;
        QStringList points;   // before the commit
        const char* retried;  // what the retry says after a kill past the commit
    } cases[] = {
        {"record", {"before-commit"}, "name taken"},
        {"replace", {"before-commit"}, "done"},
        {"delete", {"member-deleted", "before-commit"}, "done"},
        {"pincode", {"before-commit"}, "open since 09:30"},
        {"manager", {"before-commit"}, "open since 08:59"},
    };
    for (const Case& c : cases) {
        fresh();
        const QString before = state();
        const QString done = perform(shared(), c.work);
        const QString once = state();
        EXPECT_NE(once, before) << c.work;
        for (const QString& point : c.points + QStringList{"after-shared-commit", ""}) {
            SCOPED_TRACE(std::string(c.work) + " killed at " + point.toStdString());
            fresh();
            EXPECT_EQ(run(c.work, point), !point.isEmpty());
            const bool committed = !c.points.contains(point);
            EXPECT_EQ(state(), committed ? once : before);
            EXPECT_EQ(perform(shared(), c.work), committed ? QString(c.retried) : done);
            EXPECT_EQ(state(), once);
        }
    }
}

// A clock-out killed at every point of its unit, then tried again: killed before its commit,
// Kim is still clocked in with her takings, and the retry clocks her out; killed after, she is
// clocked out with one history row and the retry finds nothing open.
TEST_F(StaffStopTest, AKilledClockOutClosesThePeriodAndTheTakingsWholeOrNotAtAll) {
    shift();
    const QString before = state();
    EXPECT_EQ(perform(shared(), "clockout"), "clocked out");
    const QString once = state();
    EXPECT_TRUE(once.contains("hours 0.58 / history Kim|2026-12-15 00:00:00|10.0|2.0|"))
        << once.toStdString();
    EXPECT_FALSE(once.contains("takings"));
    for (const QString point :
         {"period-closed", "takings-removed", "before-commit", "after-shared-commit", ""}) {
        SCOPED_TRACE("killed at " + point.toStdString());
        shift();
        EXPECT_EQ(run("clockout", point), !point.isEmpty());
        const bool committed = point == "after-shared-commit" || point.isEmpty();
        EXPECT_EQ(state(), committed ? once : before);
        EXPECT_EQ(perform(shared(), "clockout"), committed ? "not clocked in" : "clocked out");
        EXPECT_EQ(state(), once);
    }
}

// Two workstations clocking Kim out at one moment: one closes the period and the takings, the
// other writes nothing.
TEST_F(StaffStopTest, TwoWorkstationsClockingOneMemberOutAtOnceCloseTheShiftOnce) {
    shift();
    EXPECT_EQ(perform(shared(), "clockout"), "clocked out");
    const QString once = state();
    shift();
    EXPECT_EQ(atOnce(clockKimOut, clockKimOut), (QStringList{"clocked out", "period closed"}));
    EXPECT_EQ(state(), once);
}

// A cash tip credited to Kim's first payment at the drawer of another workstation, as the
// drawer's movement does it, at the moment she clocks out with the takings her report read.
// Credited while the clock-out holds the takings, it finds them closed and credits no shift;
// credited first, the clock-out records nothing and the next one closes the tip with the rest.
// The tip is never closed half, nor lost from a shift the clock-out closed.
TEST_F(StaffStopTest, ATipCreditedAtTheMomentOfTheClockOutIsClosedWithTheShiftOrNotAtAll) {
    const auto tip = [](db::Database db) {
        db::Transaction unit(db);
        const int credited = db.execute(
            "UPDATE staffshiftsales SET cashtips = ifnull(cashtips, 0) + 1.5 WHERE rowid = "
            "(SELECT rowid FROM staffshiftsales WHERE id = '42' ORDER BY rowid LIMIT 1)");
        db::writehooks::point("before-commit");
        unit.commit();
        return QString(credited ? "credited" : "no shift");
    };
    shift();
    EXPECT_EQ(perform(shared(), "clockout"), "clocked out");
    const QString once = state();
    const QString untipped = "history Kim|2026-12-15 00:00:00|10.0|2.0|";
    ASSERT_TRUE(once.endsWith(untipped)) << once.toStdString();
    const struct Case {
        bool clockOutFirst;
        QStringList said;
        const char* retried;
        const char* cashtips;  // of the history row
    } cases[] = {
        {true, {"clocked out", "no shift"}, "not clocked in", ""},
        {false, {"credited", "takings changed"}, "clocked out", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockOutFirst ? "clock-out first" : "tip first");
        shift();
        EXPECT_EQ(c.clockOutFirst ? atOnce(clockKimOut, tip) : atOnce(tip, clockKimOut), c.said);
        EXPECT_EQ(perform(shared(), "clockout"), c.retried);
        EXPECT_EQ(state(), once + c.cashtips);
    }
}

// Two workstations clocking Kim in at one moment, by her pincode or by a manager: one period
// between them, the other told of it.
TEST_F(StaffStopTest, TwoWorkstationsClockingOneMemberInAtOnceOpenOnePeriod) {
    const struct Case {
        bool firstByManager, secondByManager;
        const char* period;
        const char* refused;
    } cases[] = {
        {false, false, "42|Kim|09:30|12/15/2026|0|0", "open since 09:30"},
        {true, false, "42|Kim|08:59|12/15/2026|0|0", "open since 08:59"},
        {false, true, "42|Kim|09:30|12/15/2026|0|0", "open since 09:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        fresh();
        const QString members = stored().join(" / ");
        EXPECT_EQ(atOnce([&](db::Database db) { return clockKimIn(db, c.firstByManager); },
                         [&](db::Database db) { return clockKimIn(db, c.secondByManager); }),
                  (QStringList{"clocked in", c.refused}));
        EXPECT_EQ(state(), members + " / " + c.period);
    }
}

// Two workstations recording a new member at one moment with the same pincode, or the same
// name: one member recorded, the other refused with nothing written.
TEST_F(StaffStopTest, TwoWorkstationsRecordingOnePincodeOrNameAtOnceRecordOneMember) {
    const struct Case {
        const char* second;  // the second workstation's member: name and pincode
        const char* pincode;
        const char* refused;
    } cases[] = {
        {"Mo", "0777", "pincode taken by Lea"},
        {"LEA", "778", "name taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        fresh();
        const QString members = stored().join(" / ");
        const auto record = [](const QString& name, const QString& pincode) {
            return [name, pincode](db::Database db) {
                return said(
                    staff::recordMember(db, {name, pincode, "2", "12", false}, kMoment.date()));
            };
        };
        EXPECT_EQ(atOnce(record("Lea", "777"), record(c.second, c.pincode)),
                  (QStringList{"done", c.refused}));
        EXPECT_EQ(state(), members + " / Lea|777|2|12|0|No|2026-12-15 00:00:00");
    }
}

}  // namespace
}  // namespace tillora
