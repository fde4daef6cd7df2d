/*
 * Runs the repair and compaction window on a real kel.db in a product folder and judges it by the
 * boxes shown, the files left and the programs started. SetUp builds a database with free pages
 * and opens the window; press clicks a button and tells whether the tool ended; boxes then hands
 * over what was shown. Command1 repairs, compacts, replaces the file and restarts the main
 * program, while Command2 only restarts it. Tests that fail before the replacement compare
 * digests, since not one byte may have changed by then.
 */
#include "maintenance/form1.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/db/database.h"
#include "common/dialogs/dialogdouble.h"
#include "common/forms/form.h"
#include "common/shell/shelldouble.h"
#include "maintenance/rules/dbmaint.h"
#include "startup/rules/install.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using dialogs::Icon;
using maintenance::Form1;

const QString kRepaired = "Database has been repaired successfully";
const QString kCompacted = "Database has been compacted successfully";
// The leading spaces belong to the text, as the error number stands directly before them. The
// compaction text below has no space after its comma; both are matched to the letter.
const QString kRepairPhase =
    "   Tillora has attempted to repair the database, but was unsuccessful";
const QString kCompactPhase =
    "   Tillora has attempted to compact the database,but was unsuccessful";
const QString kClosing = "If the database causes problems, then contact your Tillora Vendor";

// A file that cannot be opened gives an empty result. Two empty results compare equal, so for a
// missing file an unchanged digest means it is still not there.
QByteArray digest(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A success box: the information icon, OK alone, no title of its own.
void expectInformation(const dialogs::Box& box, const QString& text) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, Icon::Information);
    EXPECT_EQ(box.buttons, dialogs::Buttons::Ok);
    EXPECT_TRUE(box.title.isEmpty());
}

// A failure box: "<description> <number>" run together with the phase's text, then the
// closing line alone on the second line.
void expectFailure(const dialogs::Box& box, const QString& phase, const QString& number = "\\d+") {
    // The number goes in unescaped because it may be a pattern, as the default is; the fixed texts
    // are escaped. With 3045 the first line ends in "3045" and the phase's text, and a lone
    // carriage return parts it from the closing line.
    const QRegularExpression form("^[^\\r\\n]+ " + number + QRegularExpression::escape(phase) +
                                  "\\r" + QRegularExpression::escape(kClosing) + "$");
    EXPECT_TRUE(form.match(box.text).hasMatch()) << box.text.toStdString();
    EXPECT_EQ(box.icon, Icon::Critical);
    EXPECT_EQ(box.buttons, dialogs::Buttons::Ok);
    EXPECT_TRUE(box.title.isEmpty());
}

// Holds what a run needs and cleans up after it. The dialog and shell doubles record boxes and
// program starts, and staffBefore_ keeps the rows that must survive a compaction.
class Form1Test : public test::ProductFolderTest {
  protected:
    void SetUp() override {
        test::ProductFolderTest::SetUp();
        // A dialog no test has planned for becomes a test failure with its text.
        dialogs_.onUnexpected = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
        startup::buildDatabase(kel());
        db::Database local = db::Database::open("c:\\tillora\\kel");
        for (const auto& [name, pin] : {std::pair{"Ann", 11}, {"Bob", 22}, {"Cy", 33}})
            local.execute("INSERT INTO stafflist (staffname, pincode) VALUES (?, ?)", {name, pin});
        // Rows written and deleted again leave free pages for the compaction to drop.
        local.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
            "INSERT INTO stafflist (staffname, salary) SELECT 'filler', hex(zeroblob(400)) FROM n");
        // The 200 rows held 800 characters each, some 160000 in all. Deleting them puts their
        // pages on the free list but does not shorten the file, so the compaction has something to
        // gain.
        local.execute("DELETE FROM stafflist WHERE staffname = 'filler'");
        // Read after the filler is gone and before closeAll, because staff opens the database
        // itself.
        staffBefore_ = staff();
        db::closeAll();  // the main program has ended before the tool starts
        ::chmod(kel().toLocal8Bit().constData(), 0644);  // wider than the tool must leave it
        form().load();
        form().show();
    }
    // The reader is closed first, as it may still hold kel.db in a read transaction. Connections
    // and windows go next, and the folder fixture is torn down last.
    void TearDown() override {
        if (reader_) sqlite3_close_v2(reader_);
        db::closeAll();
        forms::destroyAll();
        test::ProductFolderTest::TearDown();
    }

    static Form1& form() { return forms::instance<Form1>(); }
    QString kel() const { return path("kel.db"); }
    QString newkel() const { return path("newkel.db"); }
    QStringList files() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Presses a button; true when the tool ended.
    static bool press(QPushButton* button) {
        // The end of the program arrives as an exception through click, so it has to be caught
        // here. A normal return means that the window stays open.
        try {
            button->click();
        } catch (const shell::ProgramEnded&) {
            return true;
        }
        return false;
    }

    // Taking the boxes also empties the record, so a second call gives only those shown since the
    // first. Keep the result if it is needed more than once.
    QList<dialogs::Box> boxes() {
        QList<dialogs::Box> out;
        for (const auto& s : dialogs_.take()) out << s.box;
        return out;
    }

    // Gives the rows in rowid order as text such as "Ann:11,Bob:22". Without ifnull a missing
    // pincode would make the whole joined value null, and group_concat would leave that row out
    // unnoticed.
    static QString staff() {
        return db::Database::open("c:\\tillora\\kel")
            .scalar(
                "SELECT group_concat(staffname || ':' || ifnull(pincode, ''), ',') "
                "FROM (SELECT * FROM stafflist ORDER BY rowid)")
            .toString();
    }

    // kel.db is the compacted database: it opens, is sound, has its rows and no free pages.
    void expectCompactedDatabase() {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        EXPECT_EQ(local.scalar("PRAGMA integrity_check").toString(), "ok");
        EXPECT_EQ(local.scalar("PRAGMA freelist_count").toInt(), 0);
        EXPECT_EQ(staff(), staffBefore_);
        db::closeAll();
        struct stat st {};
        ASSERT_EQ(::stat(kel().toLocal8Bit().constData(), &st), 0);
        // SetUp widened the file to 0644, so finding 0600 shows that the run itself set the
        // narrower rights.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }

    dialogs::DialogDouble dialogs_;
    shell::ShellDouble shell_;
    // Owned by the fixture and closed in TearDown; null unless a test holds the file.
    sqlite3* reader_ = nullptr;
    QString staffBefore_;
};

TEST_F(Form1Test, CleanRunRepairsCompactsReplacesAndRestartsTheMainProgram) {
    {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        // Without free pages at the start, finding none at the end would prove nothing. The
        // connection is closed again before the button is pressed.
        ASSERT_GT(local.scalar("PRAGMA freelist_count").toInt(), 0);
        db::closeAll();
    }
    const qint64 sizeBefore = QFileInfo(kel()).size();

    EXPECT_TRUE(press(form().Command1));

    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    expectInformation(shown[0], kRepaired);
    expectInformation(shown[1], kCompacted);
    expectCompactedDatabase();
    EXPECT_LT(QFileInfo(kel()).size(), sizeBefore);
    EXPECT_EQ(files(), QStringList{"kel.db"});  // no compacted copy, no set-aside file
    EXPECT_EQ(shell_.started, QStringList{shell::programPath(shell::Program::Tillora)});
    EXPECT_EQ(shell_.ends, 1);
}

TEST_F(Form1Test, DamagedIndexIsRebuiltAndTheRunGoesThrough) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(kel().toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // The index's stored order no longer matches its definition.
    const int rc = sqlite3_exec(h,
                                "CREATE INDEX staffbyname ON stafflist (staffname);"
                                "PRAGMA writable_schema = ON;"
                                "UPDATE sqlite_schema SET sql = replace(sql, '(staffname)', "
                                "'(staffname DESC)') WHERE name = 'staffbyname';",
                                nullptr, nullptr, nullptr);
    // Closed before the result is checked, because a failed ASSERT leaves the test at once and the
    // handle would stay open.
    sqlite3_close_v2(h);
    ASSERT_EQ(rc, SQLITE_OK);
    // A new connection reads the altered definition from the file. This makes sure the damage is
    // real; on a sound file the test would pass without a rebuild.
    ASSERT_NE(db::Database::open("c:\\tillora\\kel").scalar("PRAGMA integrity_check").toString(),
              "ok");
    db::closeAll();

    EXPECT_TRUE(press(form().Command1));

    const QStringList texts = dialogs_.texts();
    EXPECT_EQ(texts, QStringList({kRepaired, kCompacted}));
    expectCompactedDatabase();
}

TEST_F(Form1Test, CancelRestartsTheMainProgramAndTouchesNoFile) {
    for (const bool starts : {true, false}) {
        SCOPED_TRACE(starts ? "main program starts" : "main program fails to start");
        // Both passes share one window and one shell double, so the starts and ends of the first
        // are cleared before the second.
        shell_.started.clear();
        shell_.ends = 0;
        shell_.startSucceeds = starts;
        const QByteArray bytes = digest(kel());

        EXPECT_TRUE(press(form().Command2));

        const auto shown = boxes();
        if (starts) {
            EXPECT_TRUE(shown.isEmpty());
        } else {  // the error is shown, and the tool ends all the same
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].icon, Icon::Critical);
        }
        EXPECT_EQ(shell_.started, QStringList{shell::programPath(shell::Program::Tillora)});
        EXPECT_EQ(shell_.ends, 1);
        EXPECT_EQ(digest(kel()), bytes);
        EXPECT_EQ(files(), QStringList{"kel.db"});
    }
}

TEST_F(Form1Test, LeftOverCopyFailsTheCompactionIsDeletedAndTheNextPressGetsThrough) {
    QFile left(newkel());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("an earlier attempt");
    left.close();
    const QByteArray bytes = digest(kel());

    // The compaction trips over the file already standing under the copy's name. Its clean-up
    // removes that file, which is why the same button succeeds further down with no help from the
    // test.
    EXPECT_FALSE(press(form().Command1));

    auto shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    expectInformation(shown[0], kRepaired);
    expectFailure(shown[1], kCompactPhase);
    EXPECT_EQ(files(), QStringList{"kel.db"});
    EXPECT_EQ(digest(kel()), bytes);
    EXPECT_TRUE(shell_.started.isEmpty());
    EXPECT_EQ(shell_.ends, 0);
    EXPECT_TRUE(form().isVisible());

    EXPECT_TRUE(press(form().Command1));

    shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    expectInformation(shown[0], kRepaired);
    expectInformation(shown[1], kCompacted);
    expectCompactedDatabase();
    EXPECT_EQ(files(), QStringList{"kel.db"});
    EXPECT_EQ(shell_.started.size(), 1);
    EXPECT_EQ(shell_.ends, 1);
}

// The start is the last step, so by then the database is already replaced and compacted. The box
// still carries the compaction's text, and the window stays open.
TEST_F(Form1Test, MainProgramFailingToStartIsACompactionFailureAfterTheReplacement) {
    shell_.startSucceeds = false;

    EXPECT_FALSE(press(form().Command1));

    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 3);
    expectInformation(shown[0], kRepaired);
    expectInformation(shown[1], kCompacted);
    expectFailure(shown[2], kCompactPhase);
    expectCompactedDatabase();
    EXPECT_EQ(files(), QStringList{"kel.db"});
    // The double records the attempt even though it failed; no end of the program follows it.
    EXPECT_EQ(shell_.started.size(), 1);
    EXPECT_EQ(shell_.ends, 0);
    EXPECT_TRUE(form().isVisible());
}

// The replacement's own failures cannot be brought about through the window; the original
// must be back in place after each.
TEST_F(Form1Test, FailedReplacementPutsTheOriginalBack) {
    // The first pass offers a copy of 4096 letters, which is no database; the second offers none
    // at all. Both must throw and leave the original in place byte for byte.
    for (const bool copyExists : {true, false}) {
        SCOPED_TRACE(copyExists ? "copy does not open" : "no copy");
        if (copyExists) {
            QFile copy(newkel());
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(QByteArray(4096, 'x'));
        }
        const QByteArray bytes = digest(kel());

        EXPECT_THROW(maintenance::replaceDatabase(kel(), newkel()), db::DbError);

        EXPECT_EQ(digest(kel()), bytes);
        // Whether the unusable copy is still there does not matter, so it is taken off the list;
        // any other extra file fails the check. It is removed below so that the second pass starts
        // without one.
        QStringList left = files();
        left.removeAll("newkel.db");
        EXPECT_EQ(left, QStringList{"kel.db"});
        QFile::remove(newkel());
    }
}

// Another user reading the file: a read transaction holds it until it ends.
sqlite3* holdForReading(const QString& file) {
    // BEGIN alone takes no lock in SQLite; the SELECT does, and with no COMMIT it stays until the
    // connection is closed. The caller owns the handle and puts it in reader_ for TearDown to
    // close.
    sqlite3* reader = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr);
    if (sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM stafflist;", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        ADD_FAILURE() << "could not hold " << file.toStdString();
    return reader;
}

TEST_F(Form1Test, FileTakenWhileTheRepairBoxIsUpFailsTheCompactionAndKeepsTheFile) {
    // The callback runs while the box is up, after the repair and before the compaction. Holding
    // the file any earlier would make the repair fail instead, as the Locked case below shows.
    dialogs_.whileShown([this](const dialogs::DialogDouble::Shown& s) {
        if (s.box.text == kRepaired) reader_ = holdForReading(kel());
    });
    const QByteArray bytes = digest(kel());

    EXPECT_FALSE(press(form().Command1));

    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 2);
    expectInformation(shown[0], kRepaired);
    expectFailure(shown[1], kCompactPhase);
    EXPECT_EQ(files(), QStringList{"kel.db"});
    EXPECT_EQ(digest(kel()), bytes);
    EXPECT_TRUE(shell_.started.isEmpty());
    EXPECT_TRUE(form().isVisible());
}

struct Unusable {
    // Picks the branch in the test and also becomes the end of the test's name, so it must be
    // unique and made of characters allowed in a C++ name.
    const char* name;
    const char* number;  // the error number the box gives
};

class RepairFailureTest : public Form1Test, public ::testing::WithParamInterface<Unusable> {};

TEST_P(RepairFailureTest, ShowsTheRepairFailureAndTouchesNothing) {
    const QString name = GetParam().name;
    if (name == "Locked") {
        reader_ = holdForReading(kel());
    } else if (name == "Damaged") {
        QFile f(kel());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray garbage(8192, '\0');
        // The bytes begin 11, 48, 85, which is not how an SQLite file starts, and they are the
        // same in every run.
        for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 37 + 11) % 251);
        f.write(garbage);
    } else if (name == "Missing") {
        ASSERT_TRUE(QFile::remove(kel()));
    } else if (name == "Empty") {
        QFile f(kel());
        // Opening with Truncate is enough to leave zero bytes. SQLite accepts such a file as a
        // new, empty database, so opening it without an error cannot be the tool's only test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    } else if (name == "WithoutTheSchema") {
        ASSERT_TRUE(QFile::remove(kel()));
        // A sound SQLite file with the wrong tables: an integrity check alone would pass it.
        db::Database::create(kel(), "CREATE TABLE other (x); INSERT INTO other VALUES (1)");
        db::closeAll();
    }
    // Taken after the damage is done, since the tool must keep the file in just this state. In the
    // Missing case the list is empty and has to stay so: no new database may be made.
    const QStringList before = files();
    const QByteArray bytes = digest(kel());

    EXPECT_FALSE(press(form().Command1));

    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    expectFailure(shown[0], kRepairPhase, GetParam().number);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(digest(kel()), bytes);
    EXPECT_TRUE(shell_.started.isEmpty());
    EXPECT_EQ(shell_.ends, 0);
    EXPECT_TRUE(form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, RepairFailureTest,
                         ::testing::Values(Unusable{"Locked", "3045"}, Unusable{"Damaged", "3343"},
                                           Unusable{"Missing", "3024"}, Unusable{"Empty", "3343"},
                                           Unusable{"WithoutTheSchema", "3343"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tillora

namespace tillora {
namespace {

// As in the Missing case there is no kel.db, but here the set-aside file still holds the original.
// The tool puts it back first and then goes through a normal run, after which neither the
// set-aside file nor a copy remains.
TEST_F(Form1Test, ASwapCutShortIsPutRightBeforeTheNextRun) {
    // The tool stopped after setting the database aside and before moving the copy in.
    ASSERT_TRUE(QFile::rename(kel(), maintenance::setAsideFile(kel())));

    EXPECT_TRUE(press(form().Command1));

    EXPECT_EQ(dialogs_.texts(), QStringList({kRepaired, kCompacted}));
    dialogs_.take();
    expectCompactedDatabase();
    EXPECT_EQ(files(), QStringList{"kel.db"});
}

}  // namespace
}  // namespace tillora
