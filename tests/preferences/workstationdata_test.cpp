// The preferences screen's care of this workstation's data: the backup folder screen, the backup
// and the restore of the local database, the hand-over to the maintenance tool and the unlock of
// the drawer.
#include <QTest>

#include "common/shell/shell.h"
#include "preferences/backupform.h"
#include "preferences/preferencesfixture.h"
#include "preferences/rules/backupfolder.h"
#include "support/filefaults.h"

namespace tillora {
namespace {

using dialogs::Answer;
using dialogs::Icon;
using preferences::backupform;

using test::fileBytes;

// Tests that run the backup and restore of the local database against real folders and files,
// first by direct calls and then through the preferences screen and its folder screen. A changed
// town or drawer amount marks which copy of the data is being looked at, and file bytes are
// compared where nothing may change. Answers to message boxes are queued before the click that
// raises them, and the boxes shown are read afterwards. The last tests cover the repair hand-over,
// with a shell double recording what was started, and the drawer unlock.
const char* const kNotFromTheRoot =
    "The backup folder '%1' cannot be used: a folder must be named by its whole path, from the "
    "root of its drive.";
// A new install has none: the member is told where it is chosen.
const char* const kNoFolder =
    "No backup folder has been set up: choose one under Backup Drive and Directory on the page "
    "Data and Network of Setup and Preferences.";

// Adds a real folder to act as the backup drive. It lies in the test's own directory, so copies
// and new folders do not touch the machine's drives.
class WorkstationDataTest : public test::PreferencesTest {
  protected:
    void SetUp() override {
        test::PreferencesTest::SetUp();
        usb = dir_.path() + "/media/usb";
        ASSERT_TRUE(QDir().mkpath(usb));
    }
    // The town is the marker in these tests: it is set to one value before a backup and another
    // after it, so reading it tells which state a database holds.
    static QString town(db::Database db) { return first(db, "setup", "town").toString(); }
    static backupform& folders() { return forms::instance<backupform>(); }
    static QStringList listed(const backupform& f) {
        QStringList out;
        // Trimmed so that the comparison is on the folder names and not on any indentation in the
        // list.
        for (int i = 0; i < f.Dir1->count(); ++i) out << f.Dir1->item(i)->text().trimmed();
        return out;
    }
    QString usb;
};

// --- the backup

TEST_F(WorkstationDataTest, TheBackupIsACheckedCopyOfTheLocalDatabaseInTheBackupFolder) {
    local().execute("UPDATE setup SET town = 'Hobart'");
    preferences::backuplocal(usb);
    const QString copy = usb + "/kel.mdb";
    ASSERT_TRUE(QFileInfo::exists(copy));
    // The copy must be the sole file, so no temporary or partly written file may stay beside it.
    EXPECT_EQ(QDir(usb).entryList(QDir::Files), QStringList{"kel.mdb"});
    EXPECT_EQ(town(db::Database::open(copy)), "Hobart");
    EXPECT_EQ(preferences::backupfile(usb), copy);
    // Connections are closed so that both databases are opened anew, and the comparison is of what
    // was stored in the files.
    db::closeAll();
    EXPECT_EQ(rows(db::Database::open(copy), "setup"), rows(local(), "setup"));
}

// Each bad name is given to both the backup and the restore, which must refuse it with the same
// text. Names such as usb/../usb lead to a folder that exists, so they are refused for their form
// and not because nothing is there. A name of blanks counts as none, while a blank before a full
// path is not trimmed away.
TEST_F(WorkstationDataTest, ABackupFolderThatCannotTakeTheCopyIsRefusedByName) {
    struct Case {
        QString folder;
        const char* message;
    } cases[] = {
        {"", kNoFolder},
        {"   ", kNoFolder},
        {dir_.path() + "/media/gone", "The backup folder '%1' does not exist."},
        {usb + "/../usb",
         "The backup folder '%1' cannot be used: a path may not hold control "
         "characters or \"..\" as a folder name."},
        {usb + "\\..\\usb",
         "The backup folder '%1' cannot be used: a path may not hold control "
         "characters or \"..\" as a folder name."},
        {usb + "\t",
         "The backup folder '%1' cannot be used: a path may not hold control "
         "characters or \"..\" as a folder name."},
        {".", kNotFromTheRoot},
        {"backup", kNotFromTheRoot},
        {"./usb", kNotFromTheRoot},
        {"c:backup", kNotFromTheRoot},
        {" " + usb, kNotFromTheRoot},
    };
    // A folder named from where the program runs would put the copy there.
    const QString working = QDir::currentPath();
    const QString here = dir_.path() + "/working";
    // A folder called backup really exists here, so the relative name "backup" would work if it
    // were resolved from the current directory. That makes its refusal meaningful.
    ASSERT_TRUE(QDir().mkpath(here + "/backup"));
    // The current directory belongs to the whole process, so it is put back after the loop for the
    // code that follows.
    ASSERT_TRUE(QDir::setCurrent(here));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        for (const auto& step : {preferences::backuplocal, preferences::restorelocal}) {
            try {
                step(c.folder);
                ADD_FAILURE() << "not refused";
            } catch (const db::DbError& e) {
                // Messages with %1 get the folder exactly as it was passed in. The text for no
                // folder has no %1, and arg then leaves it unchanged.
                EXPECT_EQ(e.description(), QString(c.message).arg(c.folder));
            }
        }
    }
    QDir::setCurrent(working);
    // Nothing was added to the working directory or to its backup folder, so neither step acted
    // before refusing.
    EXPECT_EQ(QDir(here).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"backup"});
    EXPECT_TRUE(QDir(here + "/backup").isEmpty());
    // A folder whose files take no bytes keeps its older copy, and says so by name.
    preferences::backuplocal(usb);
    const QByteArray older = fileBytes(usb + "/kel.mdb");
    local().execute("UPDATE setup SET town = 'newer'");
    try {
        // The fault lasts as long as this object. It ends when the exception leaves the try block,
        // so the reads after it work on normal files.
        test::FilesTakeNoBytes full;
        preferences::backuplocal(usb);
        ADD_FAILURE() << "not refused";
    } catch (const db::DbError& e) {
        // Just the beginning is compared, because the reason that follows the colon is not fixed
        // by this test.
        EXPECT_TRUE(
            e.description().startsWith("The backup folder '" + usb + "' cannot be written to: "))
            << e.description().toStdString();
    }
    // The local data had changed to 'newer', so equal bytes prove that the failed backup did not
    // replace or shorten the older copy.
    EXPECT_EQ(fileBytes(usb + "/kel.mdb"), older);
    EXPECT_EQ(QDir(usb).entryList(QDir::Files), QStringList{"kel.mdb"});
}

// --- the restore

TEST_F(WorkstationDataTest, ARestoreBringsBackTheStoredFoldersCopyAndClosesWithoutSaving) {
    // The folder is stored before the backup is made, so the copy contains it too and the restored
    // database must still name it.
    local().execute("UPDATE setup SET backupstring = ?, town = 'Hobart'", {usb});
    local().execute("UPDATE security SET cashindrawer = 150");
    preferences::backuplocal(usb);
    local().execute("UPDATE setup SET town = 'after the backup'");
    local().execute("UPDATE security SET cashindrawer = 999");
    // Taken before the restore, to show later that the shared database is left out of it.
    const QStringList host = rows(shared(), "setup");

    preferences::setupform& s = open();
    test::type(s.btext, "/somewhere/else");  // the stored folder counts, not the box
    test::type(s.cashtext, "12");            // never saved over the restored drawer
    // With No, the question is the one box shown and the town stays as it was changed after the
    // backup.
    dialogs_.answer(Answer::No);
    s.restorebutt->click();
    EXPECT_EQ(onebox(), std::pair(QString("Are you sure, you want to restore your data from the "
                                          "Backup location"),
                                  Icon::Question));
    EXPECT_EQ(town(local()), "after the backup");

    dialogs_.answer(Answer::Yes);
    s.restorebutt->click();
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    // Asserted, not just expected, because the next lines index the list. The first box is the
    // question and the second the result.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].box.text, "Data Restore Complete.");
    EXPECT_EQ(shown[1].box.icon, Icon::Information);
    EXPECT_FALSE(s.isLoaded());
    EXPECT_EQ(town(local()), "Hobart");
    EXPECT_EQ(first(local(), "setup", "backupstring").toString(), usb);
    // 150 is the amount at the time of the backup. 999 would mean the restore missed this table,
    // and 12 that the screen saved its box while closing.
    EXPECT_EQ(first(local(), "security", "cashindrawer").toDouble(), 150);
    EXPECT_EQ(rows(shared(), "setup"), host);
}

TEST_F(WorkstationDataTest, ADamagedOrMissingBackupIsRefusedWithTheLocalFileUntouched) {
    local().execute("UPDATE setup SET backupstring = ?", {usb});
    preferences::backuplocal(usb);
    QByteArray copy = fileBytes(usb + "/kel.mdb");
    // The middle of the copy is overwritten while its beginning stays intact, so a look at the
    // start of the file would not reveal the damage.
    copy.replace(copy.size() / 2, 4096, QByteArray(4096, '\xA5'));
    {
        // The file object lives in its own block so that it is closed, with its bytes written out,
        // before the restore reads the file.
        QFile f(usb + "/kel.mdb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(copy);
    }
    // Connections are closed before the local file's bytes are taken, so the comparison is with a
    // file at rest. The helper below closes them again after each attempt for the same reason.
    db::closeAll();
    const QByteArray before = fileBytes(productFile("kel.db"));
    preferences::setupform& s = open();
    // Runs one refused restore: Yes to the question, then an error box made of the cause and a
    // fixed ending. The screen must stay active, unlike after a successful restore, which closes
    // it.
    const auto restore = [&](const QString& message) {
        dialogs_.answer(Answer::Yes);
        s.restorebutt->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[1].box.text, message + " Error occured during Data Restore.");
        EXPECT_EQ(shown[1].box.icon, Icon::Critical);
        EXPECT_TRUE(s.isActive());
        db::closeAll();
    };
    restore("Unrecognized database format 'kel.mdb'.");
    EXPECT_EQ(fileBytes(productFile("kel.db")), before);
    QFile::remove(usb + "/kel.mdb");
    restore("Could not find file '" + usb + "/kel.mdb'.");
    EXPECT_EQ(fileBytes(productFile("kel.db")), before);

    local().execute("UPDATE setup SET backupstring = NULL");
    db::closeAll();
    // Setting the field to null changed the file itself, so the earlier bytes no longer serve and
    // a new baseline is needed.
    const QByteArray unset = fileBytes(productFile("kel.db"));
    restore(kNoFolder);
    EXPECT_EQ(fileBytes(productFile("kel.db")), unset);
}

// --- the backup folder screen

TEST_F(WorkstationDataTest, BrowseOpensOnTheFolderAndSaveAndExitHandsTheChoiceBack) {
    ASSERT_TRUE(QDir().mkpath(usb + "/daily"));
    ASSERT_TRUE(QDir().mkpath(usb + "/Archive"));
    preferences::setupform& s = open();
    test::type(s.btext, usb);
    s.browsbutt->click();
    backupform& f = folders();
    ASSERT_TRUE(f.isActive());
    EXPECT_EQ(f.window()->windowTitle(), " KEL Backup setup");
    EXPECT_EQ(f.btext->text(), usb);
    EXPECT_EQ(f.folder(), usb);
    EXPECT_TRUE(preferences::drives().contains(f.Drive1->currentText()));
    QStringList shown = listed(f);
    // The list also holds the folders above the chosen one, and their number depends on where the
    // test directory lies. The check therefore looks at the last three entries: the open folder,
    // then its subfolders.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.mid(shown.size() - 3), QStringList({"usb", "Archive", "daily"}));

    // A folder opened in the list becomes the path.
    f.Dir1_Click(int(shown.size()) - 1);
    EXPECT_EQ(f.btext->text(), usb + "/daily");
    EXPECT_EQ(listed(f).last(), "daily");
    f.okbutt->click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(s.isActive());
    EXPECT_EQ(s.btext->text(), usb + "/daily");
    // Stored only by the preferences' own save.
    EXPECT_EQ(first(local(), "setup", "backupstring").toString(), "");

    // A typed path goes back as typed, whether or not it exists; Cancel hands nothing back.
    s.browsbutt->click();
    test::type(folders().btext, "/media/stick/backups");
    folders().okbutt->click();
    EXPECT_EQ(s.btext->text(), "/media/stick/backups");
    s.browsbutt->click();  // a folder that is not there empties the box
    EXPECT_EQ(s.btext->text(), "");
    test::type(folders().btext, usb);
    folders().canbutt->click();
    EXPECT_EQ(s.btext->text(), "");
    // The box was emptied by the browse above, so this save stores an empty folder and neither
    // path tried before.
    s.Command3->click();
    EXPECT_EQ(first(local(), "setup", "backupstring").toString(), "");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(WorkstationDataTest, BrowseFromAFolderOnNoDriveEmptiesTheBox) {
    preferences::setupform& s = open();
    // A drive that is not there, a relative name and no name at all. Cancel hands nothing back, so
    // the emptying seen here is done on opening.
    for (const QString& stored : {QString("d:\\backup"), QString("backup"), QString()}) {
        test::type(s.btext, stored);
        s.browsbutt->click();
        EXPECT_TRUE(folders().isActive());
        EXPECT_EQ(s.btext->text(), "");
        folders().canbutt->click();
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(WorkstationDataTest, ANewFolderIsMadeInsideTheFolderShownAndNowhereElse) {
    preferences::setupform& s = open();
    test::type(s.btext, usb);
    s.browsbutt->click();
    backupform& f = folders();

    // Queues the text for the input box, which the click then opens. The prompt itself is counted
    // among the boxes.
    dialogs_.type("archive");
    f.Command1->click();
    EXPECT_EQ(boxes(), QStringList{"Enter the name of the new Directory"});
    EXPECT_TRUE(QFileInfo(usb + "/archive").isDir());
    EXPECT_EQ(listed(f).last(), "archive");
    EXPECT_EQ(f.folder(), usb);  // the selection stays
    EXPECT_EQ(f.btext->text(), usb);

    // An empty name and one of blanks are treated alike: the prompt is followed by the notice, and
    // no error number is shown.
    for (const QString& empty : {QString(), QString("  ")}) {
        dialogs_.type(empty);
        f.Command1->click();
        EXPECT_EQ(boxes(), QStringList({"Enter the name of the new Directory",
                                        "To create a directory you must enter a name for the "
                                        "directory\rNo dirctroy was created"}));
    }
    const QString failed =
        "Unfortunately an Error has occured... \r\r< 75 Path/File access error >";
    // The first name fails because the folder was made above. The others would lead out of the
    // folder shown, name a nested path or hold a line break, and they end in the same error.
    for (const QString& name : {QString("archive"), QString("../outside"), QString("a/b"),
                                QString(".."), QString("x\ny")}) {
        SCOPED_TRACE(name.toStdString());
        dialogs_.type(name);
        f.Command1->click();
        EXPECT_EQ(boxes(), QStringList({"Enter the name of the new Directory", failed}));
    }
    // This is where "../outside" would have landed, one level above the folder shown.
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + "/media/outside"));
    EXPECT_EQ(QDir(usb).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"archive"});
    f.canbutt->click();
}

TEST_F(WorkstationDataTest, ThePathBoxWarnsOfALongPathAndRefusesOneThatLeavesItsFolder) {
    preferences::setupform& s = open();
    s.browsbutt->click();
    backupform& f = folders();
    // Each pass adds 26 characters and the loop ends once the path is past 254, so its length ends
    // up between 255 and 280.
    QString deep = usb;
    while (deep.size() <= 254) deep += "/a-rather-long-folder-name";
    ASSERT_TRUE(QDir().mkpath(deep));
    // The choice succeeds despite the warning, which makes the long path a matter of advice and
    // not a refusal.
    ASSERT_TRUE(f.choosefolder(deep));
    EXPECT_EQ(onebox(), std::pair(QString("Please try to use a shorter backup path, Tillora only "
                                          "allows 255 Characters in the backup Path"),
                                  Icon::Critical));
    EXPECT_EQ(f.btext->text(), deep);  // kept
    // Typing stops at 254 characters.
    f.btext->clear();
    // Real key clicks are used because the limit is on typing. Of 300 keys, 254 are kept, although
    // the longer chosen path was shown whole just before.
    QTest::keyClicks(f.btext, QString(300, 'x'));
    EXPECT_EQ(f.btext->text().size(), 254);
    // Drops whatever boxes the typing may have raised, so that the next check finds the refusal
    // alone.
    boxes();

    test::type(f.btext, usb + "/../../etc");
    f.okbutt->click();
    EXPECT_EQ(onebox().first, "The backup folder '" + usb +
                                  "/../../etc' cannot be used: a path may not hold control "
                                  "characters or \"..\" as a folder name.");
    EXPECT_TRUE(f.isActive());
    // A refused path is not handed back, so the box on the preferences screen is still empty.
    EXPECT_EQ(s.btext->text(), "");
    f.canbutt->click();
}

// Each name is tried twice: with the folder screen's own button, and typed into the preferences
// box and saved. The second matters because that box can be filled without opening the folder
// screen.
TEST_F(WorkstationDataTest, AFolderNotNamedFromItsRootIsRefusedByTheFolderScreenAndBySave) {
    local().execute("UPDATE setup SET backupstring = ?", {usb});
    const QStringList before = rows(local(), "setup");
    for (const QString& folder :
         {QString("."), QString("backup"), QString("./usb"), QString("c:backup"), " " + usb}) {
        SCOPED_TRACE(folder.toStdString());
        const QString refusal = QString(kNotFromTheRoot).arg(folder);
        preferences::setupform& s = open();
        s.browsbutt->click();
        backupform& f = folders();
        test::type(f.btext, folder);
        f.okbutt->click();
        EXPECT_EQ(onebox(), std::pair(refusal, Icon::Critical));
        EXPECT_TRUE(f.isActive());
        // Still the stored folder, as the refusal came before anything was handed back.
        EXPECT_EQ(s.btext->text(), usb);
        f.canbutt->click();

        test::type(s.btext, folder);
        s.Command3->click();
        EXPECT_EQ(onebox(), std::pair(refusal, Icon::Critical));
        EXPECT_TRUE(s.isVisible());
        // The whole row is compared, so a refused folder must stop the save before any other field
        // is written.
        EXPECT_EQ(rows(local(), "setup"), before);
        // Ends both screens, so that each pass starts from a fresh one showing the stored folder.
        // The references s and f are dead after this.
        forms::destroyAll();
    }
    // A folder from the root is taken by both.
    preferences::setupform& s = open();
    s.browsbutt->click();
    test::type(folders().btext, dir_.path() + "/media");
    folders().okbutt->click();
    EXPECT_EQ(s.btext->text(), dir_.path() + "/media");
    s.Command3->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(first(local(), "setup", "backupstring").toString(), dir_.path() + "/media");
}

// --- repair and unlock

TEST_F(WorkstationDataTest, RepairHandsOverToTheMaintenanceToolAndEndsOnlyWhenItRuns) {
    local().execute("UPDATE setup SET datalocation = 'c:\\tillora'");  // the host
    preferences::setupform& s = open();
    ASSERT_TRUE(s.Command10->isEnabled());
    const QString notice =
        "IMPORTANT\r=========\rThe Database is automatically repaired and compacted by the Host "
        "Computer at each end of shift(Z read) reporting.\rIf you still want to Repair and "
        "Compact the Database manually,please ensure that all Computers on the Network are not "
        "currently running, or exited the TILLORA software";
    // Answers are used in the order queued: Ok for the notice, then No for the question. The tool
    // must not have been started after that.
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::No);
    s.Command10->click();
    EXPECT_EQ(boxes(), QStringList({notice, "Are you sure you want to proceed"}));
    EXPECT_TRUE(shell_.started.isEmpty());

    // The start now fails after both confirmations. The program must keep running and name the
    // file it could not start, or the user would be left with neither program.
    shell_.startSucceeds = false;
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::Yes);
    EXPECT_FALSE(ends([&] { s.Command10->click(); }));
    EXPECT_EQ(boxes(), QStringList({notice, "Are you sure you want to proceed",
                                    "Could not find file '" +
                                        shell::programPath(shell::Program::Dorvane) + "'."}));
    EXPECT_TRUE(s.isActive());

    shell_.startSucceeds = true;
    // Cleared so that the list checked below holds this start alone.
    shell_.started.clear();
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::Yes);
    EXPECT_TRUE(ends([&] { s.Command10->click(); }));
    EXPECT_EQ(shell_.started, QStringList{shell::programPath(shell::Program::Dorvane)});
    boxes();
}

TEST_F(WorkstationDataTest, UnlockClearsThisWorkstationsDrawerLockAndClosesWithoutSaving) {
    // Both databases are locked, so that clearing the local one can be told from clearing both.
    // The shared lock must still be '1' at the end.
    local().execute("UPDATE security SET sec = '1'");
    shared().execute("UPDATE security SET sec = '1'");
    preferences::setupform& s = open();
    // An edit left in the form, to show that the unlock closes the screen without passing through
    // its save.
    test::type(s.v1, "never saved");
    const QString question =
        "This option will allow you to use Tillora again, after the Cashdrawer was accessed, and "
        "Tillora was unable to record the activity, to want to continue";
    dialogs_.answer(Answer::No);
    s.unlockbutt->click();
    EXPECT_EQ(onebox(), std::pair(question, Icon::Information));
    EXPECT_EQ(first(local(), "security", "sec").toString(), "1");

    // Yes clears the lock and gives a second box, where No above left the lock set after one.
    dialogs_.answer(Answer::Yes);
    s.unlockbutt->click();
    const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].box.text, "The system was unlocked successfully");
    EXPECT_EQ(shown[1].box.icon, Icon::Exclamation);
    EXPECT_FALSE(s.isLoaded());
    EXPECT_NE(forms::activeForm(), nullptr);  // the home screen
    EXPECT_EQ(first(local(), "security", "sec").toString(), "0");
    EXPECT_EQ(first(shared(), "security", "sec").toString(), "1");
    EXPECT_NE(first(shared(), "setup", "vouchera").toString(), "never saved");
    boxes();
}

}  // namespace
}  // namespace tillora
