/*
 * Runs the database layer against real SQLite files: connections, record sets, forward sets,
 * transactions, locks, stored dates and error numbers. The fixtures create kel.db on disk through
 * path(), and the tests open it by its product-folder name, so both must lead to one file.
 * Connections are shared and outlast the Database values that refer to them, which is why the
 * fixtures end with closeAll(). Failures are checked by the number a DbError carries. Where
 * another workstation is needed, a plain sqlite3 handle on the same file plays it, apart from the
 * layer's own connection.
 */
#include <sqlite3.h>

#include <QFile>

#include "common/db/connection.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using db::Database;
using db::DbError;
using db::Recordset;

// The three rows are chosen to tell cases apart: insertion order (Zoe, adam, Mia) differs from
// name order, adam is in lower case to show the NOCASE collation, and Mia has a NULL access code.
// Many tests below count on these names, pin codes and codes, so a change here shifts their
// expected values.
class DbTest : public test::ProductFolderTest {
  protected:
    void SetUp() override {
        test::ProductFolderTest::SetUp();
        Database::create(path("kel.db"),
                         "CREATE TABLE stafflist (staffname TEXT COLLATE NOCASE, pincode REAL, "
                         "accesscode TEXT COLLATE NOCASE);"
                         "INSERT INTO stafflist VALUES ('Zoe', 1111, '4');"
                         "INSERT INTO stafflist VALUES ('adam', 2222, '1');"
                         "INSERT INTO stafflist VALUES ('Mia', 3333, NULL);");
    }
    void TearDown() override { db::closeAll(); }
    // The name has no extension; opening it must find kel.db.
    Database local() { return Database::open("c:\\tillora\\kel"); }
};

// Returns the number of the DbError that f throws, or 0 when f ends normally, so comparing with a
// number also proves that something was thrown. An exception of another type passes through and
// fails the test.
int expectError(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(DbTest, OpeningNeverCreatesAFile) {
    // A missing file, an empty name and a path without a drive all give the same number. SQLite by
    // default creates a file it can't find, so the disk is checked afterwards, with and without
    // the extension.
    EXPECT_EQ(expectError([] { Database::open("c:\\tillora\\missing"); }), 3024);
    EXPECT_EQ(expectError([] { Database::open(""); }), 3024);
    EXPECT_EQ(expectError([] { Database::open("\\kel"); }), 3024);
    EXPECT_FALSE(QFile::exists(path("missing.db")));
    EXPECT_FALSE(QFile::exists(path("missing")));
}

TEST_F(DbTest, DamagedFileIs3343) {
    QFile f(path("bad.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' lack the SQLite file header. SQLite itself notices that only when it first
    // reads the file, so open() has to read something for the error to appear here and not at a
    // later query.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(expectError([] { Database::open("c:\\tillora\\bad"); }), 3343);
}

TEST_F(DbTest, OneConnectionPerFileWhateverTheName) {
    Database a = local();
    // Drive case, slash direction, a doubled slash and the written extension all differ from
    // local(), yet the name must come down to the same file.
    Database b = Database::open("C:/Tillora//kel.db");
    EXPECT_TRUE(a.sameFileAs(b));
    // The transaction is begun through a but seen through b, which holds only if both use one
    // connection. A second connection would have its own transaction state and could lock out the
    // first.
    db::Transaction t(a);
    EXPECT_TRUE(b.inTransaction());
    EXPECT_TRUE(db::unitOfWorkOpen());
}

TEST_F(DbTest, AReplacedOrRemovedFileIsNotServedFromAnOldConnection) {
    // The returned value is dropped at once, but the connection stays open behind it. The next
    // open must therefore look at the disk again and not simply hand back what it has.
    local();
    QFile::remove(path("kel.db"));
    EXPECT_EQ(expectError([this] { local(); }), 3024);
    // The new file has a different schema, so reading setup would fail if the old connection,
    // still holding the removed file, were used.
    Database::create(path("kel.db"), "CREATE TABLE setup (datalocation TEXT);");
    EXPECT_EQ(Recordset::table(local(), "setup").recordCount(), 0);
}

TEST_F(DbTest, TableOrderWalkAndFieldAccess) {
    Recordset rs = Recordset::table(local(), "stafflist");
    ASSERT_EQ(rs.recordCount(), 3);
    QStringList names;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) names << rs.text("StaffName");
    // Without an order asked for, rows come in rowid order, here the order of insertion, and not
    // sorted by name.
    EXPECT_EQ(names, QStringList({"Zoe", "adam", "Mia"}));
    // The walk ended past the last row, so there is no current record and even a field that exists
    // can't be read.
    EXPECT_EQ(expectError([&] { rs.value("staffname"); }), 3021);
    rs.moveLast();
    EXPECT_TRUE(rs.isNull("accesscode"));
    // On Mia's row the code is NULL: text() gives an empty string and number() gives 0, so
    // isNull() alone tells NULL from those values.
    EXPECT_EQ(rs.text("accesscode"), "");
    EXPECT_EQ(rs.number("accesscode"), 0.0);
    EXPECT_EQ(expectError([&] { rs.value("nosuchfield"); }), 3265);
    EXPECT_EQ(rs.number("pincode"), 3333.0);
    // The column is REAL, but a whole number is turned into text without a decimal part. SQLite's
    // own conversion would give "3333.0", as a later test shows.
    EXPECT_EQ(rs.text("pincode"), "3333");
}

TEST_F(DbTest, EmptySetHasFieldsButNoCurrentRecord) {
    // No row has pin code 9. The field names come from the statement and not from a row, so they
    // are known even for an empty set.
    Recordset rs = Recordset::where(local(), "stafflist", "pincode = ?", {9});
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.hasField("accesscode"));
    EXPECT_EQ(expectError([&] { rs.edit(); }), 3021);
}

TEST_F(DbTest, FindsCompareTextWithoutCase) {
    Recordset rs = Recordset::table(local(), "stafflist");
    EXPECT_TRUE(rs.findFirst("staffname", "ADAM"));
    EXPECT_EQ(rs.number("pincode"), 2222.0);
    EXPECT_FALSE(rs.findFirst("staffname", "nobody"));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(rs.text("staffname"), "adam");  // the current record did not move
    auto hasCode = [](const Recordset& r) { return !r.isNull("accesscode"); };
    // Mia has no code, so the last match is adam at row 1. findNext then starts after adam, meets
    // only Mia and fails.
    EXPECT_TRUE(rs.findLast(hasCode));
    EXPECT_EQ(rs.text("staffname"), "adam");
    EXPECT_FALSE(rs.findNext(hasCode));
    // The text "1111" matches the stored number 1111.0, as the comparison with a numeric value is
    // made by number.
    EXPECT_TRUE(rs.findFirst("pincode", "1111"));
}

TEST_F(DbTest, TheFirstMatchIsReadAloneAndWrittenBackByRowid) {
    const struct {
        const char* what;
        const char* where;
        QVariantList params;
        const char* orderBy;
        const char* found;  // nullptr: no row matches
    } cases[] = {
        {"in table order", "pincode > ?", {1000}, "", "Zoe"},
        {"in the order asked", "pincode > ?", {1000}, "staffname", "adam"},
        {"later in the table", "pincode > ?", {3000}, "", "Mia"},
        {"no row", "pincode > ?", {9000}, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With "pincode > 1000" all three rows match, so the order decides: the table order gives
        // Zoe, while staffname gives adam, because NOCASE sorts a before M and Z. With 3000 only
        // the third row matches, which shows that the search doesn't stop at the first row of the
        // table.
        const Recordset rs = Recordset::first(local(), "stafflist", c.where, c.params, c.orderBy);
        if (!c.found) {
            EXPECT_TRUE(rs.isEmpty());
            continue;
        }
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.text("staffname"), c.found);
    }
    // "MIA" finds Mia through the column's collation. The set holds one row only, so the full read
    // that follows proves that the update reached that row and left Zoe and adam as they were.
    Recordset mia = Recordset::first(local(), "stafflist", "staffname = ?", {"MIA"});
    mia.edit();
    mia.setValue("accesscode", "3");
    mia.update();
    QStringList codes;
    for (Recordset all = Recordset::table(local(), "stafflist"); !all.eof(); all.moveNext())
        codes << all.text("staffname") + "=" + all.text("accesscode");
    EXPECT_EQ(codes, QStringList({"Zoe=4", "adam=1", "Mia=3"}));
}

TEST_F(DbTest, EditAddAndRemoveWriteBackByRowid) {
    {
        Recordset rs = Recordset::where(local(), "stafflist", "staffname = ?", {"mia"});
        rs.edit();
        rs.setValue("accesscode", "2");
        rs.update();
        EXPECT_EQ(rs.text("accesscode"), "2");
        rs.addNew();
        // The quote and the SQL comment marks must be stored as plain text; if the value were
        // pasted into the statement, it would end the string early.
        rs.setValue("staffname", "Lee' OR 1=1 --");
        rs.update();
        // The new row joins the set although it doesn't match the condition the set was opened
        // with, and the current record goes back to Mia after the update.
        EXPECT_EQ(rs.recordCount(), 2);
        EXPECT_EQ(rs.text("staffname"), "Mia");
    }
    Recordset all = Recordset::table(local(), "stafflist");
    ASSERT_EQ(all.recordCount(), 4);
    all.moveLast();
    EXPECT_EQ(all.text("staffname"), "Lee' OR 1=1 --");
    // Deleting while walking: the next move reaches the row after the deleted one.
    QStringList kept;
    // Zoe is kept; adam is removed and moveNext() lands on Mia; Mia is removed and moveNext()
    // lands on Lee. If a removal moved on by itself, the next move would skip Mia and she would
    // end up in neither outcome.
    for (all.moveFirst(); !all.eof(); all.moveNext()) {
        if (all.text("staffname") == "adam" || all.text("staffname") == "Mia")
            all.remove();
        else
            kept << all.text("staffname");
    }
    EXPECT_EQ(kept, QStringList({"Zoe", "Lee' OR 1=1 --"}));
    EXPECT_EQ(local().scalar("SELECT count(*) FROM stafflist").toInt(), 2);
}

TEST_F(DbTest, ASetOfNamedFieldsReadsAndWritesOnlyThose) {
    Recordset rs = Recordset::table(local(), "stafflist", {"staffname", "accesscode"});
    EXPECT_EQ(rs.fieldNames(), QStringList({"staffname", "accesscode"}));
    ASSERT_EQ(rs.recordCount(), 3);
    // pincode exists in the table but wasn't named for this set, so it is an unknown field here.
    EXPECT_EQ(expectError([&] { rs.number("pincode"); }), 3265);
    rs.moveLast();
    rs.edit();
    rs.setValue("accesscode", "5");
    rs.update();
    rs.addNew();
    rs.setValue("staffname", "Lee");
    rs.update();
    ASSERT_EQ(rs.recordCount(), 4);
    rs.moveLast();
    EXPECT_EQ(rs.text("staffname"), "Lee");
    EXPECT_TRUE(rs.isNull("accesscode"));
    // The new code '5' followed by the untouched pin code 3333.0 gives "53333.0". Had the update
    // also written the field that was not read, the pin code would be lost, and the concatenation
    // with NULL would be NULL.
    EXPECT_EQ(local().scalar("SELECT accesscode || pincode FROM stafflist WHERE staffname = 'Mia'"),
              "53333.0");
    // The insert names only the fields of the set, so pincode falls to the column's default, NULL.
    EXPECT_TRUE(local().scalar("SELECT pincode FROM stafflist WHERE staffname = 'Lee'").isNull());
}

TEST_F(DbTest, SelectIsReadOnly) {
    Recordset rs =
        Recordset::select(local(), "SELECT staffname FROM stafflist WHERE pincode > ?", {2000});
    EXPECT_EQ(rs.recordCount(), 2);
    // Only adam (2222) and Mia (3333) pass 2000. A set from free SQL can be read but has no edit
    // mode, even when the query names one plain table.
    EXPECT_EQ(expectError([&] { rs.edit(); }), 3073);
}

TEST_F(DbTest, TransactionsRollBackUnlessCommittedAndNestAsSavepoints) {
    Database db = local();
    {
        // The outer unit removes Zoe, leaving 2 rows. The first inner unit removes the rest and is
        // undone, so 2 remain. The second inner unit commits, yet its change belongs to the outer
        // unit and goes when that one ends without a commit: 3 rows again, none with code '3'.
        db::Transaction outer(db);
        db.execute("DELETE FROM stafflist WHERE staffname = 'Zoe'");
        {
            db::Transaction inner(db);
            db.execute("DELETE FROM stafflist");
        }  // the inner unit rolls back alone
        EXPECT_EQ(db.scalar("SELECT count(*) FROM stafflist").toInt(), 2);
        {
            db::Transaction inner(db);
            db.execute("UPDATE stafflist SET accesscode = '3'");
            inner.commit();
            EXPECT_TRUE(db.inTransaction());  // an inner commit never ends the outer unit
        }
    }  // the outer unit was not committed
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM stafflist WHERE accesscode = '3'").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM stafflist").toInt(), 3);
    {
        db::Transaction t(db);
        db.execute("DELETE FROM stafflist WHERE staffname = 'Zoe'");
        t.commit();
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM stafflist").toInt(), 2);
}

TEST_F(DbTest, AnotherWorkstationsWriteLockIsWaitedForThenReportedAsLocked) {
    // A second connection stands for another workstation holding the file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path("kel.db").toUtf8(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Database db = local();
    // The short timeout is set on the shared connection, so the refused write gives up after about
    // 50 ms.
    sqlite3_busy_timeout(db.handle(), 50);
    EXPECT_EQ(expectError([&] { db.execute("UPDATE stafflist SET accesscode = '1'"); }), 3260);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the lock is gone the same statement succeeds on the same connection. The result is the
    // number of rows the update touched: 3, counting adam, whose code was already '1'.
    EXPECT_EQ(db.execute("UPDATE stafflist SET accesscode = '1'"), 3);
}

// The maintenance tool holds the file while it puts its compacted copy in the place of the
// original; a write of this program waits for the lock meanwhile and, once it gets it, meets a
// file that is no longer the database: busy, so that it is tried again, on the new file.
TEST_F(DbTest, AWriteWaitingWhileTheFileIsSwappedIsBusyAndATryAgainReachesTheNewFile) {
    Database db = local();
    ASSERT_EQ(db.scalar("SELECT count(*) FROM stafflist").toInt(), 3);
    // The copy must be made before the lock is taken and before any change, so that it holds the
    // same three rows.
    ASSERT_TRUE(QFile::copy(path("kel.db"), path("newkel.db")));
    // State for the busy handler, which is a plain C callback without captures and reaches it
    // through the void pointer. It must live for as long as the handler may be called.
    struct Tool {
        QString folder;
        sqlite3* h = nullptr;
        bool swapped = false;
    } tool{dir_.path()};
    ASSERT_EQ(sqlite3_open_v2(path("kel.db").toUtf8(), &tool.h, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(tool.h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // SQLite calls this handler on the thread that waits for the lock, so the swap happens in the
    // middle of the write without a second thread or any timing. Setting it replaces the
    // connection's busy timeout.
    sqlite3_busy_handler(
        db.handle(),
        [](void* p, int) {
            auto& t = *static_cast<Tool*>(p);
            // The handler may be called more than once. The swap must run a single time, since the
            // tool's handle is closed at its end and must not be used again.
            if (!t.swapped) {
                // An open connection follows the file and not its name, so db still holds the old
                // database, now named kel.db.replaced. The lock is released only after both
                // renames; released sooner, the write could succeed on the file about to be
                // replaced.
                QFile::rename(t.folder + "/kel.db", t.folder + "/kel.db.replaced");
                QFile::rename(t.folder + "/newkel.db", t.folder + "/kel.db");
                sqlite3_exec(t.h, "ROLLBACK", nullptr, nullptr, nullptr);
                sqlite3_close(t.h);
                t.swapped = true;
            }
            return 1;  // and wait on
        },
        &tool);

    // The lock is free by now, but the write must not be reported as done on the replaced file.
    EXPECT_EQ(expectError([&] { db.execute("UPDATE stafflist SET accesscode = '9'"); }), 3260);
    ASSERT_TRUE(tool.swapped);

    // local() opens the name again and so reaches the new file, where all 3 rows take the code.
    // Going on with db would not prove that.
    EXPECT_EQ(local().execute("UPDATE stafflist SET accesscode = '9'"), 3);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM stafflist WHERE accesscode = '9'").toInt(), 3);
}

// The file taken away under an open connection with nothing put in its place (a share gone):
// the write meets a missing file, not a busy one, and the file put back is written again.
TEST_F(DbTest, AWriteAfterTheFileWasTakenAwayMeetsAMissingFile) {
    Database db = local();
    db::Transaction unit(db);
    ASSERT_EQ(db.scalar("SELECT count(*) FROM stafflist").toInt(), 3);
    ASSERT_TRUE(QFile::rename(path("kel.db"), path("kel.db.gone")));
    // The connection still holds the renamed file and the unit is open, so the write could
    // otherwise seem to succeed on a file nobody finds under its name.
    EXPECT_EQ(expectError([&] { db.execute("UPDATE stafflist SET accesscode = '9'"); }), 3024);
    // The unit is ended by hand before the file comes back, so that the write below isn't part of
    // the failed transaction.
    unit.rollback();
    ASSERT_TRUE(QFile::rename(path("kel.db.gone"), path("kel.db")));
    EXPECT_EQ(local().execute("UPDATE stafflist SET accesscode = '9'"), 3);
}

TEST_F(DbTest, ValuesKeepTheirKindsAndDatesTheStoredForm) {
    Database db = local();
    // Columns without a type have no affinity, so SQLite keeps the kind of each value as it was
    // bound.
    db.execute("CREATE TABLE t (a, b, c, d, e)");
    db.execute("INSERT INTO t VALUES (?, ?, ?, ?, ?)",
               {QVariant(), QString(""), 0, QDate(2026, 12, 15), QTime(9, 5, 0)});
    Recordset rs = Recordset::table(db, "t");
    // NULL, empty text and zero are three different values. A date is stored with midnight as its
    // time, and a time with 1899-12-30 as its date, so both have the full form of a moment.
    EXPECT_TRUE(rs.isNull("a"));
    EXPECT_FALSE(rs.isNull("b"));
    EXPECT_FALSE(rs.isNull("c"));
    EXPECT_EQ(rs.text("d"), "2026-12-15 00:00:00");
    EXPECT_EQ(rs.text("e"), "1899-12-30 09:05:00");
}

TEST(StoredMomentTest, AStoredTextIsReadBackOnlyInTheStoredForms) {
    // The date may be followed by a space or a T and the time. Widths are fixed, so "2026-03-5"
    // and "9:07:03" fail for want of one character, and the values must name a real day and time,
    // so February 30, month 13 and hour 24 fail. In "2026-+3-05" the month piece is the two
    // characters "+3", which read as the number 3.
    struct Case {
        const char* text;
        const char* moment;  // ISO; "" for no moment
    } cases[] = {
        {"2026-03-05 09:07:03", "2026-03-05T09:07:03"},
        {"2026-03-05", "2026-03-05T00:00:00"},
        {"1899-12-30 23:05:10", "1899-12-30T23:05:10"},
        {"2026-03-05T09:07:03", "2026-03-05T09:07:03"},
        {"2026-02-30", ""},
        {"2026-13-01 00:00:00", ""},
        {"2026-03-05 24:00:00", ""},
        {"0000-01-01", ""},
        {"abcd-03-05", ""},
        {"2026/03/05", ""},
        {"2026-03-5", ""},
        {"2026-03-05 9:07:03", ""},
        {"", ""},
        // A piece that is not plain digits is read as a number is read, as it always was.
        {"2026-+3-05", "2026-03-05T00:00:00"},
    };
    for (const Case& c : cases) {
        const QDateTime at = db::storedMoment(QString::fromLatin1(c.text));
        EXPECT_EQ(at.isValid() ? at.toString(Qt::ISODate) : QString(),
                  QString::fromLatin1(c.moment))
            << c.text;
    }
}

TEST_F(DbTest, CreatedFilesAreTheOwnersOnly) {
    // The mask leaves just the bits of group and others, all of which must be off; the owner's own
    // bits are not checked.
    EXPECT_EQ(QFile::permissions(path("kel.db")) &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

}  // namespace
}  // namespace tillora

namespace tillora {
namespace {

using db::Database;
using db::Recordset;

// The columns of t have no type, so values come back in the kind they were stored. "Name" and
// "Größe" are there for lookups that turn on case and on letters beyond ASCII.
class RecordsetTest : public test::ProductFolderTest {
  protected:
    void SetUp() override {
        test::ProductFolderTest::SetUp();
        Database::create(path("kel.db"), "CREATE TABLE t (v, \"Name\", w, \"Größe\")");
    }
    void TearDown() override { db::closeAll(); }
    static Database local() { return Database::open("c:\\tillora\\kel"); }
    static int error(const std::function<void()>& f) {
        try {
            f();
        } catch (const db::DbError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(RecordsetTest, AFieldIsFoundAsSpelledElseWithoutCaseHoweverTheNameIsGiven) {
    local().execute("INSERT INTO t VALUES (1, 'upper', 'lower', 'big')");
    // Giving w the alias name puts two fields in the set that differ only in case. "Name" and
    // "name" each find their own by exact spelling; "NAME" and "NaMe" match neither exactly, so
    // the later field, w, answers.
    const Recordset rs =
        Recordset::select(local(), "SELECT v, \"Name\", w AS name, \"Größe\" FROM t");
    // The spelling of the table wins; else the case does not matter, the last such field wins.
    EXPECT_EQ(rs.text("Name"), "upper");
    EXPECT_EQ(rs.text(QString("name")), "lower");
    EXPECT_EQ(rs.text(QLatin1String("NAME")), "lower");
    EXPECT_EQ(rs.text(u"NaMe"), "lower");
    // Beyond ASCII, in each encoding a name can come in.
    EXPECT_EQ(rs.text(QString("größe")), "big");
    EXPECT_EQ(rs.text(u8"GRÖßE"), "big");
    // The bytes f6 and df are ö and ß in Latin-1. The literal is split because the e after \xdf is
    // itself a hex digit and would be read as part of the escape.
    EXPECT_EQ(rs.text(QLatin1String("gr\xf6\xdf"
                                    "e")),
              "big");
    EXPECT_TRUE(rs.hasField("V"));
    // A name asked for after another of its length and ends is still looked up itself.
    EXPECT_EQ(rs.text("name"), "lower");
    EXPECT_EQ(error([&] { rs.text("nXme"); }), 3265);
    EXPECT_FALSE(rs.hasField("nam"));
    EXPECT_EQ(rs.fieldNames(), QStringList({"v", "Name", "name", "Größe"}));
}

TEST_F(RecordsetTest, FindsCompareAsTheDatabaseDoes) {
    Database db = local();
    // The position in this array is the row number that the cases below expect, so a new value
    // belongs at the end, and then the 7 used for the last row must change too.
    const QVariant stored[] = {
        QVariant(),        QString(""),    0, 2.5, QString("Äpfel"), QString(" 12 "),
        QByteArray("raw"), QString("Kiwi")};
    for (const QVariant& v : stored) db.execute("INSERT INTO t (v) VALUES (?)", {v});
    // The kind of the sought value decides how it is compared. The number 12 finds the text " 12 "
    // at row 5 by its numeric value, while the text "12" finds nothing. Against a stored number,
    // text counts as a number: "2.50" finds 2.5. The number 0 must pass over NULL and the empty
    // text to reach row 2, and "Apfel" doesn't find "Äpfel", though case is ignored.
    struct Case {
        QVariant sought;
        int row;  // -1: none
    } cases[] = {
        {QVariant(), 0},
        {QString(""), 1},
        {0, 2},
        {QString("0"), 2},
        {QString("2.50"), 3},
        {2.5, 3},
        {QString("äPFEL"), 4},
        {12, 5},
        {QString("RAW"), 6},
        {QString("kiwi"), 7},
        {QString("kiw"), -1},
        {QString("kiwis"), -1},
        {QString("12"), -1},  // text compares as text: " 12 " is not "12"
        {QString("Apfel"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sought.toString().toStdString());
        Recordset rs = Recordset::table(db, "t");
        // Starting on the last row shows that findFirst searches from the top, and that a miss
        // leaves the position at 7.
        rs.moveLast();
        EXPECT_EQ(rs.findFirst("v", c.sought), c.row >= 0);
        EXPECT_EQ(rs.absolutePosition(), c.row >= 0 ? c.row : 7);
        EXPECT_EQ(rs.noMatch(), c.row < 0);
    }
}

TEST_F(RecordsetTest, ASetOpenedAfterALargerOneHoldsOnlyItsOwnRows) {
    Database db = local();
    db.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "INSERT INTO t (v, \"Name\") SELECT i, 'row ' || i FROM n");
    {
        // This set is destroyed at the end of its block, before the smaller ones open. The checks
        // below would show any of its values or its row count left over in them.
        Recordset large = Recordset::table(db, "t");
        ASSERT_EQ(large.recordCount(), 500);
    }
    Recordset rs =
        Recordset::select(db, "SELECT \"Name\" AS a, v FROM t WHERE v > ? ORDER BY v", {498});
    // Of the values 1 to 500, only 499 and 500 exceed 498.
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text("a"), "row 499");
    rs.moveNext();
    EXPECT_EQ(rs.number("v"), 500);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(error([&] { rs.text("a"); }), 3021);

    Recordset two = Recordset::where(db, "t", "v <= ?", {2});
    // The set holds rows 1 and 2. Removing row 1 leaves the walk such that moveNext() reaches row
    // 2 and not the end; adding the row with 7 then brings the count back to 2.
    two.remove();
    two.moveNext();
    EXPECT_EQ(two.text("Name"), "row 2");
    two.addNew();
    two.setValue("v", 7);
    two.update();
    ASSERT_EQ(two.recordCount(), 2);
    two.moveLast();
    EXPECT_EQ(two.number("v"), 7);
    EXPECT_TRUE(two.isNull("Name"));  // nothing of the larger set shows through
    EXPECT_TRUE(two.isNull("Größe"));
}

TEST_F(RecordsetTest, NullEmptyAndZeroStayApartAfterAnEdit) {
    Database db = local();
    db.execute("INSERT INTO t (v, \"Name\", w) VALUES (1, 'a', 'b')");
    Recordset rs = Recordset::table(db, "t");
    rs.edit();
    rs.setValue("v", QVariant());
    rs.setValue("Name", QString(""));
    rs.setValue("w", 0);
    EXPECT_TRUE(rs.isNull("v"));  // as set, before the update
    rs.update();
    // The edited set and one read anew from the table must agree, so the values held after
    // update() are the ones that were stored.
    for (const Recordset& r : {rs, Recordset::table(db, "t")}) {
        EXPECT_TRUE(r.isNull("v"));
        EXPECT_EQ(r.text("v"), "");
        EXPECT_FALSE(r.isNull("Name"));
        // QString compares a null string equal to an empty one, so the two are told apart with
        // isNull().
        EXPECT_TRUE(r.text("Name").isEmpty() && !r.text("Name").isNull());
        EXPECT_EQ(r.number("Name"), 0);
        EXPECT_FALSE(r.isNull("w"));
        EXPECT_EQ(r.text("w"), "0");
        EXPECT_FALSE(r.flag("w"));
    }
}

// Statements are kept for their next run; what a run finds must be as if each were new.
TEST_F(DbTest, AKeptStatementReadsTheTableAsItNowStandsAndHoldsNoLock) {
    Database db = local();
    const QString all = "SELECT * FROM stafflist ORDER BY rowid";
    // This first run puts the statement among the kept ones, with its three columns; the later
    // runs use the same text.
    ASSERT_EQ(Recordset::select(db, all).fieldNames().size(), 3);
    // The schema changes after the statement was kept: the set names the new column.
    db.execute("ALTER TABLE stafflist ADD COLUMN wage REAL DEFAULT 12.5");
    const Recordset rs = Recordset::select(db, all);
    EXPECT_EQ(rs.fieldNames().size(), 4);
    // SQLite gives existing rows the default of an added column, so the first row already reads
    // 12.5.
    EXPECT_EQ(rs.number("wage"), 12.5);
    // Kept statements are reset: another workstation may take the file whole between runs.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path("kel.db").toUtf8(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // A kept statement left in the middle of its rows would hold a read lock, and the exclusive
    // transaction would get SQLITE_BUSY.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE stafflist SET wage = 9; COMMIT", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(Recordset::select(db, all).number("wage"), 9);
    // Parameters are let go after a run: a run with fewer binds none of the last run's.
    const QString named = "SELECT count(*) FROM stafflist WHERE staffname = ?";
    EXPECT_EQ(db.scalar(named, {"Zoe"}).toInt(), 1);
    // A parameter without a value is NULL, and a comparison with NULL matches no row, hence 0. If
    // "Zoe" were still bound from the run before, the count would be 1.
    EXPECT_EQ(db.scalar(named).toInt(), 0);
    // The text a table's set runs, run as a query of its own, names the rowid as a field.
    EXPECT_FALSE(Recordset::table(db, "stafflist").hasField("rowid"));
    // Both runs share one SQL text, but the table's set hides the rowid and the query shows it:
    // rowid plus four columns makes 5. The hiding must therefore not be remembered with the kept
    // statement.
    EXPECT_EQ(Recordset::select(db, "SELECT rowid, * FROM \"stafflist\" ORDER BY rowid")
                  .fieldNames()
                  .size(),
              5);
}

TEST_F(DbTest, AStatementRunInsideItsOwnRowsAndPastTheKeptNumberStillRuns) {
    Database db = local();
    const QString sql = "SELECT staffname FROM stafflist WHERE pincode >= ? ORDER BY pincode";
    QStringList seen;
    // The outer run yields adam (2222) and Mia (3333), and at each row the same text is run again
    // with 3000, which gives Mia, hence twice. The inner run needs a statement of its own:
    // resetting the one being stepped would upset the outer walk.
    db.connection()->run(sql, {2000}, [&](sqlite3_stmt*) {
        seen << Recordset::select(db, sql, {3000}).text("staffname");
    });
    EXPECT_EQ(seen, QStringList({"Mia", "Mia"}));
    for (int i = 0; i < 600; ++i)
        EXPECT_EQ(db.scalar(QString("SELECT %1 + count(*) FROM stafflist").arg(i)).toInt(), i + 3);
    // The loop made 600 different texts by changing the number in front of count(*), well past the
    // limit of 256, so older statements had to be let go while results stayed right.
    EXPECT_LE(db.connection()->keptStatements(), 256);
    EXPECT_EQ(Recordset::select(db, sql, {1000}).recordCount(), 3);
}

// A forward set reads every value as a record set of the same rows does.
TEST_F(DbTest, AForwardSetReadsRowsAsARecordSetDoes) {
    Database db = local();
    db.execute("CREATE TABLE v (a, b)");
    db.execute(
        "INSERT INTO v VALUES (NULL, ''), (0, '0'), (2.5, ' 7 '), (-1, 'True'), "
        "(3, X''), ('yes', 'x')");
    const QString sql = "SELECT a, b AS B FROM v ORDER BY rowid";
    Recordset rs = Recordset::select(db, sql);
    db::ForwardSet fs(db, sql);
    EXPECT_EQ(fs.fieldNames(), rs.fieldNames());
    int rows = 0;
    // Both sets step together, so each comparison is made on the same row.
    for (; !fs.eof(); fs.moveNext(), rs.moveNext(), ++rows) {
        ASSERT_FALSE(rs.eof());
        for (const char* field : {"a", "b", "A"}) {
            SCOPED_TRACE(QString("row %1 %2").arg(rows).arg(field).toStdString());
            // The cell read without a QVariant, before a getter turns it into text, holds what
            // the QVariant holds.
            using Held = db::ForwardSet::Cell::Held;
            const db::ForwardSet::Cell cell = fs.cellAt(fs.indexOf(field));
            const QVariant v = rs.value(field);
            switch (cell.held) {
                case Held::Null:
                    EXPECT_TRUE(v.isNull());
                    break;
                case Held::Integer:
                    // A cell carries integers and reals in the same number member. The cast
                    // restores the integer kind, so that the QVariant equals the one from the
                    // record set.
                    EXPECT_EQ(QVariant(qlonglong(cell.number)), v);
                    break;
                case Held::Real:
                    EXPECT_EQ(QVariant(cell.number), v);
                    break;
                case Held::Text:
                    EXPECT_EQ(QVariant(QString::fromUtf8(cell.utf8)), v);
                    break;
                case Held::Blob:
                    EXPECT_EQ(v.typeId(), QMetaType::QByteArray);
            }
            EXPECT_EQ(fs.value(field), rs.value(field));
            EXPECT_EQ(fs.valueAt(fs.indexOf(field)), rs.value(field));
            EXPECT_EQ(fs.isNull(field), rs.isNull(field));
            EXPECT_EQ(fs.text(field), rs.text(field));
            // The comparison above can't see whether one text is null and the other merely empty,
            // so that is compared apart.
            EXPECT_EQ(fs.text(field).isNull(), rs.text(field).isNull());
            EXPECT_EQ(fs.number(field), rs.number(field));
            EXPECT_EQ(fs.flag(field), rs.flag(field));
        }
    }
    EXPECT_EQ(rows, 6);
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(expectError([&] { fs.text("a"); }), 3021);
    EXPECT_EQ(expectError([&] { fs.valueAt(0); }), 3021);
    EXPECT_EQ(expectError([&] { fs.cellAt(0); }), 3021);
    // Moving on from the end is an error here too, not a silent no-op.
    EXPECT_EQ(expectError([&] { fs.moveNext(); }), 3021);
    db::ForwardSet none(db, "SELECT a FROM v WHERE a = ?", {99});
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.hasField("a"));
    // The unknown name is reported rather than the lack of a current record, so the field is
    // looked up before the row is checked.
    EXPECT_EQ(expectError([&] { none.text("missing"); }), 3265);
    db::ForwardSet two(db, sql);
    EXPECT_EQ(expectError([&] { two.indexOf("missing"); }), 3265);
    // The query has two columns, so 2 is the first index past the end; -1 must be refused as well.
    EXPECT_EQ(expectError([&] { two.valueAt(2); }), 3265);
    EXPECT_EQ(expectError([&] { two.valueAt(-1); }), 3265);
    EXPECT_EQ(expectError([&] { two.cellAt(2); }), 3265);
    // The constructor itself fails on a bad query, with whatever number a record set gives for it.
    EXPECT_EQ(expectError([&] { db::ForwardSet(db, "SELECT nothing FROM v"); }),
              expectError([&] { Recordset::select(db, "SELECT nothing FROM v"); }));
}

// A walk of a table's rows on a forward set reads the rows, fields and order the table's
// record set reads, the rowid first.
TEST_F(DbTest, AForwardSetOfATablesRowsReadsWhatItsRecordSetReads) {
    Database db = local();
    // Bea shares pin code 1111 with Zoe, so the matching case has two rows and the ordered case
    // has three: adam, Bea, Zoe.
    db.execute("INSERT INTO stafflist VALUES ('Bea', 1111, '2')");
    const struct {
        const char* what;
        Recordset set;
        QString sql;
        QVariantList params;
    } cases[] = {
        {"every row", Recordset::table(db, "stafflist"), db::tableRows("stafflist"), {}},
        {"the rows that match",
         Recordset::where(db, "stafflist", "pincode = ?", {1111}),
         db::tableRows("stafflist", "pincode = ?"),
         {1111}},
        {"in an order",
         Recordset::where(db, "stafflist", "pincode < ?", {3000}, "staffname"),
         db::tableRows("stafflist", "pincode < ?", "staffname"),
         {3000}},
        {"none",
         Recordset::where(db, "stafflist", "pincode = 5"),
         db::tableRows("stafflist", "pincode = 5"),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases are const, and walking moves the current record, so a copy is walked.
        Recordset set = c.set;
        const QStringList fields = set.fieldNames();
        // One generic lambda walks both kinds of set, as they share eof(), moveNext() and text().
        // It reads only the record set's fields, because the forward set has the rowid besides.
        const auto rowsOf = [&](auto& walked) {
            QStringList rows;
            for (; !walked.eof(); walked.moveNext()) {
                QStringList cells;
                for (const QString& f : fields) cells << f + "=" + walked.text(f);
                rows << cells.join(',');
            }
            return rows;
        };
        db::ForwardSet walk(db, c.sql, c.params);
        EXPECT_EQ(walk.fieldNames(), QStringList{"rowid"} + fields);
        EXPECT_EQ(rowsOf(walk), rowsOf(set));
    }
}

TEST_F(DbTest, AForwardSetWalksWhileTheSameQueryAndWritesRun) {
    Database db = local();
    const QString sql = "SELECT staffname, pincode FROM stafflist ORDER BY pincode";
    QStringList names;
    // The forward set is still reading its statement while the loop runs the same text and writes
    // to the same table. The update changes neither the column it sorts and filters by nor the
    // rowid, so the order of the walk stays the same.
    for (db::ForwardSet fs(db, sql); !fs.eof(); fs.moveNext()) {
        names << fs.text("staffname");
        EXPECT_EQ(Recordset::select(db, sql).recordCount(), 3);
        db.execute("UPDATE stafflist SET accesscode = '9' WHERE pincode = ?",
                   {fs.number("pincode")});
    }
    EXPECT_EQ(names, QStringList({"Zoe", "adam", "Mia"}));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM stafflist WHERE accesscode = '9'").toInt(), 3);
}

}  // namespace
}  // namespace tillora
