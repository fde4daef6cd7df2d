/*
 * Runs the program's start on a workstation fixture and checks which screen ends up active, which
 * boxes appear, and what has happened to the databases. A test sets up or breaks the local or
 * shared database, runs the start inside ends(), which tells whether the program ended, and then
 * reads boxes(). A sound start leads to the splash screen, and an unusable location leads to
 * drivesel. Damage to the local file, or a second running copy, ends the program. Tests that
 * replace database files call db::closeAll() first, so that the start opens what is then on disk.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "startup/drivesel.h"
#include "startup/getid.h"
#include "startup/splash.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using startup::drivesel;
using startup::getid;
using startup::splash;

// Hashes the whole content, so a rewrite that keeps the file's size still shows.
QByteArray digest(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class GetidTest : public test::WorkstationTest {
  protected:
    // What the program's start does: load the first screen, then show it.
    static void start() {
        // The load can already leave this screen unloaded. It is then not shown, so no activation
        // follows.
        getid& first = forms::instance<getid>();
        first.load();
        if (first.isLoaded()) first.show();
    }
    // The names are only compared with those of another call, never opened. The pattern kel* also
    // catches files without a database extension, such as a journal beside kel.db.
    QStringList databaseFiles() {
        QStringList found;
        for (const QString& folder : {productFile(""), sharedFile(""), netFolder(), dir_.path()})
            for (const QString& name :
                 QDir(folder).entryList({"*.db", "*.mdb", "kel*"}, QDir::Files))
                found << folder + name;
        return found;
    }
};

TEST_F(GetidTest, NormalStartUpgradesOnceAndShowsTheStartScreenTwice) {
    // Both values differ from the 1 expected below, so the reset is visible. The counter is
    // created after this update and so does not count it.
    shared().execute("UPDATE setup SET foodcopies = 4, drinkcopies = 3");
    test::StatementCounter copies(shared(), "foodcopies");
    test::StatementCounter localOpens(local(), "datalocation");
    int shows = 0;
    QObject::connect(&forms::instance<splash>(), &forms::Form::activatedStep, [&] { ++shows; });

    EXPECT_FALSE(ends(start));

    // The load's upgrade chain; the activation that follows hands over on the load's checks.
    EXPECT_EQ(copies.count(), 1);
    // A full start activates the splash screen twice. A later activation of getid alone does so
    // once, as LaterActivationRunsEveryCheckAgain shows.
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(forms::instance<splash>().isActive());
    EXPECT_TRUE(forms::instance<getid>().isLoaded());
    // The screen is hidden but stays loaded, so a later show() activates it again without a new
    // load.
    EXPECT_FALSE(forms::instance<getid>().isVisible());
    EXPECT_FALSE(forms::instance<drivesel>().isLoaded());
    db::Recordset setup = db::Recordset::table(shared(), "setup");
    EXPECT_EQ(setup.number("foodcopies"), 1);
    EXPECT_EQ(setup.number("drinkcopies"), 1);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(GetidTest, MissingLocalDatabaseEndsOnHostSelectionAndCreatesNoFile) {
    db::closeAll();
    ASSERT_TRUE(QFile::remove(productFile("kel.db")));
    // Taken after the removal, so a kel.db created again during the start would make the lists
    // differ.
    const QStringList before = databaseFiles();

    EXPECT_FALSE(ends(start));

    const QStringList shown = boxes();
    // Five path requests in the load run, one in the activation run for its message.
    ASSERT_EQ(shown.size(), 7);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(shown[i].startsWith("Tillora was unable to connect to the local Database"))
            << i;
    // The message normally begins with the shared path. With no local database to read it from,
    // nothing stands before " is recorded".
    EXPECT_EQ(shown[6],
              " is recorded in the local database. This path is invalid.Please select new Path");
    EXPECT_TRUE(forms::instance<drivesel>().isActive());
    EXPECT_FALSE(forms::instance<getid>().isLoaded());
    EXPECT_FALSE(forms::instance<splash>().isLoaded());
    // SQLite by default creates a missing file when it opens one, so a careless open would leave
    // an empty kel.db behind.
    EXPECT_EQ(databaseFiles(), before);
}

TEST_F(GetidTest, LaterActivationRunsEveryCheckAgain) {
    struct Case {
        const char* name;
        bool sharedGoes;  // the shared database is gone by the later activation
    } cases[] = {{"shared database still there", false}, {"shared database gone", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ends(start));
        ASSERT_TRUE(forms::instance<splash>().isActive());
        // Has to follow the first start, which already sets the value to 1. Finding 1 again
        // afterwards proves that the activation ran the upgrade itself.
        shared().execute("UPDATE setup SET foodcopies = 4");
        int shows = 0;
        // Kept so that it can be disconnected below: the lambda refers to this round's shows,
        // which is gone when the round ends.
        const QMetaObject::Connection counting = QObject::connect(
            &forms::instance<splash>(), &forms::Form::activatedStep, [&] { ++shows; });
        if (c.sharedGoes) {
            db::closeAll();
            ASSERT_TRUE(QFile::copy(sharedFile("kel.db"), sharedFile("kel.kept")));
            ASSERT_TRUE(QFile::remove(sharedFile("kel.db")));
        }

        // No load() here: the screen is still loaded from the start above, so this runs the
        // activation alone.
        EXPECT_FALSE(ends([] { forms::instance<getid>().show(); }));

        QObject::disconnect(counting);
        if (c.sharedGoes) {
            EXPECT_EQ(boxes(),
                      QStringList({"\\\\HOST\\Tillora\\kel is recorded in the local database. "
                                   "This path is invalid.Please select new Path"}));
            EXPECT_TRUE(forms::instance<drivesel>().isActive());
            EXPECT_FALSE(forms::instance<getid>().isLoaded());
            // The failed check stops the hand-over before the splash screen is activated again.
            EXPECT_EQ(shows, 0);
            ASSERT_TRUE(QFile::rename(sharedFile("kel.kept"), sharedFile("kel.db")));
        } else {
            EXPECT_TRUE(boxes().isEmpty());
            EXPECT_EQ(db::Recordset::table(shared(), "setup").number("foodcopies"), 1);
            EXPECT_TRUE(forms::instance<splash>().isActive());
            EXPECT_FALSE(forms::instance<getid>().isVisible());
            EXPECT_EQ(shows, 1);
        }
        // Unloads the screens, so that the next case begins with a full start again.
        forms::destroyAll();
    }
}

TEST_F(GetidTest, UnreachableSharedDatabaseLeadsToHostSelectionWithThePath) {
    db::closeAll();
    ASSERT_TRUE(QFile::remove(sharedFile("kel.db")));

    EXPECT_FALSE(ends(start));

    // The path is the stored location \\HOST\Tillora with \kel added. The local database can be
    // read here, so only this one box appears.
    EXPECT_EQ(boxes(), QStringList({"\\\\HOST\\Tillora\\kel is recorded in the local database. "
                                    "This path is invalid.Please select new Path"}));
    EXPECT_TRUE(forms::instance<drivesel>().isActive());
    EXPECT_FALSE(forms::instance<getid>().isLoaded());
    EXPECT_FALSE(QFile::exists(sharedFile("kel.db")));
}

TEST_F(GetidTest, DamagedLocalDatabaseStartsTheToolAndLeavesTheSharedOneAlone) {
    db::closeAll();
    // Taken once the connections are closed, so the file is not in use while it is hashed.
    const QByteArray sharedBefore = digest(sharedFile("kel.db"));
    QFile f(productFile("kel.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // These bytes lack the header of an SQLite file, so the file is found but is not a database.
    // That leads to the maintenance tool, not to host selection.
    f.write(QByteArray(8192, '\x33'));
    f.close();

    EXPECT_TRUE(ends(start));

    ASSERT_EQ(boxes().size(), 1);
    ASSERT_EQ(shell_.started.size(), 1);
    EXPECT_TRUE(shell_.started[0].endsWith("/dorvane"));
    EXPECT_EQ(digest(sharedFile("kel.db")), sharedBefore);
    EXPECT_FALSE(forms::instance<splash>().isLoaded());
    EXPECT_FALSE(forms::instance<drivesel>().isLoaded());
}

TEST_F(GetidTest, SecondCopyShowsTheSixLineBoxAndEnds) {
    QLockFile firstCopy(productFile("tillora.lock"));
    // Stands in for the first copy by holding the lock file in the product folder. A timeout of 0
    // makes the attempt fail at once instead of waiting.
    ASSERT_TRUE(firstCopy.tryLock(0));
    shared().execute("UPDATE setup SET foodcopies = 4");

    EXPECT_TRUE(ends(start));

    EXPECT_EQ(
        boxes(),
        QStringList({"Tillora Orvesta may not start\r====================================\r"
                     " Another Tillora copy is already running\r"
                     "- Check the bottom of your Screen, if you see a box with the name of "
                     "TILLORA , please close it \r"
                     "- Hold CONTROL , ALT and press the DELETE KEY, select the Task Manager, "
                     "select Application, highlight Tillora and select END TASK\r"
                     "===================================="}));
    // The upgrade runs before the test; the first copy keeps its claim.
    EXPECT_EQ(db::Recordset::table(shared(), "setup").number("foodcopies"), 1);
    EXPECT_TRUE(firstCopy.isLocked());
    EXPECT_FALSE(forms::instance<splash>().isLoaded());
}

TEST_F(GetidTest, LocalSetupThatWillNotOpenLeadsToHostSelection) {
    // The shared check passes (the location is read before the table goes), then the hand-over
    // cannot open the local setup table.
    EXPECT_FALSE(ends([this] {
        // Load and hand-over are called directly, without show(), so that the table can be renamed
        // between them. Both run inside ends(), which would notice an end in either.
        forms::instance<getid>().load();
        local().execute("ALTER TABLE setup RENAME TO setupold");
        forms::instance<getid>().Drive1_Change();
    }));
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(
        shown[0].endsWith(" The specified Location does not contain any data, press ok "
                          "and select a valid data path"));
    EXPECT_TRUE(forms::instance<drivesel>().isActive());
    EXPECT_FALSE(forms::instance<getid>().isLoaded());
}

TEST_F(GetidTest, ExitEndsTheProgramWithoutAMessage) {
    // Loaded but not shown, because an activation would hand over to the splash screen and hide
    // this one.
    forms::instance<getid>().load();
    EXPECT_TRUE(ends([] { forms::instance<getid>().Command1->click(); }));
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
