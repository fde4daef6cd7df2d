/*
 * Checks that a database error leaves a single line in a log file, giving its number and, where
 * there is one, the SQL, the engine's message and the field, but no bound value. The tests provoke
 * real errors through the database layer and then read the log back from disk. Logging is a switch
 * for the whole process: the fixture turns it on for its tests and off again afterwards.
 */
#include "common/db/errorlog.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "common/db/recordset.h"
#include "common/paths/paths.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using db::Database;
using db::Recordset;

// A value that must never reach the log.
const QString kSecret = "Zebra-77431";

class ErrorLogTest : public test::ProductFolderTest {
  protected:
    void SetUp() override {
        test::ProductFolderTest::SetUp();
        db::setErrorLogging(true);
        Database::create(path("kel.db"),
                         "CREATE TABLE stafflist (staffname TEXT COLLATE NOCASE, pincode REAL);"
                         "CREATE TABLE pins (pin TEXT UNIQUE)");
    }
    void TearDown() override {
        // A test that stops early can leave this handle open, so it is closed here. The layer's
        // own connections go next through closeAll().
        if (other_) sqlite3_close(other_);
        db::closeAll();
        db::setErrorLogging(false);
    }
    static Database local() { return Database::open("c:\\tillora\\kel"); }
    QStringList lines() const {
        QFile f(db::errorLogFile());
        // No log yet counts as no lines, so counting works before the first error.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Runs `f`, which must fail; the number it failed with.
    static int failing(const std::function<void()>& f) {
        try {
            f();
        } catch (const db::DbError& e) {
            return e.number();
        }
        // An action that succeeds fails the test here, as it would leave no line to check.
        ADD_FAILURE() << "no database error";
        return 0;
    }
    sqlite3* other_ = nullptr;
};

TEST_F(ErrorLogTest, EveryErrorIsLoggedWithItsStatementAndTheEnginesMessageButNoValue) {
    // An empty sql, engine or field means that the line must not have that part at all.
    struct Case {
        const char* what;
        std::function<void()> act;
        int number;
        QString sql, engine, field;
    } cases[] = {
        {"syntax",
         [] {
             // Both values are bound, so the logged SQL shows question marks in their place. The
             // stray word at the end is what makes the statement fail.
             local().execute("INSERT INTO stafflist VALUES (?, ?) garbage", {kSecret, 8605});
         },
         3134, "INSERT INTO stafflist VALUES (?, ?) garbage", "syntax error", ""},
        {"rule of the table",
         [] {
             // The first insert succeeds and logs nothing; the second breaks the unique rule with
             // the same value.
             local().execute("INSERT INTO pins VALUES (?)", {kSecret});
             local().execute("INSERT INTO pins VALUES (?)", {kSecret});
         },
         3022, "INSERT INTO pins VALUES (?)", "UNIQUE constraint failed: pins.pin", ""},
        {"unknown field",
         [] { Recordset::where(local(), "stafflist", "staffname = ?", {kSecret}).value("nosuch"); },
         3265, "SELECT rowid, * FROM \"stafflist\" WHERE staffname = ? ORDER BY rowid", "",
         "nosuch"},
        {"no current record",
         [] { Recordset::where(local(), "stafflist", "staffname = ?", {kSecret}).text("pincode"); },
         3021, "SELECT rowid, * FROM \"stafflist\" WHERE staffname = ? ORDER BY rowid", "", ""},
        {"busy",
         [this] {
             sqlite3_open_v2(path("kel.db").toUtf8(), &other_, SQLITE_OPEN_READWRITE, nullptr);
             // The lock outlasts this action, so the loop below has to close other_ before the
             // next case can use the file.
             sqlite3_exec(other_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
             Database db = local();
             sqlite3_busy_timeout(db.handle(), 20);
             db.execute("UPDATE stafflist SET staffname = ?", {kSecret});
         },
         3260, "UPDATE stafflist SET staffname = ?", "database is locked", ""},
        {"missing file", [] { Database::open("c:\\tillora\\missing"); }, 3024, "", "", ""},
        {"a script",
         [] {
             // The second statement fails because pins already exists. The log must show that
             // statement alone, without the spaces before it or the rest of the script.
             local().executeScript(
                 "CREATE TABLE a (x);\n  CREATE TABLE pins (y);\nCREATE TABLE b (z)");
         },
         3010, "CREATE TABLE pins (y)", "table pins already exists", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = int(lines().size());
        EXPECT_EQ(failing(c.act), c.number);
        const QStringList now = lines();
        // Exactly one more line: the error is neither logged twice on its way up nor broken over
        // several lines.
        ASSERT_EQ(now.size(), before + 1);
        const QString line = now.last();
        EXPECT_TRUE(line.contains(" | " + QString::number(c.number) + " ")) << line.toStdString();
        EXPECT_EQ(line.contains(" | sql: " + c.sql), !c.sql.isEmpty()) << line.toStdString();
        // The SQL comes last in the line, so nothing may follow it.
        if (!c.sql.isEmpty()) EXPECT_TRUE(line.endsWith(" | sql: " + c.sql)) << line.toStdString();
        EXPECT_EQ(line.contains(" | engine: "), !c.engine.isEmpty()) << line.toStdString();
        EXPECT_TRUE(line.contains(c.engine)) << line.toStdString();
        EXPECT_EQ(line.contains(" | field: " + c.field), !c.field.isEmpty()) << line.toStdString();
        EXPECT_FALSE(line.contains(kSecret));
        EXPECT_FALSE(line.contains("8605"));
        if (other_) sqlite3_close(other_);
        other_ = nullptr;
    }
}

TEST_F(ErrorLogTest, TheLogIsTheOwnersOnlyAndIsBegunAgainPastItsLimit) {
    failing([] { Database::open("c:\\tillora\\missing"); });
    struct stat st {};
    ASSERT_EQ(::stat(db::errorLogFile().toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    {
        QFile f(db::errorLogFile());
        ASSERT_TRUE(f.open(QIODevice::Append));
        // 1100 * 1024 is 1126400 bytes, enough to pass the limit. The next error moves the full
        // log to ".1" and starts a new one, which then has one line. The old file is larger than
        // the filler, as it also holds the first error.
        f.write(QByteArray(1100 * 1024, 'x') + '\n');
    }
    failing([] { Database::open("c:\\tillora\\missing"); });
    EXPECT_EQ(lines().size(), 1);
    EXPECT_GT(QFile(db::errorLogFile() + ".1").size(), 1100 * 1024);
}

TEST_F(ErrorLogTest, NothingIsWrittenWhenLoggingIsOffOrThereIsNoProductFolder) {
    db::setErrorLogging(false);
    failing([] { Database::open("c:\\tillora\\missing"); });
    EXPECT_FALSE(QFile::exists(db::errorLogFile()));

    db::setErrorLogging(true);
    // The path names a folder that was never made. The failed open must still throw, and writing
    // its error must not create the folder.
    const QString none = path("not-installed");
    paths::setProductFolder(none);
    failing([] { Database::open("c:\\tillora\\kel"); });
    EXPECT_FALSE(QDir(none).exists());  // the installer goes by the folder's being there
}

}  // namespace
}  // namespace tillora
