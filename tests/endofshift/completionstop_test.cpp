// Completing the shift stopped at each point of its recording, by a killed process and by a
// refused write, then started again: one Z-read a shift, the shift completed or left as it was.
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "cashpayment.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "common/registry/registry.h"
#include "endofshift/rules/completion.h"
#include "shifttest.h"

namespace tillora {
namespace {

const QString kStoredMoment = "yyyy-MM-dd HH:mm:ss";
const QString kJustAdded =
    "Payments taken at this workstation have just been added to this shift's takings. Please "
    "press CANCEL and finish the shift again, so that the shift's figures include them.";
const QStringList kPoints{"before-commit", "after-shared-commit", "after-local-commit", ""};

// The Z-read of this workstation's shift from its figures as the count reads them: the cash
// and the guests.
endofshift::ZreadRow zreadof(db::Database local, const QDateTime& now) {
    endofshift::ZreadRow row;
    row.ldate = now.date();
    row.timedone = now.time();
    row.staffdone = "Ann";
    row.workstationid = "TILL1";
    row.cashpaid = Money::fromDouble(
        local.scalar("SELECT ifnull(sum(cashpaid), 0) FROM dailytrans").toDouble());
    row.totalguests = local.scalar("SELECT ifnull(sum(guests), 0) FROM dailytrans").toDouble();
    return row;
}

void complete(db::Database local, db::Database shared, const QDateTime& now) {
    endofshift::completeshift(local, shared, zreadof(local, now), now);
}

// Run by the stop tests in a process of its own: the start's roll-forward (unless told not to),
// then a cash payment ("pay <id>") or the completion, killed at the named point. A completion
// refused leaves its reason in "refused.txt" in the test's folder.
TEST(CompletionChild, WorksAndDiesAtThePoint) {
    const QString folder = qEnvironmentVariable("TILLORA_STOP_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP() << "run by the stop tests";
    registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "TILL1");
    clock::set(QDateTime::fromString(qEnvironmentVariable("TILLORA_STOP_MOMENT"), kStoredMoment));
    const QString at = qEnvironmentVariable("TILLORA_STOP_POINT");
    db::writehooks::onPoint([at](const QString& point) {
        if (point == at) ::kill(::getpid(), SIGKILL);
    });
    db::Database local = db::Database::open(folder + "/product/kel.db");
    db::Database shared = db::Database::open(qEnvironmentVariable("TILLORA_STOP_SHARED"));
    if (qEnvironmentVariable("TILLORA_STOP_START") != "no")
        payment::rollforwardpayments(shared, local);
    const QString work = qEnvironmentVariable("TILLORA_STOP_WORK");
    if (work.startsWith("pay ")) {
        test::paycash(shared, local, work.mid(4), work.mid(4), Money::fromCents(5000));
        return;
    }
    try {
        complete(local, shared, clock::now());
    } catch (const db::DbError& e) {
        QFile told(folder + "/refused.txt");
        ASSERT_TRUE(told.open(QIODevice::WriteOnly));
        told.write(e.description().toUtf8());
    }
}

// The fixture shift of this workstation, on two files or on the host's one.
class CompletionStopTest : public test::ShiftTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        test::ShiftTest::SetUp();
        if (oneFile()) local().execute("UPDATE setup SET datalocation = 'c:\\tillora'");
        fixtureShift();
        sharedDb().execute("INSERT INTO active (\"table\", lastserviced) VALUES ('T1', '10:00')");
        sharedDb().execute("INSERT INTO ALLdailytrans (cashpaid, guests) VALUES (1234.5, 42)");
        moment_ = QDateTime(QDate(2026, 12, 15), QTime(23, 50, 0));
    }
    void TearDown() override {
        db::writehooks::reset();
        test::ShiftTest::TearDown();
    }
    bool oneFile() const { return GetParam(); }
    db::Database sharedDb() { return oneFile() ? local() : shared(); }

    struct Ran {
        bool killed = false;
        QString refused;  // why a completion was refused
    };
    // The child's work at the next moment but `earlier` seconds, stopped at `point`.
    Ran run(const QString& work, const QString& point, bool start = true, int earlier = 0) {
        db::closeAll();  // the child has the files to itself, as another run would
        QFile::remove(dir_.path() + "/refused.txt");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TILLORA_STOP_FOLDER", dir_.path());
        env.insert("TILLORA_STOP_SHARED", oneFile() ? productFile("kel.db") : sharedFile("kel.db"));
        env.insert("TILLORA_STOP_MOMENT", moment_.addSecs(-earlier).toString(kStoredMoment));
        env.insert("TILLORA_STOP_POINT", point);
        env.insert("TILLORA_STOP_WORK", work);
        env.insert("TILLORA_STOP_START", start ? "yes" : "no");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=CompletionChild.WorksAndDiesAtThePoint"});
        EXPECT_TRUE(child.waitForFinished(-1));
        Ran ran;
        ran.killed = child.exitStatus() == QProcess::CrashExit;
        if (!ran.killed) EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().data();
        QFile told(dir_.path() + "/refused.txt");
        if (told.open(QIODevice::ReadOnly)) ran.refused = QString::fromUtf8(told.readAll());
        return ran;
    }

    // The next shift of this workstation: its takings (with every workstation's), a tip, an
    // item sold, the cash the drawer should hold and a table's service time.
    void nextshift(double cash) {
        moment_ = moment_.addSecs(3600);
        cash_ = cash;
        local().execute("INSERT INTO dailytrans (cashpaid, guests) VALUES (?, 2)", {cash});
        sharedDb().execute("INSERT INTO ALLdailytrans (cashpaid, guests) VALUES (?, 2)", {cash});
        local().execute("INSERT INTO tips (staff, tvalue) VALUES ('Ann', 1)");
        local().execute("INSERT INTO shiftstocksales (item, qty, sval) VALUES ('Soup', 1, ?)",
                        {cash});
        local().execute("UPDATE security SET cashindrawer = ?", {cash});
        sharedDb().execute("INSERT INTO active (\"table\", lastserviced) VALUES ('T1', '10:00')");
    }

    bool completedhere() {
        return local()
                   .scalar(
                       "SELECT substr(lastzreaddate, 1, 11) || substr(lastzreadtime, 12) FROM "
                       "zreadtimes")
                   .toString() == moment_.toString(kStoredMoment);
    }

    // Everything a completion writes.
    QStringList state() {
        QStringList all;
        for (const char* table : endofshift::kShiftTables)
            all << QString(table) + "=" +
                       local()
                           .scalar(QString("SELECT count(*) FROM ") + db::quoteName(table))
                           .toString();
        all << local().scalar("SELECT cashindrawer FROM security").toString()
            << local().scalar("SELECT lastzreaddate || lastzreadtime FROM zreadtimes").toString()
            << local().scalar("SELECT count(*) FROM valuestocksales").toString()
            << local().scalar("SELECT group_concat(payid) FROM payapplied").toString()
            << sharedDb().scalar("SELECT count(*) FROM active").toString()
            << sharedDb().scalar("SELECT count(*) FROM ALLdailytrans").toString()
            << sharedDb().scalar("SELECT group_concat(payid) FROM payjournal").toString()
            << zreads().join(',');
        return all;
    }
    // The cash of each Z-read, in the order they were recorded.
    QStringList zreads() {
        return sharedDb()
            .scalar(
                "SELECT group_concat(printf('%g', cashpaid)) FROM (SELECT cashpaid FROM zread "
                "ORDER BY rowid)")
            .toString()
            .split(',', Qt::SkipEmptyParts);
    }

    // The shift just ended is completed: its Z-read recorded once, after those of the shifts
    // before it, and this workstation's records of it gone.
    void expectcompleted() {
        completed_ << QString::number(cash_);
        EXPECT_EQ(zreads(), completed_);
        for (const char* table : endofshift::kShiftTables)
            EXPECT_EQ(
                local().scalar(QString("SELECT count(*) FROM ") + db::quoteName(table)).toInt(), 0)
                << table;
        EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 0);
        EXPECT_TRUE(completedhere());
        EXPECT_EQ(local().scalar("SELECT count(*) FROM valuestocksales").toInt(),
                  completed_.size());
        EXPECT_EQ(sharedDb().scalar("SELECT count(*) FROM active").toInt(), 0);
        // The takings of every workstation start again with the host's shift only.
        EXPECT_EQ(sharedDb().scalar("SELECT count(*) FROM ALLdailytrans").toInt() == 0, oneFile());
        EXPECT_EQ(db::rollForward(sharedDb(), local(), "TILL1"), 0);
    }

    QDateTime moment_;
    double cash_ = 1234.5;  // the fixture shift's
    QStringList completed_;
};

INSTANTIATE_TEST_SUITE_P(Files, CompletionStopTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "OneFile" : "TwoFiles"; });

// A workstation killed before, between and after the completion's commits, then started again:
// by its start's roll-forward, or by the member completing the still open shift at once. The
// shift is completed with one Z-read, or (killed before the commit, started again) left as it
// was, to be completed with one.
TEST_P(CompletionStopTest, AKilledCompletionLeavesTheShiftOpenWithoutAZreadOrCompletedWithOne) {
    int round = 0;
    for (const bool again : {false, true}) {
        for (const QString& point : kPoints) {
            SCOPED_TRACE((again ? "completed again, killed at " : "started again, killed at ") +
                         point.toStdString());
            if (round > 0) nextshift(100 + round);
            ++round;
            const QStringList before = state();
            EXPECT_EQ(run("complete", point).killed, !point.isEmpty());
            clock::set(moment_);
            if (again) {
                if (!completedhere()) complete(local(), sharedDb(), moment_);
            } else {
                payment::rollforwardpayments(sharedDb(), local());
                if (point == "before-commit") {
                    EXPECT_EQ(state(), before);
                    complete(local(), sharedDb(), moment_);
                }
            }
            expectcompleted();
        }
    }
}

// A payment whose local part a stop left owing, then the completion killed at each point: the
// completion that follows the start's roll-forward, and one without it (the member's first
// press), which brings the payment in and asks for the count again. The payment counts once,
// in the Z-read of the shift it was taken in, and nothing of it reaches the next shift.
TEST_P(CompletionStopTest, APaymentLeftOwingByAStopCountsOnceInTheZreadOfItsShift) {
    struct Case {
        bool start;
        QString point;
    };
    std::vector<Case> cases;
    for (const QString& point : kPoints) cases.push_back({true, point});
    cases.push_back({false, "after-shared-commit"});
    int round = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE((k.start ? "after the start, killed at " : "without the start, killed at ") +
                     k.point.toStdString());
        if (round > 0) nextshift(100 + round);
        ++round;
        const QString payid = QString("paid%1").arg(round);
        EXPECT_TRUE(run("pay " + payid, "after-shared-commit", true, 600).killed);
        EXPECT_TRUE(db::UnitOfWork::committed(sharedDb(), payid));
        EXPECT_EQ(db::UnitOfWork::applied(local(), payid), oneFile());
        const Ran ran = run("complete", k.point, k.start);
        if (!k.start && !oneFile()) {
            EXPECT_EQ(ran.refused, kJustAdded);
            EXPECT_FALSE(ran.killed);
        } else {
            EXPECT_TRUE(ran.refused.isEmpty()) << ran.refused.toStdString();
        }
        EXPECT_TRUE(db::UnitOfWork::applied(local(), payid));
        clock::set(moment_);
        payment::rollforwardpayments(sharedDb(), local());
        if (!completedhere()) complete(local(), sharedDb(), moment_);
        cash_ += 50;
        expectcompleted();
    }
}

// A completion killed after its shared commit, then a run whose start could not roll forward:
// its first payment brings the completion in before it records anything, so the payment is the
// next shift's first and the completed shift's Z-read stays as recorded.
TEST_P(CompletionStopTest, APaymentAfterAKilledCompletionIsTheNextShiftsFirst) {
    EXPECT_TRUE(run("complete", "after-shared-commit").killed);
    EXPECT_TRUE(run("pay next", "", false, -600).refused.isEmpty());
    EXPECT_EQ(zreads(), QStringList{"1234.5"});
    EXPECT_EQ(local().scalar("SELECT printf('%g/%g', cashpaid, guests) FROM dailytrans").toString(),
              "50/2");
    EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 50);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM tips").toInt(), 0);
    EXPECT_TRUE(completedhere());
}

// Each write of a completion refused in turn, as a full disk or a lost share would: a refusal
// before the shared commit leaves everything as it was, and the member's next press completes
// the shift; one of this workstation's part after it is tried again at once. Either way the
// shift is completed with one Z-read.
TEST_P(CompletionStopTest, ARefusedWriteAtEachStepLeavesNothingOrTheShiftCompletedOnce) {
    bool refusedBefore = false;
    bool refusedAfter = false;
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        if (k > 1) nextshift(100 + k);
        clock::set(moment_);
        const QStringList before = state();
        db::writehooks::countWrites();
        db::writehooks::failWrite(k);
        bool threw = false;
        try {
            complete(local(), sharedDb(), moment_);
        } catch (const db::DbError&) {
            threw = true;
        }
        const bool fired = db::writehooks::writesSeen() >= k;
        db::writehooks::reset();
        if (threw) {
            EXPECT_EQ(state(), before);
            complete(local(), sharedDb(), moment_);
        }
        (threw ? refusedBefore : refusedAfter) |= fired;
        expectcompleted();
        if (!fired) break;
    }
    EXPECT_TRUE(refusedBefore);
    EXPECT_EQ(refusedAfter, !oneFile());
}

}  // namespace
}  // namespace tillora
