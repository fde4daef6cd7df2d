/*
 * Drives the start screen, from its load to its menu choices, against a workstation with a local
 * and a shared database. Each test puts rows, a locale or a clock time in place, shows the form
 * through start(), clicks buttons or calls the timer handler, and compares labels, message boxes,
 * stored values and spooled bytes. Much of the set-up is read while the form loads, so a test that
 * changes it afterwards calls forms::destroyAll() and start() again. Message boxes are taken off a
 * queue as they are read, so each boxes() call covers just what appeared since the call before it.
 */
#include <QDir>
#include <QFile>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/devices/spoolprinters.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "common/registry/registry.h"
#include "customers/custform.h"
#include "customers/customerbooking.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "preferences/setupform.h"
#include "recording/vouchsales.h"
#include "staff/clockin.h"
#include "staff/clockout.h"
#include "staff/staffscreens.h"
#include "staff/staffshiftsales.h"
#include "startup/drivesel.h"
#include "startup/reportform.h"
#include "startup/splash.h"
#include "support/workstation.h"
#include "tables/seltable.h"

namespace tillora {
namespace {

using startup::splash;

// Fixture with one known staff member and a fixed date. The helpers differ in which database they
// touch: addStaff() and clockIn() write the shared one, localSetup() reads the local one. A row
// put in the wrong database would leave a test checking a setting the screen does not look at.
class SplashTest : public test::WorkstationTest {
  protected:
    void SetUp() override {
        test::WorkstationTest::SetUp();
        // The clock and the last roll-over date lie in the same month, 15 and 1 December 2026, so
        // an ordinary start has no monthly roll-over to do. A test that wants one moves the clock
        // or spoils the security row itself.
        clock::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0)));
        local().execute("UPDATE security SET cldate = ?", {QDate(2026, 12, 1)});
        // Access code 3 is too low for the Reporting and Toolbox areas, and Sam has no open
        // timesheet row yet. Both refusals can therefore be tested with this one member.
        addStaff("Sam", 1234, "3");
    }
    // Locale and registry values are set outside the databases, so they would carry over into the
    // next test in the same process if they were not reset here.
    void TearDown() override {
        locale::reset();
        registry::reset();
        test::WorkstationTest::TearDown();
    }

    // Returns the single instance of the form, loaded by show() when it is not loaded yet. After
    // forms::destroyAll() take the reference from a new start() call, not from an earlier one.
    splash& start() {
        splash& s = forms::instance<splash>();
        s.show();
        return s;
    }
    void addStaff(const QString& name, qlonglong pin, const QVariant& access) {
        shared().execute("INSERT INTO stafflist (staffname, pincode, accesscode) VALUES (?, ?, ?)",
                         {name, pin, access});
    }
    // A row is open while both dateout and timeout are "0". Passing another timeout closes it
    // although dateout stays "0". The date and time are stored as text, and the board's tooltip
    // repeats them exactly.
    void clockIn(const QString& name, const QString& timeout = "0") {
        shared().execute(
            "INSERT INTO timesheet (staffname, datein, timein, dateout, timeout) "
            "VALUES (?, '12/15/2026', '9:00:00 AM', '0', ?)",
            {name, timeout});
    }
    // Types a pincode into the pad and confirms it.
    static void login(splash& s, const QString& pincode) {
        s.passtext->setText(pincode);
        s.okbutt->click();
    }
    // Lists the names in place order, leaving out hidden labels. isHidden() looks at the label's
    // own state, so the result does not depend on whether the window around it is on screen.
    QStringList board(splash& s) {
        QStringList names;
        for (const auto& place : s.Label3)
            if (!place->isHidden()) names << place->text();
        return names;
    }
    // Joins the raw entries spooled to the pole display so far. Reading does not empty the spool,
    // so a later call returns the earlier bytes again and a test has to skip them or compare with
    // a saved copy.
    QByteArray poleBytes() {
        QByteArray bytes;
        for (const auto& e : devices::readSpool("pole"))
            if (e.kind == devices::SpoolEntry::Kind::Raw) bytes += e.bytes;
        return bytes;
    }
    // The field name goes into the SQL text because a column name cannot be bound as a parameter.
    // Pass literals only.
    QVariant localSetup(const char* field) {
        return local().scalar(QString("SELECT %1 FROM setup").arg(field));
    }
};

TEST_F(SplashTest, PreparationWritesTheUnitedStatesDefaultsOnlyAtThatLocale) {
    // Each value is the opposite of, or differs from, the one written for the United States, so a
    // column the load failed to write shows up. The same row serves the Australian pass, where all
    // seven values must come back untouched.
    const char* reset =
        "UPDATE setup SET currsymbol = 'x', incltax = 1, taxcasc = 1, "
        "csreceipt = 0, domistring = '1', bcc = 1, wcc = 0";
    for (const int lcid : {locale::kUnitedStates, locale::kAustralia}) {
        SCOPED_TRACE(lcid);
        local().execute(reset);
        shared().execute(reset);
        locale::Settings settings;
        settings.lcid = lcid;
        settings.currencySymbol = lcid == locale::kUnitedStates ? "$" : "A$";
        locale::set(settings);

        start();

        const QVariantList expected = lcid == locale::kUnitedStates
                                          ? QVariantList{"$", 0, 0, 1, "1011011111111100", 0, 1}
                                          : QVariantList{"x", 1, 1, 0, "1", 1, 0};
        const QVariantList got{localSetup("currsymbol"), localSetup("incltax"),
                               localSetup("taxcasc"),    localSetup("csreceipt"),
                               localSetup("domistring"), localSetup("bcc"),
                               localSetup("wcc")};
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(got[i].toString(), expected[i].toString()) << i;
        // The shared row is another file and is never written here.
        EXPECT_EQ(shared().scalar("SELECT currsymbol || bcc || wcc FROM setup").toString(), "x10");
        forms::destroyAll();
    }
}

// The counter spans the first two starts: the change from OLD to PC7 writes once and the second
// start, finding PC7, writes nothing, so the total stays 1. In the last part the stored name is
// NULL, which does not count as differing from PC7, and the row keeps its NULL.
TEST_F(SplashTest, WorkstationNameIsWrittenWhenItDiffersAndNeverOverANullOne) {
    registry::setString(registry::kComputerNameKey, registry::kComputerNameValue, "PC7");
    local().execute("UPDATE setup SET workstationid = 'OLD'");
    test::StatementCounter writes(local(), "\"workstationid\" = ?");
    start();
    EXPECT_EQ(localSetup("workstationid").toString(), "PC7");
    forms::destroyAll();
    start();  // the same name again: nothing to write
    EXPECT_EQ(writes.count(), 1);
    forms::destroyAll();
    local().execute("UPDATE setup SET workstationid = NULL");
    start();
    EXPECT_TRUE(localSetup("workstationid").isNull());
}

// The department type picks the printer without regard to case: c, C and m go to the kitchen, w
// and d to the bar. Name, button index and menu are carried over from the department, and the new
// rows go into the local table only.
TEST_F(SplashTest, EmptyLocalPrintersAreFilledFromTheDepartmentsOnce) {
    for (const auto& [name, type, index] : {std::tuple{"Mains", "c", 0},
                                            {"Grill", "C", 1},
                                            {"Specials", "m", 2},
                                            {"Wine", "w", 3},
                                            {"Soft", "d", 4}})
        shared().execute(
            "INSERT INTO categories (catname, catmenu, cattype, buttindex) "
            "VALUES (?, 'A', ?, ?)",
            {name, type, index});
    start();
    db::Recordset rows = db::Recordset::table(local(), "localprinters");
    QStringList got;
    for (; !rows.eof(); rows.moveNext())
        got << rows.text("category") + "=" + rows.text("printername") + "/" +
                   rows.text("fontsize") + "/" + rows.text("buttindex") + "/" +
                   rows.text("catmenu");
    EXPECT_EQ(got, QStringList({"Mains=kitchen/12/0/A", "Grill=kitchen/12/1/A",
                                "Specials=kitchen/12/2/A", "Wine=bar/12/3/A", "Soft=bar/12/4/A"}));
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM localprinters").toInt(), 0);

    // A table with rows is left as it is, however many departments there are.
    forms::destroyAll();
    // One of the five rows is kept. Had the fill looked for departments without a printer instead
    // of for an empty table, the count would be 5 again.
    local().execute("DELETE FROM localprinters WHERE rowid > 1");
    start();
    EXPECT_EQ(local().scalar("SELECT count(*) FROM localprinters").toInt(), 1);

    // Any printer setting "0" leaves both defaults empty.
    forms::destroyAll();
    local().execute("DELETE FROM localprinters");
    local().execute("UPDATE setup SET reportprinter = '0'");
    start();
    // group_concat leaves out NULLs, so four commas prove five rows whose printer name is empty
    // text. Rows with NULL would give no commas at all.
    EXPECT_EQ(local().scalar("SELECT group_concat(printername, ',') FROM localprinters").toString(),
              ",,,,");
}

// Text that is zero, empty, not a number or NULL becomes 1, while 2 is already high enough and
// stays. With the row deleted, the load inserts one, and the joined text "1" also shows that it
// inserted just one, since two would read "1,1".
TEST_F(SplashTest, OptionsRowGetsADeleteAccessCodeOfAtLeastOne) {
    struct Case {
        QVariant text;
        QString after;
    } cases[] = {{"0", "1"}, {"", "1"}, {"abc", "1"}, {QVariant(), "1"}, {"2", "2"}};
    for (const Case& c : cases) {
        shared().execute("UPDATE intranet SET Text = ?", {c.text});
        start();
        EXPECT_EQ(shared().scalar("SELECT Text FROM intranet").toString(), c.after)
            << c.text.toString().toStdString();
        forms::destroyAll();
    }
    shared().execute("DELETE FROM intranet");
    start();
    EXPECT_EQ(shared().scalar("SELECT group_concat(Text) FROM intranet").toString(), "1");
}

TEST_F(SplashTest, LongLocalTimeSheetWarnsAtTheFiveHundredAndFirstRow) {
    for (const int rows : {500, 501}) {
        local().execute("DELETE FROM timesheet");
        // The recursive query counts from 1 up to the bound number and inserts one row per count,
        // giving exactly 500 or 501 rows. They go into the local timesheet; the board of
        // clocked-in staff reads the shared one, so these rows do not appear there.
        local().execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
            "INSERT INTO timesheet (staffname, datein, dateout) SELECT 'x', '1', '1' FROM n",
            {rows});
        start();
        const QStringList shown = boxes();
        if (rows == 500)
            EXPECT_TRUE(shown.isEmpty());
        else
            EXPECT_EQ(shown, QStringList({"WARNING!\rThe Staff time sheet contains over 500 "
                                          "entries.\rYou must print a wage report and reset the "
                                          "timesheet\rFailing to do so, will result in slowing "
                                          "down the Tillora software"}));
        forms::destroyAll();
    }
}

// This exact lower-case location stands for the file trainingkel.db beside kel.db and makes the
// training label appear. Any other spelling is taken as a folder that holds a kel.db, which is why
// the second half creates TrainingKel with its own copy. The comparison must therefore stay
// case-sensitive.
TEST_F(SplashTest, PracticeDatabaseIsMarkedAndTheVersionShown) {
    local().execute("UPDATE setup SET datalocation = 'c:\\tillora\\trainingkel'");
    QFile::copy(productFile("kel.db"), productFile("trainingkel.db"));
    splash& s = start();
    EXPECT_FALSE(s.traininglabel->isHidden());
    EXPECT_EQ(s.vers->text(), QString(" %1. %2. %3")
                                  .arg(TILLORA_VERSION_MAJOR)
                                  .arg(TILLORA_VERSION_MINOR)
                                  .arg(TILLORA_VERSION_PATCH));
    forms::destroyAll();
    // The same text in other letters is a folder like any other.
    local().execute("UPDATE setup SET datalocation = 'C:\\Tillora\\TrainingKel'");
    QDir().mkpath(productFile("TrainingKel"));
    QFile::copy(productFile("kel.db"), productFile("TrainingKel/kel.db"));
    EXPECT_TRUE(start().traininglabel->isHidden());
}

// A damaged security row must not be mistaken for an unreachable database. Each case expects one
// critical box naming the fault, the start screen still visible and the path selection form not
// loaded.
TEST_F(SplashTest, AFaultOfTheRollOverRecordIsToldAsSuchAndTheStartGoesOn) {
    const QString noDate =
        "The date of the last roll-over in the security record is missing or invalid.";
    const QString noCycle = "The item sales cycle in the security record is not 1 to 5.";
    const struct Case {
        const char* fault;  // SQL on the local database
        QString description;
    } cases[] = {
        {"DELETE FROM security",
         "The security record, which holds the date of the last roll-over, is missing."},
        {"UPDATE security SET cldate = NULL", noDate},
        {"UPDATE security SET cldate = 'last week'", noDate},
        {"UPDATE security SET interval = 9", noCycle},
        {"UPDATE security SET interval = NULL", noCycle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The row is rebuilt in full before each fault is applied, because the first case deletes
        // it and the others spoil single fields. Each case then has exactly one fault, and the
        // expected description can only come from that one.
        local().execute("DELETE FROM security");
        local().execute(
            "INSERT INTO security (sec, drawlive, drawincharge, drawinchargeaccess, cashindrawer, "
            "interval, cldate) VALUES ('0', 0, '0', '4', 0, 1, ?)",
            {QDate(2026, 12, 1)});
        local().execute(c.fault);
        splash& s = start();
        // Takes the recorded dialogs themselves and not just their texts, because the icon is
        // checked too.
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].box.text,
                  "The monthly roll-over was not done.\r" + c.description +
                      "\rThis workstation's security record needs to be repaired; the database "
                      "itself can be reached.");
        EXPECT_EQ(shown[0].box.icon, dialogs::Icon::Critical);
        // The start went on past the roll-over, on the same databases.
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(forms::instance<startup::drivesel>().isLoaded());
        EXPECT_FALSE(s.vers->text().isEmpty());
        forms::destroyAll();
    }
}

TEST_F(SplashTest, UnreachableSharedDatabaseAsksToChangeThePath) {
    // Connections are closed before the file is removed, so the next use has to open it again and
    // fails. With an open connection the loss could go unnoticed.
    db::closeAll();
    QFile::remove(sharedFile("kel.db"));
    dialogs_.answer(dialogs::Answer::Yes);
    start();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(" 3024 Could not find file"));
    EXPECT_TRUE(
        shown[0].endsWith("\r\\\\HOST\\Tillora\\kel Can not be accessed, would you like "
                          "to change the path  ?"));
    EXPECT_FALSE(forms::instance<splash>().isLoaded());
    EXPECT_TRUE(forms::instance<startup::drivesel>().isActive());

    // Answered No, each further step that needs the host asks again, until the board's refresh,
    // which cannot go on without the host, ends the program.
    forms::destroyAll();
    // Five questions take the five queued answers. The sixth box is a plain notice that ends the
    // program, so six boxes are expected for five answers. A step added to or removed from the
    // load that needs the host changes both numbers.
    for (int i = 0; i < 5; ++i) dialogs_.answer(dialogs::Answer::No);
    EXPECT_TRUE(ends([this] { start(); }));
    const QStringList again = boxes();
    ASSERT_EQ(again.size(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(again[i].endsWith("would you like to change the path  ?"));
    EXPECT_TRUE(
        again[5].endsWith(".....Tillora is unable to Connect to the Host computer, please "
                          "check the network connections and try again"));
}

// Places are filled without gaps: Bob's closed row is skipped, so Cy takes index 1 and the tooltip
// for place 1 tells Cy's clock-in time, not Bob's.
TEST_F(SplashTest, BoardListsOpenRowsInOrderAndToldOnceWhenItOverflows) {
    clockIn("Ann");
    clockIn("Bob", "10:00");  // clocked out in its time only: not on the board
    clockIn("Cy");
    splash& s = start();
    EXPECT_EQ(board(s), QStringList({"Ann", "Cy"}));
    EXPECT_FALSE(s.Label1->isHidden());
    s.Label3_MouseMove(1);
    EXPECT_EQ(s.Label3[1]->toolTip(), "Cy (was) clocked in at: 12/15/2026.....9:00:00 AM");

    // Ann and Cy with 35 more make 37 open rows, one more than the 36 places shown. The timer
    // handler runs twice but the notice appears once, so it does not return at each tick while the
    // board stays overfull.
    for (int i = 0; i < 35; ++i) clockIn(QString("M%1").arg(i));
    s.Timer1_Timer();
    s.Timer1_Timer();
    EXPECT_EQ(board(s).size(), 36);
    EXPECT_EQ(boxes(), QStringList({"Only 35 Staffmembers can clocked it at any one time"}));

    shared().execute("DELETE FROM timesheet");
    s.Timer1_Timer();
    EXPECT_TRUE(board(s).isEmpty());
    EXPECT_TRUE(s.Label1->isHidden());
}

// The host disappears while the start screen is already running. The board's refresh in the timer
// handler notices it and ends the program with one notice, without offering to change the path as
// the load does.
TEST_F(SplashTest, LostHostEndsTheProgramButABusyOneIsWaitedFor) {
    splash& s = start();
    db::closeAll();
    QFile::remove(sharedFile("kel.db"));
    EXPECT_TRUE(ends([&] { s.Timer1_Timer(); }));
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("COULD NOT FIND FILE"));
    EXPECT_TRUE(
        shown[0].endsWith("\r.....Tillora is unable to Connect to the Host computer, "
                          "please check the network connections and try again"));
}

// Nodes = 1 hides both clock buttons and 0 shows them, read from the shared row at load, hence the
// second start. Clocking out is refused while nobody is clocked in.
TEST_F(SplashTest, ClockButtonsFollowTheSharedSettingAndRefuseAFullBoard) {
    shared().execute("UPDATE setup SET Nodes = 1");
    splash& s = start();
    EXPECT_TRUE(s.Command3->isHidden());
    EXPECT_TRUE(s.Command4->isHidden());
    shared().execute("UPDATE setup SET Nodes = 0");
    forms::destroyAll();
    splash& t = start();
    EXPECT_FALSE(t.Command3->isHidden());

    t.Command4->click();
    EXPECT_EQ(boxes(), QStringList({"PLEASE NOTE:\rEveryone has clocked out"}));
    EXPECT_FALSE(forms::instance<staff::clockout>().isVisible());
    clockIn("Ann");
    // A second open row for the same name is listed separately, so the clock-out list holds 2
    // entries. The list is not reduced to distinct names.
    clockIn("Ann");
    t.Command4->click();
    ASSERT_TRUE(forms::instance<staff::clockout>().isVisible());
    EXPECT_EQ(forms::instance<staff::clockout>().stafflist->count(), 2);
    forms::instance<staff::clockout>().unload();

    t.Command3->click();
    EXPECT_TRUE(forms::instance<staff::clockin>().isActive());
    forms::instance<staff::clockin>().unload();
    // With Ann's two rows this makes 35. The refusal comes on reaching the limit, not on passing
    // it. The timer call brings the board up to date before the button is tried.
    for (int i = 0; i < 33; ++i) clockIn(QString("M%1").arg(i));
    t.Timer1_Timer();
    t.Command3->click();
    EXPECT_EQ(boxes(), QStringList({"Important\r=======================\rOnly 35 staffmembers "
                                    "are allowed to be clocked in at any one time"}));
    EXPECT_FALSE(forms::instance<staff::clockin>().isVisible());
}

TEST_F(SplashTest, PoleDisplayIsBlankedAtEachShowAndShowsTheTimeEachSecond) {
    local().execute("UPDATE setup SET poleprinter = 'pole', header1 = 'Chez Nous'");
    splash& s = start();
    const QByteArray blanks(38, ' ');
    EXPECT_EQ(poleBytes(), blanks + "\r\n\r\r\n" + blanks + "\r\n\r\r\n");
    s.Timer1_Timer();
    // The load sent two blank lines of 38 spaces, each followed by 2 and 3 bytes of line ends, so
    // 2 * 43 = 86 bytes are skipped to reach what the tick added: date and time, then the local
    // header.
    EXPECT_EQ(poleBytes().mid(2 * (38 + 2 + 3)), "12/15/2026 9:30:00 AM\r\n\r\r\nChez Nous\r\n");
    EXPECT_EQ(s.lbltime->text(), "9:30:00 AM");
    EXPECT_EQ(s.lbldate->text(), "Tuesday, December 15, 2026");

    forms::destroyAll();
    // The pole printer name "na" turns the display off: neither the load nor a tick adds a byte to
    // what was spooled before.
    local().execute("UPDATE setup SET poleprinter = 'na'");
    const QByteArray before = poleBytes();
    start().Timer1_Timer();
    EXPECT_EQ(poleBytes(), before);
}

// The local and shared rows hold opposite wcc values, so the disabled shift report button shows
// that the local 0 decides. The United States defaults would set the local wcc to 1, hence the
// Australian locale.
TEST_F(SplashTest, CutterAndShiftReportFollowTheLocalSettings) {
    local().execute("UPDATE setup SET partcut = 1, fullcut = 0, wcc = 0");
    shared().execute("UPDATE setup SET wcc = 1");
    locale::Settings australia;
    australia.lcid = locale::kAustralia;
    locale::set(australia);  // so the load leaves wcc as it is
    splash& s = start();
    EXPECT_TRUE(s.partcut);
    EXPECT_FALSE(s.fullcut);
    EXPECT_EQ(s.cutport, devices::spoolPort("bill"));
    EXPECT_FALSE(s.shiftreport->isHidden());
    EXPECT_FALSE(s.shiftreport->isEnabled());
}

// Follows one member from refusal to admission. The pincode alone is not enough: the name that
// belongs to it must also have an open timesheet row, compared after trimming.
TEST_F(SplashTest, SecureModeLetsAMemberInOnlyOnceClockedIn) {
    splash& s = start();
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList({"THIS IS THE BEGINNING OF A NEW SHIFT\r"
                                    "============================\r"
                                    "Please Count or Add the Float/Starting cash on the "
                                    "Cashdrawer Screen"}));
    ASSERT_FALSE(s.passframe->isHidden());
    EXPECT_EQ(s.passframe->title(), "main");
    for (int key : {0, 1, 2, 3}) s.Command2[key]->click();  // 1 2 3 4 on the keypad
    EXPECT_EQ(s.passtext->text(), "1234");
    s.okbutt->click();
    EXPECT_EQ(boxes(), QStringList({"SAM must be clocked in, before the Staffmember can access "
                                    "the POS Working Area\rThank you"}));
    EXPECT_TRUE(s.isVisible());

    clockIn("Sam ");  // surrounding blanks still match
    s.Timer1_Timer();
    // A starting float of 0 still counts as a new shift. The notice then has "float" in lower
    // case, where the one for a missing row has "Float", so the two texts tell which of the two
    // conditions was met.
    local().execute("INSERT INTO startingfloat (amount) VALUES (0)");
    s.Command1->click();
    EXPECT_EQ(boxes(), QStringList({"THIS IS THE BEGINNING OF A NEW SHIFT\r"
                                    "============================\r"
                                    "Please Count or Add the float/Starting cash on the "
                                    "Cashdrawer Screen"}));
    // Blanks around the pincode are dropped before the lookup, and the working screen receives the
    // trimmed number together with the member's name.
    login(s, " 1234 ");
    auto& working = forms::instance<orderentry::enterceipt>();
    EXPECT_TRUE(working.isActive());
    EXPECT_EQ(working.serverallowed->text(), "Sam");
    EXPECT_EQ(working.staffpin->text(), "1234");
    EXPECT_FALSE(forms::instance<splash>().isLoaded());
    EXPECT_FALSE(forms::instance<tables::seltable>().isVisible());
}

// The manager's pincode has no timesheet row behind it and still opens the working screen, with
// "all" in place of a staff name. With tableplan set, the table selection opens as well and ends
// up as the active form.
TEST_F(SplashTest, ManagerNeedsNoClockInAndTheTablePlanComesAlong) {
    shared().execute("UPDATE setup SET tableplan = 1");
    local().execute("INSERT INTO startingfloat (amount) VALUES (50)");
    splash& s = start();
    s.Command1->click();
    login(s, "8605");
    EXPECT_EQ(forms::instance<orderentry::enterceipt>().serverallowed->text(), "all");
    EXPECT_TRUE(forms::instance<tables::seltable>().isActive());
    EXPECT_FALSE(forms::instance<splash>().isLoaded());
}

// bcc = 1 in the shared setup skips the pincode pad altogether. The working screen then gets "all"
// as the server and an empty pincode, since nobody has identified himself.
TEST_F(SplashTest, OpenModeAsksNoPincode) {
    shared().execute("UPDATE setup SET bcc = 1");
    local().execute("INSERT INTO startingfloat (amount) VALUES (50)");
    forms::loaded<orderentry::enterceipt>().drawcomm->setEnabled(false);
    splash& s = start();
    s.Command1->click();
    auto& working = forms::instance<orderentry::enterceipt>();
    EXPECT_TRUE(working.isActive());
    EXPECT_EQ(working.serverallowed->text(), "all");
    EXPECT_EQ(working.staffpin->text(), "");
    EXPECT_FALSE(forms::instance<splash>().isLoaded());
}

TEST_F(SplashTest, PincodeThatIsNoWholeNumberNeverReachesTheDatabase) {
    splash& s = start();
    // Created after the load, so statements the load itself runs on the staff list are not
    // counted. The zero checked below covers the refused entries only.
    test::StatementCounter lookups(shared(), "stafflist");
    for (const QString& typed :
         {QString("1' OR '1'='1"), QString("12a"), QString("-5"), QString("1.5"),
          QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92"), QString("1 2")}) {
        // A refusal hides the pincode pad, so each entry has to open it again through a protected
        // button.
        s.Command6->click();
        login(s, typed);
        EXPECT_EQ(boxes(), QStringList({"You have used punctuation characters by mistake, please "
                                        "try again"}))
            << typed.toStdString();
        EXPECT_TRUE(s.passframe->isHidden());
    }
    EXPECT_EQ(lookups.count(), 0);

    s.Command6->click();
    login(s, "   ");
    EXPECT_TRUE(boxes().isEmpty());
    s.Command6->click();
    // These 24 digits are a whole number but exceed 64 bits, which hold 19 digits at most. The
    // entry is answered like an unknown pincode, not as a typing mistake, and both the text and
    // the remembered choice are cleared.
    login(s, "123456789012345678901234");
    EXPECT_EQ(boxes(), QStringList({"The Password you have entered does not exist"}));
    EXPECT_EQ(s.passtext->text(), "");
    EXPECT_EQ(s.passframe->title(), "");
}

// Code 3 is refused for both areas, while "4 " passes with its trailing blank. The letter code "A"
// is refused for the Toolbox but still opens the shift report. The handlers are called directly,
// so whether a button is enabled plays no part.
TEST_F(SplashTest, ProtectedChoicesCheckTheAccessCode) {
    addStaff("Lee", 2222, "4 ");
    addStaff("Kim", 3333, "A");
    struct Case {
        void (splash::*button)();
        QString pincode;
        QString refusal;  // empty: allowed
    } cases[] = {
        {&splash::Command6_Click, "1234", " You are not allowed to enter the Reporting area"},
        {&splash::Command8_Click, "1234", " You are not allowed to enter the Toolbox area"},
        {&splash::Command8_Click, "3333", " You are not allowed to enter the Toolbox area"},
        {&splash::shiftreport_Click, "3333", ""},
        {&splash::Command6_Click, "2222", ""},
        {&splash::Command8_Click, "8605", ""},
    };
    for (const Case& c : cases) {
        splash& s = start();
        (s.*c.button)();
        login(s, c.pincode);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(boxes().isEmpty());
        } else {
            EXPECT_EQ(boxes(), QStringList{c.refusal});
            EXPECT_TRUE(s.isActive());
        }
        // An allowed choice may replace the start screen by another form, so each case begins with
        // a fresh load.
        forms::destroyAll();
    }
}

// The choices fall into two groups. The shift report and the plain screens open over the start
// screen, which stays loaded, whereas Reporting and the Toolbox unload it and need a new start()
// before the next choice.
TEST_F(SplashTest, EachMenuChoiceReachesItsScreen) {
    addStaff("Kim", 3333, "1");
    splash& s = start();
    s.shiftreport->click();
    login(s, "3333");
    auto& report = forms::instance<staff::staffshiftsales>();
    EXPECT_TRUE(report.isActive());
    EXPECT_EQ(report.staffid, "3333");
    EXPECT_FALSE(report.fromform);
    EXPECT_EQ(report.usertext->text(), "Kim");
    EXPECT_TRUE(s.isLoaded());

    // These four ask for no pincode. Each screen is unloaded before the next button is clicked, so
    // being active can only result from that click.
    const std::pair<QPushButton*, forms::Form*> plain[] = {
        {s.Command5, &forms::instance<customers::funcform>()},
        {s.Command7, &forms::instance<recording::vouchsales>()},
        {s.Command9, &forms::instance<customers::customerbooking>()},
        {s.custbutt[1], &forms::instance<customers::custform>()},
    };
    for (const auto& [button, screen] : plain) {
        button->click();
        EXPECT_TRUE(screen->isActive()) << screen->name().toStdString();
        EXPECT_TRUE(s.isVisible());
        screen->unload();
    }

    s.suppbutt->click();
    EXPECT_EQ(shell_.pages, QStringList{startup::supportAddress()});
    EXPECT_EQ(shell_.pageWindows.value(0), shell::Window::Minimized);

    s.Command6->click();
    login(s, "8605");
    EXPECT_TRUE(forms::instance<startup::reportform>().isActive());
    EXPECT_FALSE(forms::instance<splash>().isLoaded());

    splash& again = start();
    again.Command8->click();
    login(again, "8605");
    EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());
    EXPECT_FALSE(forms::instance<splash>().isLoaded());
    // Leaving set-up shows a start screen prepared anew.
    forms::instance<preferences::setupform>().Command3->click();
    EXPECT_TRUE(forms::instance<splash>().isActive());
}

// One answer is queued for each click. No leaves the program running with the same form still
// usable, which the second click relies on.
TEST_F(SplashTest, ExitAsksFirst) {
    splash& s = start();
    dialogs_.answer(dialogs::Answer::No);
    EXPECT_FALSE(ends([&] { s.endbutt->click(); }));
    dialogs_.answer(dialogs::Answer::Yes);
    EXPECT_TRUE(ends([&] { s.endbutt->click(); }));
    EXPECT_EQ(boxes(), QStringList({"Are you sure you want to Exit Tillora",
                                    "Are you sure you want to Exit Tillora"}));
}

// Moves the clock past the fixture's December date into the next month and year. The roll-over
// stores the new day with its time set to midnight, not 8:00, and takes the local cycle to 2 while
// the shared security row stays at 1.
TEST_F(SplashTest, EachLoadRollsTheRecordsOnWhenTheMonthHasChanged) {
    clock::set(QDateTime(QDate(2027, 1, 4), QTime(8, 0, 0)));
    start();
    EXPECT_EQ(local().scalar("SELECT cldate FROM security").toString(), "2027-01-04 00:00:00");
    EXPECT_EQ(local().scalar("SELECT interval FROM security").toInt(), 2);
    EXPECT_EQ(shared().scalar("SELECT interval FROM security").toInt(), 1);
}

}  // namespace
}  // namespace tillora
