/*
 * Checks how the datalocation in the local setup table becomes the path and folder of the shared
 * database, and what happens when it cannot be read. For glopath(), a missing local file brings a
 * notice and an empty path, a damaged file or one without the schema starts the maintenance tool
 * and ends the program, and another error shows its number and ends it. The openers in db throw a
 * DbError instead. Calls that may fail run inside ends(), and boxes() and shell_.started then tell
 * what the user saw and what was started.
 */
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using app::glopath;

class GlopathTest : public test::WorkstationTest {
  protected:
    // Takes a QVariant so that a null one can store NULL. It only updates, so the setup table must
    // already have its row.
    void setLocation(const QVariant& location) {
        local().execute("UPDATE setup SET datalocation = ?", {location});
    }
};

TEST_F(GlopathTest, SharedPathAndFolderFollowTheLocalSetting) {
    struct Case {
        QVariant location;
        QString path, folder;
    } cases[] = {
        {"c:\\tillora", "c:\\tillora\\kel", "c:\\tillora"},
        {"c:\\tillora\\trainingkel", "c:\\tillora\\trainingkel", "c:\\tillora\\"},
        {"C:\\Tillora\\TrainingKel", "C:\\Tillora\\TrainingKel\\kel", "C:\\Tillora\\TrainingKel"},
        {"\\\\PC2\\Tillora", "\\\\PC2\\Tillora\\kel", "\\\\PC2\\Tillora"},
        {QVariant(), "\\kel", ""},
    };
    for (const Case& c : cases) {
        setLocation(c.location);  // each call reads the setting afresh
        EXPECT_EQ(glopath(), c.path) << c.location.toString().toStdString();
        const db::SharedLocation where = app::sharedlocation();
        EXPECT_EQ(where.path, c.path);
        EXPECT_EQ(where.folder, c.folder);
    }
}

// The openers of the layers without widgets tell the same failures by their numbers alone:
// no box, no maintenance tool, no end.
TEST_F(GlopathTest, WidgetFreeOpenersThrowWhereTheScreensShowANotice) {
    struct Case {
        const char* name;
        std::function<void()> breakLocal;
        int number;
    } cases[] = {
        {"missing", [this] { QFile::remove(productFile("kel.db")); }, db::err::kFileNotFound},
        {"damaged",
         [this] {
             // The case before removed the file; opening it for writing creates it again.
             QFile f(productFile("kel.db"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, '\x5a'));
         },
         db::err::kNotADatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::closeAll();
        c.breakLocal();
        // The shared database is intact in both cases. openShared() still fails with the local
        // file's number, because it needs the location from there first.
        for (const auto& open : std::initializer_list<std::function<void()>>{
                 [] { db::sharedLocation(); }, [] { db::sharedPath(); },
                 [] { db::openShared(); }}) {
            // Each opener gets its own ends(), so one that ended the program instead of throwing
            // would be noticed.
            EXPECT_FALSE(ends([&] {
                try {
                    open();
                    ADD_FAILURE() << "opened";
                } catch (const db::DbError& e) {
                    EXPECT_EQ(e.number(), c.number);
                }
            }));
        }
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_TRUE(shell_.started.isEmpty());
    }
}

TEST_F(GlopathTest, MissingLocalDatabaseShowsItsNoticeAtEveryCallAndGoesOn) {
    db::closeAll();
    ASSERT_TRUE(QFile::remove(productFile("kel.db")));
    // An unreadable location gives an empty path, unlike a stored NULL, which gives \kel. The
    // second call shows the notice again, so the failure is not remembered.
    EXPECT_FALSE(ends([] { EXPECT_EQ(glopath(), ""); }));
    EXPECT_FALSE(ends([] { EXPECT_EQ(glopath(), ""); }));
    // The folder of a location that could not be read is none, never one read before.
    EXPECT_FALSE(ends([] {
        const db::SharedLocation where = app::sharedlocation();
        EXPECT_EQ(where.path, "");
        EXPECT_EQ(where.folder, "");
    }));
    const QString notice =
        "Tillora was unable to connect to the local Database\r"
        "The Database has been damaged or cannot be found\r\r"
        "Please copy the backed up database (kel.mdb) to c:\\tillora\r\r"
        "For International users,who do not use an English version of Windows\r"
        "Please create a the following Folder: C:/Program Files/Tillora and copy the file "
        "KEL.MDB from your Windows Program Folder/Tillora into the new Folder";
    EXPECT_EQ(boxes(), QStringList({notice, notice, notice}));
    EXPECT_EQ(dialogs_.shown().size(), 0);
    EXPECT_FALSE(QFile::exists(productFile("kel.db")));
    EXPECT_TRUE(shell_.started.isEmpty());
}

// Compared in full by the two tests below, so spelling and \r line breaks must match what the
// program shows.
const QString kRepairNotice =
    "IMFORMATION\r========================\r"
    "The Database requires repairing or maintance\r"
    "Tillora will start the Maintance Software after you select OK";

TEST_F(GlopathTest, DamagedLocalDatabaseStartsTheMaintenanceToolAndEnds) {
    db::closeAll();
    QFile f(productFile("kel.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Without an SQLite header the file counts as no database, the case that the openers in db
    // report as kNotADatabase.
    f.write(QByteArray(8192, '\x5a'));
    f.close();
    EXPECT_TRUE(ends([] { glopath(); }));
    EXPECT_EQ(boxes(), QStringList({kRepairNotice}));
    ASSERT_EQ(shell_.started.size(), 1);
    EXPECT_TRUE(shell_.started[0].endsWith("/dorvane"));
}

// An emptied file (a full disk, a copy cut short) opens as a database without a table: it
// needs the repair as a damaged file does, and is left as it is.
TEST_F(GlopathTest, LocalFileWithoutTheSchemaStartsTheMaintenanceToolAndEnds) {
    // The null entry makes a file of 0 bytes; the others go through Database::create. The last one
    // has a table, but not setup.
    const char* tables[] = {nullptr, "", "CREATE TABLE other (x)"};
    for (const char* sql : tables) {
        SCOPED_TRACE(sql ? sql : "0 bytes");
        db::closeAll();
        // The list would otherwise carry over from the round before, and the check for exactly one
        // started tool would fail.
        shell_.started.clear();
        QFile::remove(productFile("kel.db"));
        if (sql) {
            db::Database::create(productFile("kel.db"), sql);
            db::closeAll();
        } else {
            QFile f(productFile("kel.db"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Measured before the call and compared after it, to show that glopath() does not fill in
        // the missing schema itself.
        const qint64 size = QFileInfo(productFile("kel.db")).size();

        EXPECT_TRUE(ends([] { glopath(); }));

        EXPECT_EQ(boxes(), QStringList({kRepairNotice}));
        ASSERT_EQ(shell_.started.size(), 1);
        EXPECT_TRUE(shell_.started[0].endsWith("/dorvane"));
        EXPECT_EQ(QFileInfo(productFile("kel.db")).size(), size);
    }
}

TEST_F(GlopathTest, AnyOtherErrorShowsItsNumberAndEnds) {
    // The table stays and only its row goes, so the schema is present and the failure is 3021, not
    // a case for the maintenance tool.
    local().execute("DELETE FROM setup");
    EXPECT_TRUE(ends([] { glopath(); }));
    EXPECT_EQ(boxes(), QStringList({"ERROR:  3021\r======================\rNo current record."}));
    EXPECT_TRUE(shell_.started.isEmpty());
}

}  // namespace
}  // namespace tillora
