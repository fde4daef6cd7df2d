#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/unitofwork.h"
#include "common/db/writehooks.h"
#include "support/stopchild.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using db::Database;
using db::DbError;
using db::UnitOfWork;

// The local changes a payment of these tests hands over: the drawer's cash, and a row naming
// the payment, so that a second application would show.
void registerTestChanges() {
    db::registerLocalChange("test.cash", [](Database& local, const QJsonObject& v) {
        local.execute("UPDATE security SET cashindrawer = cashindrawer + ?",
                      {v.value("amount").toDouble()});
    });
    db::registerLocalChange("test.note", [](Database& local, const QJsonObject& v) {
        local.execute("INSERT INTO shiftaddexp (reason, cashadded) VALUES (?, ?)",
                      {v.value("payid").toString(), v.value("amount").toDouble()});
    });
}

// A value carried in a local change comes back as it was given, to be bound the same way.
TEST(CarriedValue, ComesBackOfItsKindAndValue) {
    const QVariant values[] = {QVariant(),
                               QVariant(true),
                               QVariant(false),
                               QVariant(qlonglong(9007199254740993LL)),
                               QVariant(int(-4)),
                               QVariant(100.25),
                               QVariant(5.0),
                               QVariant(QString()),
                               QVariant(QString("Sam's \\HOST\\Tillora")),
                               QVariant(QByteArray("\0\x01z", 3))};
    for (const QVariant& v : values) {
        SCOPED_TRACE(v.toString().toStdString());
        // Through the text the journal keeps.
        const QJsonValue back =
            QJsonDocument::fromJson(
                QJsonDocument(QJsonArray{db::carried(v)}).toJson(QJsonDocument::Compact))
                .array()
                .at(0);
        const QVariant out = db::uncarried(back);
        const bool whole = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong;
        EXPECT_EQ(out.isNull(), v.isNull());
        if (v.isNull()) continue;
        EXPECT_EQ(out.typeId(), whole ? QMetaType::LongLong : v.typeId());
        EXPECT_EQ(out, whole ? QVariant(v.toLongLong()) : v);
    }
    EXPECT_EQ(db::uncarried(db::carried(QVariant(QDate(2026, 12, 15)))).toString(),
              "2026-12-15 00:00:00");
}

// One payment: two shared writes, a counter raised by increment, two local changes, and a
// notice queued for after the commit; its local part applied first when asked.
void pay(Database shared, Database local, const QString& payid, QStringList* shown = nullptr,
         bool localFirst = false) {
    UnitOfWork unit(shared, local, {payid, "bill", "TILL1", "7", "T1"});
    if (localFirst) unit.localFirst();
    shared.execute("INSERT INTO cashdrawerlog (staffname, comment1, stationid) VALUES (?, ?, ?)",
                   {"Zoe", payid, "TILL1"});
    shared.execute("UPDATE setup SET billno = billno + 1");
    unit.changeLocal("test.cash", {{"amount", 12.5}});
    unit.changeLocal("test.note", {{"payid", payid}, {"amount", 12.5}});
    if (shown) unit.afterCommit([shown, payid] { shown->append(payid); });
    unit.commit();
}

QStringList dump(Database db, const QStringList& tables) {
    QStringList rows;
    for (const QString& table : tables) {
        db::Recordset rs = db::Recordset::select(db, "SELECT * FROM " + table + " ORDER BY rowid");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList cells{table};
            for (const QString& field : rs.fieldNames()) cells << rs.value(field).toString();
            rows << cells.join('|');
        }
    }
    return rows;
}

const QStringList kSharedTables{"cashdrawerlog", "setup", "payjournal"};
const QStringList kLocalTables{"security", "shiftaddexp", "payapplied"};

// The figures one payment moves, read back from both databases.
struct Figures {
    int logRows, journalRows, appliedRows, notes;
    double billno, cash;
    bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& f, std::ostream* os) {
    *os << "log " << f.logRows << " journal " << f.journalRows << " applied " << f.appliedRows
        << " notes " << f.notes << " billno " << f.billno << " cash " << f.cash;
}

// Runs with the local and the shared database as two files, and as one (the host).
class UnitOfWorkTest : public test::WorkstationTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        registerTestChanges();
        shared().execute("UPDATE setup SET billno = 100");
        local().execute("UPDATE security SET cashindrawer = 50");
    }
    void TearDown() override {
        db::writehooks::reset();
        test::WorkstationTest::TearDown();
    }
    bool oneFile() const { return GetParam(); }
    Database sharedDb() { return oneFile() ? local() : shared(); }

    Figures figures() {
        Database s = sharedDb();
        Database l = local();
        return {s.scalar("SELECT count(*) FROM cashdrawerlog").toInt(),
                s.scalar("SELECT count(*) FROM payjournal").toInt(),
                l.scalar("SELECT count(*) FROM payapplied").toInt(),
                l.scalar("SELECT count(*) FROM shiftaddexp").toInt(),
                s.scalar("SELECT billno FROM setup").toDouble(),
                l.scalar("SELECT cashindrawer FROM security").toDouble()};
    }
    static Figures plus(Figures f, int payments) {
        f.logRows += payments;
        f.journalRows += payments;
        f.appliedRows += payments;
        f.notes += payments;
        f.billno += payments;
        f.cash += 12.5 * payments;
        return f;
    }
    QStringList everything() {
        return dump(sharedDb(), kSharedTables) + dump(local(), kLocalTables);
    }
};

INSTANTIATE_TEST_SUITE_P(Files, UnitOfWorkTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "OneFile" : "TwoFiles"; });

TEST_P(UnitOfWorkTest, APaymentCommitsOnceOnEachDatabaseAndThenRunsItsQueue) {
    const Figures before = figures();
    QStringList shown;
    test::StatementCounter sharedCommits(sharedDb(), "COMMIT");
    std::unique_ptr<test::StatementCounter> localCommits;
    if (!oneFile()) localCommits = std::make_unique<test::StatementCounter>(local(), "COMMIT");
    {
        UnitOfWork unit(sharedDb(), local(), {"p1", "bill", "TILL1", "7", "T1"});
        EXPECT_TRUE(db::unitOfWorkOpen());
        EXPECT_EQ(UnitOfWork::current(), &unit);
        unit.afterCommit([&] {
            // The queue runs with every unit closed and the local part in place.
            EXPECT_FALSE(db::unitOfWorkOpen());
            EXPECT_EQ(local().scalar("SELECT count(*) FROM payapplied WHERE payid = 'p1'"), 1);
            shown << "first";
        });
        unit.afterCommit([&] { shown << "second"; });
        sharedDb().execute("UPDATE setup SET billno = billno + 1");
        unit.changeLocal("test.cash", {{"amount", 12.5}});
        EXPECT_TRUE(shown.isEmpty());
        unit.commit();
    }
    EXPECT_EQ(shown, QStringList({"first", "second"}));
    EXPECT_EQ(sharedCommits.count(), 1);
    if (localCommits) {
        EXPECT_EQ(localCommits->count(), 1);
    }
    EXPECT_EQ(figures().billno, before.billno + 1);
    EXPECT_EQ(figures().cash, before.cash + 12.5);
    EXPECT_TRUE(UnitOfWork::committed(sharedDb(), "p1"));
    EXPECT_FALSE(UnitOfWork::committed(sharedDb(), "p2"));
    EXPECT_EQ(sharedDb().scalar("SELECT stationid || ' ' || kind || ' ' || billno || ' ' || "
                                "tableid || ' ' || created FROM payjournal"),
              "TILL1 bill 7 T1 2026-12-15 09:30:00");
    EXPECT_FALSE(db::unitOfWorkOpen());
}

TEST_P(UnitOfWorkTest, AUnitLeftWithoutItsCommitLeavesNothingAndDropsItsQueue) {
    const QStringList before = everything();
    QStringList shown;
    try {
        UnitOfWork unit(sharedDb(), local(), {"p1", "bill", "TILL1", "7", "T1"});
        sharedDb().execute("INSERT INTO cashdrawerlog (comment1) VALUES ('p1')");
        unit.changeLocal("test.cash", {{"amount", 12.5}});
        unit.afterCommit([&] { shown << "notice"; });
        throw DbError(db::err::kGeneral, "a step failed");
    } catch (const DbError&) {
    }
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(db::unitOfWorkOpen());
    EXPECT_EQ(UnitOfWork::current(), nullptr);
    // The screen's retry records it once.
    pay(sharedDb(), local(), "p1", &shown);
    EXPECT_EQ(shown, QStringList({"p1"}));
}

TEST_P(UnitOfWorkTest, ASecondCommitOfOneIdIsRefusedWithNothingOfItRecorded) {
    QStringList shown;
    pay(sharedDb(), local(), "p1", &shown);
    const QStringList once = everything();
    try {
        pay(sharedDb(), local(), "p1", &shown);
        ADD_FAILURE() << "the second commit of one id went through";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::err::kDuplicateKey);
    }
    EXPECT_EQ(everything(), once);
    EXPECT_EQ(shown, QStringList({"p1"}));
}

TEST_P(UnitOfWorkTest, CodeInsideAUnitJoinsItAndItsFailureFailsTheWhole) {
    const QStringList before = everything();
    {
        UnitOfWork unit(sharedDb(), local(), {"p1", "bill", "TILL1", "7", "T1"});
        {
            UnitOfWork inner(sharedDb(), local(), {"other", "bill", "TILL1", "7", "T1"});
            EXPECT_TRUE(inner.joined());
            EXPECT_EQ(inner.identity().payid, "p1");
            db::Transaction savepoint(sharedDb());
            EXPECT_TRUE(savepoint.nested());
            sharedDb().execute("INSERT INTO cashdrawerlog (comment1) VALUES ('inner')");
            savepoint.commit();
            inner.changeLocal("test.cash", {{"amount", 1.0}});
            inner.commit();
        }
        EXPECT_TRUE(sharedDb().inTransaction());
        {
            UnitOfWork failing(sharedDb(), local(), {"p1", "bill", "TILL1", "7", "T1"});
            sharedDb().execute("INSERT INTO cashdrawerlog (comment1) VALUES ('failing')");
            // left without its commit, as when its step's error is caught above it
        }
        EXPECT_THROW(unit.commit(), DbError);
    }
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(db::unitOfWorkOpen());
}

// Each write statement of one payment made to fail in turn. Before the shared commit the failure
// leaves nothing and the retry records once; a failure of the local part after it leaves the
// payment recorded, its local part brought on once by the next unit. A unit with its local part
// first writes nothing after its shared commit: whichever write fails, on either database, it
// leaves nothing on both.
TEST_P(UnitOfWorkTest, AFailureAtEveryWriteLeavesNothingOrTheWholePaymentOnce) {
    for (const bool localFirst : {false, true}) {
        SCOPED_TRACE(localFirst ? "local part first" : "local part after the commit");
        db::writehooks::countWrites();
        pay(sharedDb(), local(), localFirst ? "count first" : "count", nullptr, localFirst);
        const int writes = db::writehooks::writesSeen();
        ASSERT_EQ(writes, 6);  // 3 shared (2 + the journal row), 3 local (the mark + 2 changes)
        const int sharedWrites = oneFile() || localFirst ? writes : 3;
        for (int k = 1; k <= writes; ++k) {
            SCOPED_TRACE(k);
            const QString payid = QString(localFirst ? "f%1" : "p%1").arg(k);
            const Figures before = figures();
            const QStringList dumped = everything();
            QStringList shown;
            db::writehooks::failWrite(k);
            const bool threw = [&] {
                try {
                    pay(sharedDb(), local(), payid, &shown, localFirst);
                } catch (const DbError&) {
                    return true;
                }
                return false;
            }();
            if (k <= sharedWrites) {
                EXPECT_TRUE(threw);
                EXPECT_EQ(everything(), dumped);
                EXPECT_TRUE(shown.isEmpty());
                pay(sharedDb(), local(), payid, &shown, localFirst);
            } else {
                // Recorded at the shared commit: the screen shows it, the local part is owed.
                EXPECT_FALSE(threw);
                EXPECT_TRUE(UnitOfWork::committed(sharedDb(), payid));
                EXPECT_EQ(figures().cash, before.cash);
                EXPECT_EQ(figures().billno, before.billno + 1);
                // The next unit brings the owed part on before it begins.
                UnitOfWork next(sharedDb(), local(), {payid + "-next", "bill", "TILL1", "8", "T2"});
                next.rollback();
            }
            EXPECT_EQ(shown, QStringList({payid}));
            EXPECT_EQ(figures(), plus(before, 1));
            EXPECT_EQ(db::rollForward(sharedDb(), local(), "TILL1"), 0);
            EXPECT_EQ(figures(), plus(before, 1));
        }
    }
}

TEST_P(UnitOfWorkTest, AFailureOnANamedTableFailsThatStatement) {
    const QStringList before = everything();
    db::writehooks::failWriteOn("CASHDRAWERLOG");
    EXPECT_THROW(pay(sharedDb(), local(), "p1"), DbError);
    EXPECT_EQ(everything(), before);
    pay(sharedDb(), local(), "p1");
    EXPECT_EQ(figures().logRows, 1);
}

// A failure armed on a table fires on whichever verb writes to it, however the statement is
// spaced or its name quoted, and only once.
TEST_P(UnitOfWorkTest, AFailureOnANamedTableFiresForEveryVerbThatWritesIt) {
    for (const char* sql :
         {"UPDATE security SET cashindrawer = 1", "update\tsecurity set cashindrawer = 2",
          "UPDATE OR ABORT security SET cashindrawer = 3",
          "UPDATE \"security\" SET cashindrawer = 4", "UPDATE [security] SET cashindrawer = 5",
          "INSERT INTO security (cashindrawer) VALUES (6)",
          "INSERT OR REPLACE INTO security (cashindrawer) VALUES (7)",
          "REPLACE INTO security (cashindrawer) VALUES (8)", "DELETE FROM security WHERE 0"}) {
        SCOPED_TRACE(sql);
        const QStringList before = dump(local(), {"security"});
        db::writehooks::failWriteOn("security");
        EXPECT_THROW(local().execute(sql), DbError);
        EXPECT_EQ(dump(local(), {"security"}), before);
        EXPECT_NO_THROW(local().execute(sql));
    }
    db::writehooks::failWriteOn("security");
    EXPECT_NO_THROW(local().execute("UPDATE shiftaddexp SET reason = 'x'"));
}

// The start rolls forward this workstation's payments whose local part is missing, once each,
// and leaves other workstations' alone.
TEST_P(UnitOfWorkTest, TheRollForwardAppliesEachMissingLocalPartOnce) {
    if (oneFile()) GTEST_SKIP() << "one file: the local part commits with the shared one";
    const Figures before = figures();
    db::writehooks::onPoint([](const QString& point) {
        if (point == "after-shared-commit") db::writehooks::failWriteOn("payapplied");
    });
    pay(shared(), local(), "p1");
    pay(shared(), local(), "p2");  // rolls p1 forward first, then its own local part is owed
    db::writehooks::reset();
    shared().execute("INSERT INTO payjournal (payid, stationid, localdelta) VALUES (?, ?, ?)",
                     {"elsewhere", "TILL2", R"([{"kind":"test.cash","values":{"amount":99}}])"});
    EXPECT_EQ(figures().appliedRows, 1);
    EXPECT_EQ(db::rollForward(shared(), local(), "TILL1"), 1);
    EXPECT_EQ(db::rollForward(shared(), local(), "TILL1"), 0);
    Figures after = plus(before, 2);
    after.journalRows += 1;  // the other workstation's row
    EXPECT_EQ(figures(), after);
}

TEST_P(UnitOfWorkTest, ADatabaseMadeBeforeTheJournalGetsItsTables) {
    sharedDb().execute("DROP TABLE payjournal");
    local().execute("DROP TABLE IF EXISTS payapplied");
    EXPECT_THROW(pay(sharedDb(), local(), "p1"), DbError);
    db::ensureJournal(sharedDb(), local());
    db::ensureJournal(sharedDb(), local());
    pay(sharedDb(), local(), "p1");
    EXPECT_TRUE(UnitOfWork::committed(sharedDb(), "p1"));
    EXPECT_EQ(local().scalar("SELECT count(*) FROM payapplied").toInt(), 1);
}

// Inside a unit, the journal forgets this workstation's payments recorded before the moment
// given whose local part this database holds, and the marks of the rows gone go with the unit's
// local part; a row still owed, a later one and another workstation's stay. A stop between the
// unit's two commits leaves marks without rows, which its roll-forward removes, and never a row
// without its mark.
TEST_P(UnitOfWorkTest, PruningForgetsOnlyEarlierPaymentsWhoseLocalPartIsHeld) {
    clock::set(QDateTime(QDate(2026, 12, 14), QTime(22, 0, 0)));
    pay(sharedDb(), local(), "early1");
    pay(sharedDb(), local(), "early2");
    for (const auto& [payid, station, created] :
         {std::tuple{"owed", "TILL1", "2026-12-14 21:00:00"},
          std::tuple{"elsewhere", "TILL2", "2026-12-14 21:00:00"}})
        sharedDb().execute(
            "INSERT INTO payjournal (payid, stationid, created, localdelta) VALUES (?, ?, ?, ?)",
            {payid, station, created, R"([{"kind":"test.cash","values":{"amount":7}}])"});
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 0, 0)));
    pay(sharedDb(), local(), "later");
    local().execute("INSERT INTO payapplied (payid) VALUES ('gone')");  // its row went before
    const auto rows = [&] {
        return QStringList{
            sharedDb()
                .scalar("SELECT group_concat(payid) FROM (SELECT payid FROM payjournal ORDER "
                        "BY payid)")
                .toString(),
            local()
                .scalar("SELECT group_concat(payid) FROM (SELECT payid FROM payapplied ORDER "
                        "BY payid)")
                .toString()};
    };
    const auto prune = [&](const QString& payid, const QString& before) {
        UnitOfWork unit(sharedDb(), local(), {payid, "prune", "TILL1", "", ""});
        const int removed = db::pruneJournal(unit, before);
        unit.commit();
        return removed;
    };
    const Figures before = figures();

    if (!oneFile())
        db::writehooks::onPoint([](const QString& point) {
            if (point == "after-shared-commit") db::writehooks::failWriteOn("payapplied");
        });
    EXPECT_EQ(prune("prune1", "2026-12-15 08:00:00"), 2);
    db::writehooks::reset();
    if (oneFile()) {
        EXPECT_EQ(rows(), (QStringList{"elsewhere,later,owed,prune1", "later,prune1"}));
    } else {
        // Stopped between the two commits: the rows are gone, the marks stay.
        EXPECT_EQ(rows(), (QStringList{"elsewhere,later,owed,prune1", "early1,early2,gone,later"}));
    }
    // The roll-forward brings in the owed payment and what the pruning left owing; the
    // payments forgotten are not brought in again.
    EXPECT_EQ(db::rollForward(sharedDb(), local(), "TILL1"), oneFile() ? 1 : 2);
    EXPECT_EQ(db::rollForward(sharedDb(), local(), "TILL1"), 0);
    EXPECT_EQ(rows(), (QStringList{"elsewhere,later,owed,prune1", "later,owed,prune1"}));
    Figures after = before;
    after.journalRows -= 1;  // early1 and early2 gone, the pruning's own row added
    after.appliedRows -= 1;  // early1, early2, gone; the owed one and the pruning received
    after.cash += 7;
    EXPECT_EQ(figures(), after);

    // Now held, the owed one goes with the next pruning after it; the later one and the
    // prunings' own rows only once the moment is past them.
    EXPECT_EQ(prune("prune2", "2026-12-15 08:00:00"), 1);
    EXPECT_EQ(rows(), (QStringList{"elsewhere,later,prune1,prune2", "later,prune1,prune2"}));
    EXPECT_EQ(prune("prune3", "2026-12-15 09:00:01"), 3);
    EXPECT_EQ(rows(), (QStringList{"elsewhere,prune3", "prune3"}));
    EXPECT_EQ(db::rollForward(sharedDb(), local(), "TILL1"), 0);
    EXPECT_EQ(figures().cash, after.cash);
}

// Run by the kill test in a process of its own: one payment on the files named, killed at the
// named point.
TEST(UnitOfWorkChild, PaysAndDiesAtThePoint) {
    const QString folder = qEnvironmentVariable("TILLORA_KILL_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP() << "run by the kill test";
    registerTestChanges();
    const QString at = qEnvironmentVariable("TILLORA_KILL_POINT");
    db::writehooks::onPoint([at](const QString& point) {
        if (point == at) ::kill(::getpid(), SIGKILL);
    });
    Database local = Database::open(folder + "/product/kel.db");
    Database shared = Database::open(qEnvironmentVariable("TILLORA_KILL_SHARED"));
    if (qEnvironmentVariable("TILLORA_KILL_START") != "no") db::rollForward(shared, local, "TILL1");
    pay(shared, local, qEnvironmentVariable("TILLORA_KILL_PAYID"), nullptr,
        qEnvironmentVariable("TILLORA_KILL_LOCALFIRST") == "yes");
}

// A workstation killed before, between and after the commits, again and again: after its
// restart each payment is recorded whole and once, or not at all.
TEST_P(UnitOfWorkTest, AKilledWorkstationLeavesEachPaymentWholeOrAbsent) {
    const Figures start = figures();
    const QString sharedPath = oneFile() ? productFile("kel.db") : sharedFile("kel.db");
    const QStringList points{"before-commit", "after-shared-commit", "after-local-commit", ""};
    int committed = 0;
    for (int round = 0; round < 5; ++round) {
        for (const QString& point : points) {
            const QString payid = QString("k%1-%2").arg(round).arg(point);
            SCOPED_TRACE(payid.toStdString());
            db::closeAll();  // the child has the files to itself, as another process would
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("TILLORA_KILL_FOLDER", dir_.path());
            env.insert("TILLORA_KILL_SHARED", sharedPath);
            env.insert("TILLORA_KILL_POINT", point);
            env.insert("TILLORA_KILL_PAYID", payid);
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(),
                        {"--gtest_filter=UnitOfWorkChild.PaysAndDiesAtThePoint"});
            ASSERT_TRUE(child.waitForFinished(-1));
            EXPECT_EQ(child.exitStatus(),
                      point.isEmpty() ? QProcess::NormalExit : QProcess::CrashExit);
            // The restart: the engine rolls back a hot journal at the first read, the start
            // rolls forward what the shared database holds.
            db::rollForward(sharedDb(), local(), "TILL1");
            db::rollForward(sharedDb(), local(), "TILL1");
            const bool recorded = UnitOfWork::committed(sharedDb(), payid);
            EXPECT_EQ(recorded, point != "before-commit");
            committed += recorded ? 1 : 0;
            EXPECT_EQ(sharedDb()
                          .scalar("SELECT count(*) FROM cashdrawerlog WHERE comment1 = ?", {payid})
                          .toInt(),
                      recorded ? 1 : 0);
            EXPECT_EQ(local()
                          .scalar("SELECT count(*) FROM shiftaddexp WHERE reason = ?", {payid})
                          .toInt(),
                      recorded ? 1 : 0);
            EXPECT_EQ(figures(), plus(start, committed));
        }
    }
    EXPECT_EQ(committed, 15);
}

// A unit with its local part first, killed before the shared commit, between the commits (its
// local unit still open), after both or not at all: after the restart it stands whole and once,
// or not at all.
TEST_P(UnitOfWorkTest, AKilledUnitWithItsLocalPartFirstStandsWholeOrAbsent) {
    const Figures start = figures();
    const QString sharedPath = oneFile() ? productFile("kel.db") : sharedFile("kel.db");
    int committed = 0;
    for (const QString point : {"before-commit", "after-shared-commit", "after-local-commit", ""}) {
        const QString payid = "first-" + point;
        SCOPED_TRACE(payid.toStdString());
        const bool killed = test::runChild("UnitOfWorkChild.PaysAndDiesAtThePoint",
                                           {{"TILLORA_KILL_FOLDER", dir_.path()},
                                            {"TILLORA_KILL_SHARED", sharedPath},
                                            {"TILLORA_KILL_POINT", point},
                                            {"TILLORA_KILL_PAYID", payid},
                                            {"TILLORA_KILL_LOCALFIRST", "yes"}});
        EXPECT_EQ(killed, !point.isEmpty());
        if (!oneFile() && point == "after-shared-commit")
            EXPECT_EQ(
                local().scalar("SELECT count(*) FROM payapplied WHERE payid = ?", {payid}).toInt(),
                0);
        db::rollForward(sharedDb(), local(), "TILL1");
        const bool recorded = UnitOfWork::committed(sharedDb(), payid);
        EXPECT_EQ(recorded, point != "before-commit");
        committed += recorded ? 1 : 0;
        EXPECT_EQ(figures(), plus(start, committed));
    }
}

// A run that has not rolled forward (its start could not) brings in what an earlier run left
// owing before its first unit records anything of its own.
TEST_P(UnitOfWorkTest, ANewRunBringsInWhatAnEarlierRunOwedBeforeItsFirstUnit) {
    if (oneFile()) GTEST_SKIP() << "one file: the local part commits with the shared one";
    db::writehooks::failWriteOn("payapplied");
    pay(shared(), local(), "owed");
    db::writehooks::reset();
    ASSERT_EQ(local().scalar("SELECT count(*) FROM payapplied").toInt(), 0);
    db::closeAll();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TILLORA_KILL_FOLDER", dir_.path());
    env.insert("TILLORA_KILL_SHARED", sharedFile("kel.db"));
    env.insert("TILLORA_KILL_START", "no");
    env.insert("TILLORA_KILL_PAYID", "next");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=UnitOfWorkChild.PaysAndDiesAtThePoint"});
    ASSERT_TRUE(child.waitForFinished(-1));
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(local()
                  .scalar("SELECT group_concat(payid) FROM (SELECT payid FROM payapplied ORDER "
                          "BY rowid)")
                  .toString(),
              "owed,next");
    EXPECT_EQ(local().scalar("SELECT cashindrawer FROM security").toDouble(), 75);
}

}  // namespace
}  // namespace tillora
