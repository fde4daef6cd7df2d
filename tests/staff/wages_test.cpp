// The wages of the time sheet: worked out by hand for pay by the hour and fixed pay, booked by
// the reset into the journal, the profit and loss and the members' hours; the reset refused,
// killed at each point of its unit and raced by another workstation clocking a member in.
#include <signal.h>
#include <unistd.h>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "staff/rules/timeclock.h"
#include "staff/rules/wages.h"
#include "stafftest.h"
#include "support/stopchild.h"

namespace tillora {
namespace {

using staff::SheetReset;
using ResetOutcome = SheetReset::Outcome;

const QDate kSheetDay(2026, 12, 15);

QString said(const SheetReset& r) {
    switch (r.outcome) {
        case ResetOutcome::Done:
            return "booked " + r.total.format("###0.00") + " for " + QString::number(r.periods);
        case ResetOutcome::Empty:
            return "empty";
        case ResetOutcome::ClockedIn:
            return staff::notClockedOut(r.member);
    }
    return {};
}

QString reset(db::Database shared) {
    return said(staff::resetsheet(shared, kSheetDay));
}

// Run by the stop tests in a process of its own: the reset, killed at the named point.
TEST(WagesStopChild, ResetsAndDiesAtThePoint) {
    const QString file = qEnvironmentVariable("TILLORA_WAGES_SHARED");
    if (file.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    const QString at = qEnvironmentVariable("TILLORA_WAGES_POINT");
    db::writehooks::onPoint([at](const QString& point) {
        if (point == at) ::kill(::getpid(), SIGKILL);
    });
    reset(db::Database::open(file));
}

// Run by the stop tests in a process of its own: the cash wages marked, killed at the point.
TEST(CashWagesStopChild, MarksAndDiesAtThePoint) {
    const QString file = qEnvironmentVariable("TILLORA_STOP_SHARED");
    if (file.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    test::dieAtStopPoint();
    EXPECT_EQ(staff::cashwages(db::Database::open(file)), 2);
}

// Kim is paid 20 an hour, Lou a fixed 300 a period; Ghost is on the time sheet but no longer on
// the staff list. The day already has its sales in the profit and loss.
class WagesTest : public test::StaffTest {
  protected:
    void SetUp() override {
        test::StaffTest::SetUp();
        fresh();
    }
    void fresh() {
        for (const char* table : {"stafflist", "timesheet", "wagesjournal", "profitloss"})
            shared().execute(QString("DELETE FROM ") + table);
        member("Kim", 42, "2", 20, "No");
        member("Lou", 43, "1", 300, "Yes");
        shared().execute(
            "INSERT INTO profitloss (ldate, totalsales) VALUES ('2026-12-15 00:00:00', 900)");
        period("Kim", 3.5);
        period("Lou", 8);
        period("Ghost", 5);
        period("Kim", 4.25);
        period("Lou", 2);
        period("Lou", 0.5);
    }
    // A closed period of the time sheet; no hours: still clocked in.
    void period(const QString& name, const QVariant& hours) {
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein, dateout, timeout, hours) "
            "VALUES (0, ?, '12/14/2026', '09:00', ?, ?, ?)",
            {name, hours.isNull() ? "0" : "12/14/2026", hours.isNull() ? "0" : "17:00", hours});
    }
    QString rows(const char* sql) {
        QStringList out;
        for (db::Recordset rs = db::Recordset::select(shared(), sql); !rs.eof(); rs.moveNext()) {
            QStringList fields;
            for (const QString& f : rs.fieldNames()) fields << rs.text(f);
            out << fields.join('|');
        }
        return out.join(" / ");
    }
    QString journal() {
        return rows("SELECT ldate, staffname, staffhours, staffpaid, amountpaid FROM wagesjournal");
    }
    QString hours() { return rows("SELECT staffname, totalhoursworked FROM stafflist"); }
    QString sheet() { return rows("SELECT staffname, hours FROM timesheet"); }
    QString wagespaid() { return rows("SELECT ldate, totalsales, wagespaid FROM profitloss"); }
    QString state() { return journal() + " # " + hours() + " # " + sheet() + " # " + wagespaid(); }
};

TEST_F(WagesTest, TheResetBooksTheWagesWorkedOutByHand) {
    // Kim: 3.5 x 20 + 4.25 x 20 = 70 + 85 = 155 for 7.75 hours. Lou: three periods of the fixed
    // 300 = 900 for 10.5 hours. Ghost earns nothing. The day: 1055.
    EXPECT_EQ(staff::paypass(shared()).total, Money::fromCents(105500));
    EXPECT_EQ(reset(shared()), "booked 1055.00 for 6");
    EXPECT_EQ(journal(),
              "2026-12-15 00:00:00||||1055 / 2026-12-15 00:00:00|Kim|7.75|155| / "
              "2026-12-15 00:00:00|Lou|10.5|900|");
    EXPECT_EQ(hours(), "Kim|47.75 / Lou|50.5");
    EXPECT_EQ(wagespaid(), "2026-12-15 00:00:00|900|1055");
    EXPECT_EQ(sheet(), "");

    // A second reset on the day adds to the same rows: Kim's 2.125 hours pay 42.50 and count
    // 2.13 in the totals; Ann's first period of the day stands as it was worked, 1.005 hours at
    // 10 = 10.05, and counts 1.01 in her total.
    member("Ann", 44, "1", 10, "No");
    period("Kim", 2.125);
    period("Ann", 1.005);
    EXPECT_EQ(reset(shared()), "booked 52.55 for 2");
    EXPECT_EQ(journal(),
              "2026-12-15 00:00:00||||1107.55 / 2026-12-15 00:00:00|Kim|9.88|197.5| / "
              "2026-12-15 00:00:00|Lou|10.5|900| / 2026-12-15 00:00:00|Ann|1.005|10.05|");
    EXPECT_EQ(hours(), "Kim|49.88 / Lou|50.5 / Ann|41.01");
    EXPECT_EQ(wagespaid(), "2026-12-15 00:00:00|900|1107.55");

    // A new day has rows of its own, and a profit and loss row made for it.
    period("Lou", 1);
    EXPECT_EQ(said(staff::resetsheet(shared(), kSheetDay.addDays(1))), "booked 300.00 for 1");
    EXPECT_EQ(rows("SELECT staffname, staffpaid, amountpaid FROM wagesjournal WHERE ldate = "
                   "'2026-12-16 00:00:00'"),
              "||300 / Lou|300|");
    EXPECT_EQ(rows("SELECT totalsales, wagespaid FROM profitloss WHERE ldate = "
                   "'2026-12-16 00:00:00'"),
              "|300");
}

TEST_F(WagesTest, TheWagesRuleByTheHourOrFixed) {
    const struct Case {
        const char* salary;
        double rate, hours;
        qint64 units;
    } cases[] = {
        {"No", 20, 3.5, 700000},  {"No", 12.5, 0.58, 72500},  {"No", 15.75, 1.0 / 3, 52500},
        {"Yes", 300, 8, 3000000}, {"Yes", 300, 0.1, 3000000}, {"no", 20, 2, 200000},
        {"", 20, 2, 200000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(staff::wageOf(c.salary, c.rate, c.hours).units(), c.units)
            << c.salary << " " << c.rate << " x " << c.hours;
}

TEST_F(WagesTest, AnEmptySheetOrAMemberStillClockedInRefusesTheWholeReset) {
    period("Lou", QVariant());  // Lou clocked in again and has not clocked out
    const QString before = state();
    EXPECT_EQ(reset(shared()),
              "Staffmember LOU has not clocked out yet, cannot complete transaction");
    EXPECT_EQ(state(), before);

    shared().execute("DELETE FROM timesheet");
    const QString empty = state();
    EXPECT_EQ(reset(shared()), "empty");
    EXPECT_EQ(state(), empty);
}

TEST_F(WagesTest, TheCashWagesAreMarkedProcessedAndStayInTheDrawerLog) {
    shared().execute("DELETE FROM cashdrawerlog");
    EXPECT_EQ(staff::cashwages(shared()), 0);
    shared().execute(
        "INSERT INTO cashdrawerlog (staffname, comment1, comment2, comment3) VALUES "
        "('Boss', 'Paid Kim Wages in Cash', 'cash', '$50.00'), "
        "('Boss', 'Added Cash', '0', '$20.00'), "
        "('Boss', 'Paid Lou Wages in Cash', 'CASH', '$80.00')");
    EXPECT_EQ(staff::cashwages(shared()), 2);
    EXPECT_EQ(rows("SELECT comment1, comment2 FROM cashdrawerlog"),
              "Paid Kim Wages in Cash|has been proccessed / Added Cash|0 / "
              "Paid Lou Wages in Cash|has been proccessed");
}

// The drawer log with two payments of wages in cash and a cash addition.
void cashWagesLogged(db::Database shared) {
    shared.execute("DELETE FROM cashdrawerlog");
    shared.execute(
        "INSERT INTO cashdrawerlog (staffname, comment1, comment2, comment3) VALUES "
        "('Boss', 'Paid Kim Wages in Cash', 'cash', '$50.00'), "
        "('Boss', 'Added Cash', '0', '$20.00'), "
        "('Boss', 'Paid Lou Wages in Cash', 'CASH', '$80.00')");
}

// The marking killed before its commit, after it, or not at all, then asked for again: both
// payments marked processed once, by the kill's commit or by the second asking.
TEST_F(WagesTest, KilledMarkingTheCashWagesMarksThemWholeOrNotAtAll) {
    const char* log = "SELECT comment1, comment2 FROM cashdrawerlog";
    cashWagesLogged(shared());
    const QString before = rows(log);
    EXPECT_EQ(staff::cashwages(shared()), 2);
    const QString once = rows(log);
    for (const QString point : {"before-commit", "after-shared-commit", ""}) {
        SCOPED_TRACE("killed at " + point.toStdString());
        cashWagesLogged(shared());
        EXPECT_EQ(test::runKilled("CashWagesStopChild.MarksAndDiesAtThePoint", sharedFile("kel.db"),
                                  "cash wages", point),
                  !point.isEmpty());
        const bool marked = point != "before-commit";
        EXPECT_EQ(rows(log), marked ? once : before);
        EXPECT_EQ(staff::cashwages(shared()), marked ? 0 : 2);
        EXPECT_EQ(rows(log), once);
    }
}

// A drawer at another workstation logs Kim's wages paid in cash at the moment the wages are
// marked: logged while the marking holds the drawer log, the payment waits and stays to be
// processed next time; logged first, it is marked with the others. Never lost, never marked
// half.
TEST_F(WagesTest, CashWagesLoggedAtTheMomentOfTheMarkingAreMarkedNowOrNextTime) {
    const auto mark = [](db::Database db) { return QString::number(staff::cashwages(db)); };
    // The drawer's log row in a unit of its own, as a drawer movement writes it.
    const auto logWages = [](db::Database db) {
        db::Transaction unit(db);
        db.execute(
            "INSERT INTO cashdrawerlog (staffname, comment1, comment2, comment3) VALUES "
            "('Boss', 'Paid Kim Wages in Cash', 'cash', '$40.00')");
        db::writehooks::point("before-commit");
        unit.commit();
        return QString("logged");
    };
    const struct Case {
        bool markFirst;
        QStringList said;
        const char* left;  // what stays to be processed
    } cases[] = {
        {true, {"2", "logged"}, "$40.00"},
        {false, {"logged", "3"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markFirst ? "marked first" : "logged first");
        cashWagesLogged(shared());
        const std::function<QString(db::Database)> first =
            c.markFirst ? std::function<QString(db::Database)>(mark) : logWages;
        const std::function<QString(db::Database)> second =
            c.markFirst ? std::function<QString(db::Database)>(logWages) : mark;
        EXPECT_EQ(test::atOnce(sharedFile("kel.db"), first, second), c.said);
        EXPECT_EQ(rows("SELECT comment3 FROM cashdrawerlog WHERE comment2 = 'cash'"), c.left);
        EXPECT_EQ(rows("SELECT count(*) FROM cashdrawerlog WHERE comment2 = 'has been proccessed'"),
                  c.markFirst ? "2" : "3");
    }
}

// The reset killed at each point of its unit, then tried again: killed before its commit it
// booked nothing and the retry books it; killed after, it is booked and the retry finds the
// time sheet empty. Either way the wages are booked once.
TEST_F(WagesTest, AKilledResetBooksWholeOrNothingAndARetryBooksOnce) {
    const QString before = state();
    EXPECT_EQ(reset(shared()), "booked 1055.00 for 6");
    const QString once = state();
    for (const char* point : {"reset-read", "reset-hours-added", "reset-journal-written",
                              "reset-profitloss-written", "before-commit", "after-shared-commit"}) {
        SCOPED_TRACE(point);
        fresh();
        EXPECT_TRUE(test::runChild(
            "WagesStopChild.ResetsAndDiesAtThePoint",
            {{"TILLORA_WAGES_SHARED", sharedFile("kel.db")}, {"TILLORA_WAGES_POINT", point}}));
        const bool committed = QLatin1String(point) == QLatin1String("after-shared-commit");
        EXPECT_EQ(state(), committed ? once : before);
        EXPECT_EQ(reset(shared()), committed ? "empty" : "booked 1055.00 for 6");
        EXPECT_EQ(state(), once);
    }
}

// Two workstations resetting the time sheet at one moment: the second reads the sheet the
// first emptied, and the wages are booked once.
TEST_F(WagesTest, TwoWorkstationsResettingAtOnceBookTheWagesOnce) {
    EXPECT_EQ(reset(shared()), "booked 1055.00 for 6");
    const QString once = state();
    fresh();
    EXPECT_EQ(test::atOnce(sharedFile("kel.db"), reset, reset),
              (QStringList{"booked 1055.00 for 6", "empty"}));
    EXPECT_EQ(state(), once);
}

// A write the database refuses half way (the disk full at the profit and loss, or at the last
// deletion) rolls the whole reset back; the retry books it once.
TEST_F(WagesTest, AFailedWriteBooksNothingAndTheRetryBooksOnce) {
    const QString before = state();
    for (const char* table : {"profitloss", "wagesjournal", "stafflist", "timesheet"}) {
        SCOPED_TRACE(table);
        fresh();
        db::writehooks::failWriteOn(table);
        EXPECT_THROW(staff::resetsheet(shared(), kSheetDay), db::DbError);
        EXPECT_EQ(state(), before);
    }
    EXPECT_EQ(reset(shared()), "booked 1055.00 for 6");
    EXPECT_EQ(hours(), "Kim|47.75 / Lou|50.5");
}

// Another workstation clocks Kim in while the reset holds the time sheet: the clock-in waits,
// then stays on the time sheet as the only period, the wages booked once. Clocked in first, it
// refuses the reset.
TEST_F(WagesTest, AClockInAtAnotherWorkstationDuringTheResetStays) {
    const auto clockKimIn = [](db::Database db) {
        const staff::ClockIn period{42, "Kim", "18:05", "12/15/2026"};
        return staff::clockIn(db, period, staff::NameMatch::Exact).written ? "clocked in"
                                                                           : "refused";
    };
    EXPECT_EQ(test::atOnce(sharedFile("kel.db"), reset, clockKimIn),
              (QStringList{"booked 1055.00 for 6", "clocked in"}));
    EXPECT_EQ(rows("SELECT staffname, timein, dateout, hours FROM timesheet"), "Kim|18:05|0|");
    EXPECT_EQ(journal(),
              "2026-12-15 00:00:00||||1055 / 2026-12-15 00:00:00|Kim|7.75|155| / "
              "2026-12-15 00:00:00|Lou|10.5|900|");

    fresh();
    const QString booked = journal();
    EXPECT_EQ(
        test::atOnce(sharedFile("kel.db"), clockKimIn, reset),
        (QStringList{"clocked in",
                     "Staffmember KIM has not clocked out yet, cannot complete transaction"}));
    EXPECT_EQ(journal(), booked);
    EXPECT_EQ(rows("SELECT count(*) FROM timesheet"), "7");
}

}  // namespace
}  // namespace tillora
