// The online backup of an open database into a checked copy, and the restore of a checked copy
// into an open database: a copy replaces an older one only when it is sound, and a restore
// leaves the database as it was unless the whole of a sound copy went in.
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "common/db/backup.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "support/filefaults.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using db::Database;

using test::fileBytes;

// Each test starts with a database of one setup row and one staff member, Zoe, and with an empty
// folder usb for the copies.
class BackupTest : public test::ProductFolderTest {
  protected:
    void SetUp() override {
        test::ProductFolderTest::SetUp();
        Database::create(path("kel.db"),
                         "CREATE TABLE setup (billprinter TEXT);"
                         "INSERT INTO setup VALUES ('bill');"
                         "CREATE TABLE stafflist (staffname TEXT, pincode INTEGER);"
                         "INSERT INTO stafflist VALUES ('Zoe', 1111);");
        ASSERT_TRUE(QDir().mkpath(path("usb")));
    }
    void TearDown() override { db::closeAll(); }
    // The path has no file ending, yet it leads to the kel.db made in SetUp: the tests read Zoe
    // back through it.
    static Database local() { return Database::open("c:\\tillora\\kel"); }
    // Tests for the end before the first read, so an empty table gives an empty list. Names come
    // in the table's order: Zoe, then Mia once she is added.
    QStringList staff(Database db) {
        QStringList names;
        for (db::Recordset rs = db::Recordset::table(db, "stafflist"); !rs.eof(); rs.moveNext())
            names << rs.text("staffname");
        return names;
    }
    // The files of the backup folder: no half-written copy is ever left behind.
    QStringList folder() const { return QDir(path("usb")).entryList(QDir::Files); }
    // Gives the number of a DbError, or 0 when f returns normally. An exception of another type is
    // not caught here and fails the test.
    static int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const db::DbError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(BackupTest, ACopyMadeAndRestoredBringsBackTheDatabaseAsItWasForEveryUserOfIt) {
    const QString copy = path("usb/kel.mdb");
    db::backupTo(local(), copy);
    EXPECT_EQ(folder(), QStringList{"kel.mdb"});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
    // The mask keeps the permission bits. 0600 lets only the owner read and write the copy, which
    // holds the staff's pin codes.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        Database backup = Database::open(copy);
        EXPECT_EQ(staff(backup), QStringList{"Zoe"});
    }
    db::closeAll();

    Database open = local();
    // Both tables are changed, one by a new row and one by an altered value, so a restore of only
    // one of them would show.
    open.execute("INSERT INTO stafflist VALUES ('Mia', 2222)");
    open.execute("UPDATE setup SET billprinter = 'changed'");
    db::restoreFrom(open, copy);
    // The connection that was open sees the restored content, and so does a new one.
    EXPECT_EQ(staff(open), QStringList{"Zoe"});
    EXPECT_EQ(open.scalar("SELECT billprinter FROM setup").toString(), "bill");
    // Closing here makes the last check read through a new connection, not the one that took the
    // restore.
    db::closeAll();
    EXPECT_EQ(staff(local()), QStringList{"Zoe"});
}

TEST_F(BackupTest, ANewerCopyReplacesTheOlderOneWhole) {
    const QString copy = path("usb/kel.mdb");
    db::backupTo(local(), copy);
    local().execute("INSERT INTO stafflist VALUES ('Mia', 2222)");
    db::backupTo(local(), copy);
    EXPECT_EQ(folder(), QStringList{"kel.mdb"});
    db::closeAll();
    // Zoe alone would mean that the older copy had stayed; Zoe twice, that the new rows had been
    // added to the old ones.
    EXPECT_EQ(staff(Database::open(copy)), QStringList({"Zoe", "Mia"}));
}

TEST_F(BackupTest, ACopyThatCannotBeWrittenLeavesTheOlderCopyAsItWas) {
    const QString copy = path("usb/kel.mdb");
    db::backupTo(local(), copy);
    db::closeAll();
    const QByteArray older = fileBytes(copy);
    Database open = local();
    open.execute("INSERT INTO stafflist VALUES ('Mia', 2222)");
    int number = 0;
    {
        // The fault lasts as long as this object, so it covers the backup and is over before the
        // files are compared.
        test::FilesTakeNoBytes full;
        number = errorOf([&] { db::backupTo(open, copy); });
    }
    EXPECT_NE(number, 0);
    EXPECT_EQ(fileBytes(copy), older);
    EXPECT_EQ(folder(), QStringList{"kel.mdb"});
    // A folder that is gone takes no copy either.
    EXPECT_NE(errorOf([&] { db::backupTo(open, path("gone/kel.mdb")); }), 0);
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
}

TEST_F(BackupTest, ARestoreFromAnythingButASoundCopyLeavesTheDatabaseByteForByte) {
    const QString copy = path("usb/kel.mdb");
    db::backupTo(local(), copy);
    const QByteArray sound = fileBytes(copy);
    db::closeAll();
    // A sound database with the wrong tables: a restore has to refuse it as firmly as a file that
    // is no database.
    Database::create(path("other.db"), "CREATE TABLE songs (title TEXT);");
    db::closeAll();
    // The cut-off copy loses its second half. The damaged one keeps its first 1024 bytes and its
    // full length, so its size alone does not give it away.
    struct Case {
        const char* what;
        QByteArray content;  // empty: no file at all
        int error;
    } cases[] = {
        {"no copy", QByteArray(), db::err::kFileNotFound},
        {"an empty file", QByteArray(""), db::err::kNotADatabase},
        {"a text file", QByteArray("Backup to location: /media/usb has been Completed."),
         db::err::kNotADatabase},
        {"a cut-off copy", sound.left(sound.size() / 2), db::err::kNotADatabase},
        {"a damaged page", sound.left(1024) + QByteArray(sound.size() - 1024, '\xA5'),
         db::err::kNotADatabase},
        {"another program's database", fileBytes(path("other.db")), db::err::kNotADatabase},
    };
    Database open = local();
    // Mia is in the database but not in the copy, so a restore that went through by mistake would
    // lose her.
    open.execute("INSERT INTO stafflist VALUES ('Mia', 2222)");
    db::closeAll();
    const QByteArray before = fileBytes(path("kel.db"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the file of the case before; without this, a case that writes no file would
        // find the old one.
        QFile::remove(copy);
        // The test is for null, not for empty: QByteArray() is null and leaves no file, while
        // QByteArray("") is empty but not null and makes a file of no bytes.
        if (!c.content.isNull()) {
            // The end of this block destroys f, which flushes and closes the file before the
            // restore reads it.
            QFile f(copy);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        Database target = local();
        EXPECT_EQ(errorOf([&] { db::restoreFrom(target, copy); }), c.error);
        EXPECT_EQ(staff(target), QStringList({"Zoe", "Mia"}));
        // The bytes in "before" were read with the connections closed, so they are closed again
        // for a like comparison.
        db::closeAll();
        EXPECT_EQ(fileBytes(path("kel.db")), before);
    }
}

TEST_F(BackupTest, NoRestoreRunsInsideAnOpenUnitOfWork) {
    const QString copy = path("usb/kel.mdb");
    db::backupTo(local(), copy);
    Database open = local();
    db::Transaction unit(open);
    open.execute("INSERT INTO stafflist VALUES ('Mia', 2222)");
    EXPECT_EQ(errorOf([&] { db::restoreFrom(open, copy); }), db::err::kFileInUse);
    // The refused restore must leave the unit of work usable: the commit goes through and Mia is
    // kept.
    unit.commit();
    EXPECT_EQ(staff(open), QStringList({"Zoe", "Mia"}));
}

}  // namespace
}  // namespace tillora
