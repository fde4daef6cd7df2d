// The staff list's changes and the clock-in's period stopped at each point of their unit of
// work by a killed process and tried again, and two workstations doing the same at one moment:
// nothing is half-written, and a member or a period is written once.
#include "common/db/recordset.h"
#include "common/db/writehooks.h"
#include "staff/rules/staffrecords.h"
#include "staff/rules/timeclock.h"
#include "stafftest.h"
#include "support/stopping.h"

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
    return "no such work";
}

// Run by the stop tests in a process of its own: the named work on the named file, killed at
// the named point.
TEST(StaffStopChild, WorksAndDiesAtThePoint) {
    const QString file = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (file.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    test::dieAtStopPoint();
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
    void TearDown() override {
        db::writehooks::reset();
        test::StaffTest::TearDown();
    }
    void fresh() {
        for (const char* table : {"stafflist", "staffdel", "timesheet"})
            shared().execute(QString("DELETE FROM ") + table);
        member("Boss", 8605, "4", 30, "Yes");
        member("Kim", 42, "2");
    }
    // Everything these units write: the members, the deletion record, the time sheet.
    QString state() {
        QStringList all = stored();
        for (const char* read :
             {"SELECT staffname || '|' || deltime || '|' || delitem FROM staffdel",
              "SELECT staffid || '|' || staffname || '|' || timein || '|' || datein || '|' || "
              "dateout || '|' || timeout FROM timesheet"})
            for (db::Recordset rs = db::Recordset::select(shared(), read); !rs.eof(); rs.moveNext())
                all << rs.text(rs.fieldNames().value(0));
        return all.join(" / ");
    }

    // The work done by a process of its own, killed at `point` (none: done whole). True when
    // it was killed.
    bool run(const QString& work, const QString& point) {
        return test::runKilled("StaffStopChild.WorksAndDiesAtThePoint", sharedFile("kel.db"), work,
                               point);
    }

    // Two workstations at one moment, each a process of its own with its own connection: the
    // first stops just before its commit, holding the shared database's write lock, until the
    // second is kept waiting for that lock. What each said, first and second.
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
