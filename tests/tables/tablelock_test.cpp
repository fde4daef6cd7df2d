#include "tables/rules/tablelock.h"

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <barrier>
#include <chrono>
#include <thread>
#include <vector>

#include "common/clock/clock.h"
#include "support/filefaults.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {

namespace tables {
// Readable results in failure messages.
void PrintTo(LockResult r, std::ostream* os) {
    static const char* const names[] = {"Taken", "AlreadyMine", "HeldElsewhere", "BadId",
                                        "FileError"};
    *os << names[int(r)];
}
}  // namespace tables

namespace {

using tables::LockResult;

using test::kShare;

class TableLockTest : public test::WorkstationTest {
  protected:
    QString lockFile(const QString& name) const { return sharedFile(name + ".txt"); }
    QByteArray content(const QString& name) const {
        QFile f(lockFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(lockFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Every file under the test's folder, hidden ones included.
    QSet<QString> allFiles() const {
        QSet<QString> files;
        QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) files.insert(it.next());
        return files;
    }
    // Which file stands at the path, and when it was last written.
    std::pair<ino_t, timespec> identity(const QString& name) const {
        struct stat st {};
        ::stat(QFile::encodeName(lockFile(name)).constData(), &st);
        return {st.st_ino, st.st_mtim};
    }
    // The names left in the shared folder (no scratch files may stay behind).
    QStringList sharedNames() const {
        return QDir(sharedFile("")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
};

TEST_F(TableLockTest, FreeTableIsTakenQuotedAndReopenedUnchanged) {
    const auto first = tables::openingCheck(kShare, "T5", "TILL1");
    EXPECT_EQ(first.result, LockResult::Taken);
    EXPECT_EQ(first.holder, "TILL1");
    EXPECT_EQ(content("t5"), "\"TILL1\"\r\n");
    const auto written = identity("t5");

    const auto again = tables::openingCheck(kShare, "T5", "TILL1");
    EXPECT_EQ(again.result, LockResult::AlreadyMine);
    EXPECT_EQ(content("t5"), "\"TILL1\"\r\n");
    const auto now = identity("t5");
    EXPECT_EQ(now.first, written.first);
    EXPECT_EQ(now.second.tv_sec, written.second.tv_sec);
    EXPECT_EQ(now.second.tv_nsec, written.second.tv_nsec);
    EXPECT_EQ(sharedNames(), QStringList({"kel.db", "t5.txt", "training.db"}));
}

struct HeldCase {
    const char* content;
    LockResult result;
    const char* holder;
};

// The case by its file's content, so that the test's name stays the same from run to run.
void PrintTo(const HeldCase& c, std::ostream* os) {
    *os << '"'
        << QString::fromLatin1(c.content).replace("\r", "\\r").replace("\n", "\\n").toStdString()
        << '"';
}

class HeldFileTest : public TableLockTest, public ::testing::WithParamInterface<HeldCase> {};

// A file that exists is read, never changed: both forms, the first field only, and this
// workstation's id in any case and with blanks around it.
TEST_P(HeldFileTest, IsReadAndLeftAsItIs) {
    const HeldCase& c = GetParam();
    write("t7", c.content);
    const auto check = tables::openingCheck(kShare, "T7", "till1");
    EXPECT_EQ(check.result, c.result);
    EXPECT_EQ(check.holder, c.holder);
    EXPECT_EQ(content("t7"), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HeldFileTest,
    ::testing::Values(HeldCase{"\"TILL2\"\r\n", LockResult::HeldElsewhere, "TILL2"},
                      HeldCase{"TILL2\r\n", LockResult::HeldElsewhere, "TILL2"},
                      HeldCase{"  TILL2  ,TILL1\r\n", LockResult::HeldElsewhere, "TILL2"},
                      HeldCase{"\"TILL2, bar\",x\r\n", LockResult::HeldElsewhere, "TILL2, bar"},
                      HeldCase{"TILL2", LockResult::HeldElsewhere, "TILL2"},
                      HeldCase{"TILL2\nTILL1\n", LockResult::HeldElsewhere, "TILL2"},
                      HeldCase{"\"TILL1\"\r\n", LockResult::AlreadyMine, "TILL1"},
                      HeldCase{" Till1 \r\n", LockResult::AlreadyMine, "Till1"},
                      HeldCase{"\" TILL1 \"\r\n", LockResult::AlreadyMine, " TILL1 "}));

using Waits = std::vector<std::chrono::milliseconds>;

class RemnantTest : public TableLockTest, public ::testing::WithParamInterface<const char*> {};

// A file that names nobody can never be released; it is taken over after one wait, not
// refused for ever.
TEST_P(RemnantTest, IsTakenOverAfterOneWait) {
    write("t8", GetParam());
    Waits waits;
    clock::setWait([&](std::chrono::milliseconds span) { waits.push_back(span); });
    const auto check = tables::openingCheck(kShare, "T8", "TILL1");
    EXPECT_EQ(check.result, LockResult::Taken);
    EXPECT_EQ(content("t8"), "\"TILL1\"\r\n");
    EXPECT_EQ(waits, Waits{std::chrono::milliseconds(100)});
    EXPECT_EQ(tables::openingCheck(kShare, "T8", "TILL2").result, LockResult::HeldElsewhere);
    EXPECT_EQ(waits.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, RemnantTest, ::testing::Values("", "\r\n", "\"\"\r\n", "  ,x\r\n"));

// A workstation without hard links on the share may still be writing a file it made: what
// it wrote during the wait is read, and the table stays its own.
TEST_F(TableLockTest, HolderWrittenDuringTheWaitKeepsTheTable) {
    write("t8", "");
    clock::setWait([&](std::chrono::milliseconds) { write("t8", "TILL2\r\n"); });
    const auto check = tables::openingCheck(kShare, "T8", "TILL1");
    EXPECT_EQ(check.result, LockResult::HeldElsewhere);
    EXPECT_EQ(check.holder, "TILL2");
    EXPECT_EQ(content("t8"), "TILL2\r\n");
}

class BadIdTest : public TableLockTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadIdTest, TouchesNoFileAnywhere) {
    const QString id = QString::fromUtf8(GetParam());
    // What "../a" would reach from the shared folder.
    const QString outside = netFolder() + "/HOST/a.txt";
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TILL1\r\n");
    f.close();
    const QSet<QString> before = allFiles();

    EXPECT_EQ(tables::openingCheck(kShare, id, "TILL1").result, LockResult::BadId);
    EXPECT_FALSE(tables::locktable(kShare, id, "TILL1"));
    tables::releaseLockFile(kShare, id, "TILL1");
    EXPECT_FALSE(tables::isValidTableId(id));
    EXPECT_EQ(allFiles(), before);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "TILL1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ids, BadIdTest,
                         ::testing::Values("a/b", "a\\b", "..", "../a", "..\\a", "a/../../a", "",
                                           "   ", "a\tb", "a\nb", "a\x01z", "a\x7f", "C:a"));

TEST_F(TableLockTest, AnUnreachableFolderIsABadId) {
    EXPECT_EQ(tables::openingCheck("\\\\NOHOST\\Tillora", "T1", "TILL1").result, LockResult::BadId);
    EXPECT_EQ(tables::openingCheck("", "T1", "TILL1").result, LockResult::BadId);
    EXPECT_FALSE(tables::locktable("\\\\NOHOST\\Tillora", "T1", "TILL1"));
}

// A lock file that cannot be read or written is no bad id: the file and the system's reason
// are told, and nothing is left behind in the share.
TEST_F(TableLockTest, LockFileThatCannotBeReadOrWrittenIsAFileError) {
    for (const test::FileFault& fault : test::kFileFaults) {
        SCOPED_TRACE(fault.reason);
        tables::LockCheck check{};
        tables::LockWrite written{};
        test::underFault(fault, lockFile("t1"), [&] {
            check = tables::openingCheck(kShare, " T1", "TILL1");
            written = tables::locktable(kShare, "t1 ", "TILL1");
        });

        const QString error = kShare + "\\t1.txt: " + fault.reason;
        EXPECT_EQ(check.result, LockResult::FileError);
        EXPECT_EQ(check.error, error);
        EXPECT_EQ(check.holder, "");
        EXPECT_EQ(written.result, LockResult::FileError);
        EXPECT_EQ(written.error, error);
        EXPECT_EQ(sharedNames(), QStringList({"kel.db", "training.db"}));
    }
    // Once the fault is gone the table is taken as ever.
    EXPECT_EQ(tables::openingCheck(kShare, "T1", "TILL1").result, LockResult::Taken);
}

TEST_F(TableLockTest, IdsThatDifferInCaseOrBlanksAreOneLock) {
    ASSERT_EQ(tables::openingCheck(kShare, "Patio A1", "TILL1").result, LockResult::Taken);
    const auto other = tables::openingCheck(kShare, " patio a1", "TILL2");
    EXPECT_EQ(other.result, LockResult::HeldElsewhere);
    EXPECT_EQ(other.holder, "TILL1");
    EXPECT_EQ(tables::openingCheck(kShare, "PATIO A1 ", "TILL1").result, LockResult::AlreadyMine);
    tables::releaseLockFile(kShare, "patio a1", "TILL1");
    EXPECT_FALSE(QFile::exists(lockFile("patio a1")));
}

TEST_F(TableLockTest, ReleasedTableIsTakenByTheNextWorkstation) {
    ASSERT_EQ(tables::openingCheck(kShare, "T3", "TILL1").result, LockResult::Taken);
    tables::releaseLockFile(kShare, "T3", "TILL2");  // not the holder: stays
    EXPECT_EQ(content("t3"), "\"TILL1\"\r\n");
    tables::releaseLockFile(kShare, "T3", "TILL1");
    EXPECT_FALSE(QFile::exists(lockFile("t3")));
    tables::releaseLockFile(kShare, "T3", "TILL1");  // no file: nothing happens
    EXPECT_EQ(tables::openingCheck(kShare, "T3", "TILL2").result, LockResult::Taken);
    EXPECT_EQ(content("t3"), "\"TILL2\"\r\n");
}

// The release compares as the check does, so a file this workstation may open it may free.
TEST_F(TableLockTest, ReleaseTakesTheHoldersIdInAnyCaseAndBlanks) {
    for (const char* line : {" till1\r\n", "\"Till1 \"\r\n", "TILL1,x\r\n"}) {
        write("t4", line);
        tables::releaseLockFile(kShare, "t4", "TILL1");
        EXPECT_FALSE(QFile::exists(lockFile("t4"))) << line;
    }
}

TEST_F(TableLockTest, LocktableReplacesAnyHolderWithThePlainForm) {
    write("t9", "\"TILL2\"\r\n");
    ASSERT_TRUE(tables::locktable(kShare, "T9", "TILL1"));
    EXPECT_EQ(content("t9"), "TILL1\r\n");
    EXPECT_EQ(tables::openingCheck(kShare, "T9", "TILL1").result, LockResult::AlreadyMine);
    EXPECT_EQ(tables::openingCheck(kShare, "t9", "TILL2").holder, "TILL1");
    ASSERT_TRUE(tables::locktable(kShare, "T10", "TILL1"));  // no file before
    EXPECT_EQ(content("t10"), "TILL1\r\n");
    EXPECT_EQ(sharedNames(), QStringList({"kel.db", "t10.txt", "t9.txt", "training.db"}));
}

TEST_F(TableLockTest, UnlocktableResetsInUseAndFreesOnlyItsOwnFile) {
    shared().execute(
        "INSERT INTO tables (TableId, inuse, inuseid) VALUES ('A1', 1, 'TILL1'), "
        "('A2', 1, 'TILL2')");
    ASSERT_EQ(tables::openingCheck(kShare, "A1", "TILL1").result, LockResult::Taken);
    ASSERT_EQ(tables::openingCheck(kShare, "A2", "TILL2").result, LockResult::Taken);
    ASSERT_EQ(tables::openingCheck(kShare, "A3", "TILL1").result, LockResult::Taken);

    tables::unlocktable(shared(), kShare, "a1", "TILL1");
    tables::unlocktable(shared(), kShare, "A2", "TILL1");
    tables::unlocktable(shared(), kShare, "A3", "TILL1");  // no bill: the file still goes
    EXPECT_FALSE(QFile::exists(lockFile("a1")));
    EXPECT_TRUE(QFile::exists(lockFile("a2")));
    EXPECT_FALSE(QFile::exists(lockFile("a3")));
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(TableId || inuse || inuseid, ' ') FROM "
                          "(SELECT * FROM tables ORDER BY TableId)")
                  .toString(),
              "A100 A200");
}

// Two workstations touch one free table at the same moment: exactly one holds it, and the
// other is refused with the winner's id. Threads share nothing but the folder.
TEST_F(TableLockTest, TwoWorkstationsRacingForAFreeTableOneWins) {
    constexpr int kRounds = 300;
    const QString me[2] = {"TILL1", "TILL2"};
    tables::LockCheck result[2];
    for (int round = 0; round < kRounds; ++round) {
        const QString id = QString("R%1").arg(round);
        std::barrier start(2);
        auto touch = [&](int w) {
            start.arrive_and_wait();
            result[w] = tables::openingCheck(kShare, id, me[w]);
        };
        std::thread a(touch, 0), b(touch, 1);
        a.join();
        b.join();
        const int winner = result[0].result == LockResult::Taken ? 0 : 1;
        ASSERT_EQ(result[winner].result, LockResult::Taken) << round;
        ASSERT_EQ(result[1 - winner].result, LockResult::HeldElsewhere) << round;
        ASSERT_EQ(result[1 - winner].holder, me[winner]) << round;
        ASSERT_EQ(content(id.toLower()), '"' + me[winner].toUtf8() + "\"\r\n") << round;
    }
    EXPECT_EQ(sharedNames().size(), kRounds + 2);  // the locks and the two databases only
}

// Both find the same remnant and both take it over: still exactly one holds the table.
TEST_F(TableLockTest, TwoWorkstationsTakingOverOneRemnantOneWins) {
    constexpr int kRounds = 20;
    const QString me[2] = {"TILL1", "TILL2"};
    tables::LockCheck result[2];
    for (int round = 0; round < kRounds; ++round) {
        const QString id = QString("e%1").arg(round);
        write(id, "");
        std::barrier start(2);
        auto touch = [&](int w) {
            start.arrive_and_wait();
            result[w] = tables::openingCheck(kShare, id, me[w]);
        };
        std::thread a(touch, 0), b(touch, 1);
        a.join();
        b.join();
        const int winner = result[0].result == LockResult::Taken ? 0 : 1;
        ASSERT_EQ(result[winner].result, LockResult::Taken) << round;
        ASSERT_EQ(result[1 - winner].result, LockResult::HeldElsewhere) << round;
        ASSERT_EQ(result[1 - winner].holder, me[winner]) << round;
        ASSERT_EQ(content(id), '"' + me[winner].toUtf8() + "\"\r\n") << round;
    }
    EXPECT_EQ(sharedNames().size(), kRounds + 2);
}

}  // namespace
}  // namespace tillora
