// The preferences screen and its records: each setting loaded from the row it belongs to,
// changed on screen and saved into that row and no other; the first save of a business without
// settings; a save that fails or is refused stores nothing.
#include "common/dialogs/dialogs.h"
#include "preferences/preferencesfixture.h"
#include "startup/drivesel.h"
#include "startup/rules/install.h"
#include "startup/splash.h"
#include "startup/welcomeform.h"

namespace tillora {
namespace {

using preferences::setupform;

// Saves the preferences screen into real databases and checks which row took each value. A table
// of cases gives a field's record, its stored value, what the screen should show of it, a change
// and the value expected afterwards; one test walks through them, opening a screen per case. The
// enum picks database and table through where() and tableOf(), while elsewhere() gives the same
// table in the other database to show it untouched. The other tests look at absent rows, failing
// writes, refused input, failed loading and the screen that follows a save.
enum class Record { Intranet, Shared, Local, Security };

// shown and change are plain function pointers, so a case can hold only lambdas without captures.
// The table is built before a screen exists, and the running case passes its own screen in.
struct RecordCase {
    Record record;
    const char* field;
    QVariant stored;               // the field's value before the screen loads
    QString (*shown)(setupform&);  // what the screen shows of it
    QString shownText;
    void (*change)(setupform&);    // what the user changes
    QVariant saved;                // the field's value after "Save and Exit"
    // Applied before stored, for fields that depend on each other: halfhigh = 1 is set up with
    // halfsplit = 0, for example, so the screen does not find both options of a pair chosen.
    const char* before = nullptr;  // more of the record, as SQL assignments
};

QString chosen(const QAbstractButton* b) {
    return b->isChecked() ? "chosen" : "not chosen";
}

// The return type is spelled out so that each lambda converts to the pointer type of shown,
// whatever string type the expression itself has.
#define SHOW(expr) [](setupform& s) -> QString { return expr; }
// Several statements go in with semicolons between them, as for domistring; a comma outside
// parentheses would end the macro argument.
#define DO(stmt) [](setupform& s) { stmt; }

// Stored and shown values are not always alike. Nodes runs backwards: 0 shows Option15[1], the
// clock on, and choosing Option16[2] saves 1. diviateperc is ten times the slider: 70 shows as 7,
// and moving it to 3 saves 30. An unset surcharge shows as 0.00, and an emptied one saves 0. A
// voucher name of blanks only saves as "Name me", while " Birthday " keeps its outer spaces. Many
// options are cleared by clicking their partner, as halfhigh is by halfsplit.
const RecordCase kCases[] = {
    {Record::Intranet, "Text", "3", SHOW(s.delaccess->text()), "3",
     DO(test::type(s.delaccess, "2")), "2"},
    {Record::Intranet, "mailread", 1, SHOW(chosen(s.tipcheck)), "chosen", DO(s.tipcheck->click()),
     0},
    {Record::Shared, "clearcheck", 1, SHOW(chosen(s.clearcheck)), "chosen",
     DO(s.clearcheck->click()), 0},
    {Record::Shared, "domistring", "1011011111111100", SHOW([&] {
         // Spells the boxes as digits in the order of Check1. The change clicks boxes 1 and 15,
         // counted from 0, so 1011011111111100 becomes 1111011111111101.
         QString mask;
         for (const auto& b : s.Check1) mask += b->isChecked() ? "1" : "0";
         return mask;
     }()),
     "1011011111111100", DO(s.Check1[1]->click(); s.Check1[15]->click()), "1111011111111101"},
    {Record::Shared, "halfhigh", 1, SHOW(chosen(s.halfhigh)), "chosen", DO(s.halfsplit->click()), 0,
     "halfsplit = 0"},
    {Record::Shared, "halfsplit", 0, SHOW(chosen(s.halfsplit)), "not chosen",
     DO(s.halfsplit->click()), 1, "halfhigh = 1"},
    {Record::Shared, "pizzata", 1.5, SHOW(s.pizzata->text()), "1.5",
     DO(test::type(s.pizzata, "2.25")), 2.25},
    {Record::Shared, "pizzahd", 2, SHOW(s.pizzahd->text()), "2", DO(test::type(s.pizzahd, "0")), 0},
    {Record::Shared, "pizzadi", QVariant(), SHOW(s.pizzadi->text()), "0.00",
     DO(test::type(s.pizzadi, "1")), 1},
    {Record::Shared, "tasurcharge", 1.5, SHOW(s.tasurcharge->text()), "1.5",
     DO(test::type(s.tasurcharge, "2")), 2},
    {Record::Shared, "hdsurcharge", 3, SHOW(s.hdsurcharge->text()), "3",
     DO(test::type(s.hdsurcharge, "3.5")), 3.5},
    {Record::Shared, "dinesurcharge", QVariant(), SHOW(s.dinesurcharge->text()), "0.00",
     DO(test::type(s.dinesurcharge, "0.75")), 0.75},
    {Record::Shared, "satsurcharge", 0.5, SHOW(s.satsurcharge->text()), "0.5",
     DO(test::type(s.satsurcharge, "1")), 1},
    {Record::Shared, "sunsurcharge", 1.25, SHOW(s.sunsurcharge->text()), "1.25",
     DO(test::type(s.sunsurcharge, "")), 0},
    {Record::Shared, "taitem", 1, SHOW(chosen(s.taitem[0])), "chosen", DO(s.tabill->click()), 0,
     "tabill = 0"},
    {Record::Shared, "tabill", 0, SHOW(chosen(s.tabill)), "not chosen", DO(s.tabill->click()), 1,
     "taitem = 1"},
    {Record::Shared, "hditem", 1, SHOW(chosen(s.hditem)), "chosen", DO(s.hdbill->click()), 0,
     "hdbill = 0"},
    {Record::Shared, "hdbill", 0, SHOW(chosen(s.hdbill)), "not chosen", DO(s.hdbill->click()), 1,
     "hditem = 1"},
    {Record::Shared, "dinitem", 1, SHOW(chosen(s.dineitem)), "chosen", DO(s.dinebill->click()), 0,
     "dinbill = 0"},
    {Record::Shared, "dinbill", 0, SHOW(chosen(s.dinebill)), "not chosen", DO(s.dinebill->click()),
     1, "dinitem = 1"},
    {Record::Shared, "satitem", 1, SHOW(chosen(s.satitem)), "chosen", DO(s.satbill->click()), 0,
     "satbill = 0"},
    {Record::Shared, "satbill", 0, SHOW(chosen(s.satbill)), "not chosen", DO(s.satbill->click()), 1,
     "satitem = 1"},
    {Record::Shared, "sunitem", 1, SHOW(chosen(s.sunitem)), "chosen", DO(s.sunbill->click()), 0,
     "sunbill = 0"},
    {Record::Shared, "sunbill", 0, SHOW(chosen(s.sunbill)), "not chosen", DO(s.sunbill->click()), 1,
     "sunitem = 1"},
    {Record::Shared, "Tips", 12, SHOW(s.gratitude->text()), "12", DO(test::type(s.gratitude, "15")),
     15},
    {Record::Shared, "autoclock", 1, SHOW(chosen(s.autoclock)), "chosen", DO(s.autoclock->click()),
     0},
    {Record::Shared, "csreceipt", 0, SHOW(chosen(s.csreceipt)), "not chosen",
     DO(s.csreceipt->click()), 1},
    {Record::Shared, "tableplan", 0, SHOW(chosen(s.tablecheck)), "not chosen",
     DO(s.tablecheck->click()), 1},
    {Record::Shared, "currsymbol", "R", SHOW(s.currsymbol->text() + s.curr[4]->text()), "RR",
     DO(test::type(s.currsymbol, "EUR")), "EUR"},
    {Record::Shared, "xsymbol", "-", SHOW(s.xsymbol->text()), "-", DO(test::type(s.xsymbol, "USD")),
     "USD"},
    {Record::Shared, "xrate", 1.25, SHOW(s.currlabel->text() + " = " + s.xrate->text()), "1 = 1.25",
     DO(test::type(s.xrate, "0.8")), 0.8},
    {Record::Shared, "checkprice", 10, SHOW(QString::number(s.Slider1->value()) + s.perc->text()),
     "1010 %", DO(s.Slider1->setValue(-5)), -5},
    {Record::Shared, "checkpriceall", 1, SHOW(chosen(s.allprice)), "chosen",
     DO(s.drinkprice->click()), 0},
    {Record::Shared, "checkpricedrink", 1, SHOW(chosen(s.drinkprice)), "chosen",
     DO(s.allprice->click()), 0},
    {Record::Shared, "checkpricecat", "Mains", SHOW(s.catprice->currentText()), "Mains",
     DO(s.catprice->setCurrentIndex(1)), "Wine"},
    {Record::Shared, "pricemenu", "Food", SHOW(s.menuprice->currentText()), "Food",
     DO(s.menuprice->setCurrentIndex(1)), "Bar", "maname = 'Food', mbname = 'Bar'"},
    {Record::Shared, "bcc", 1, SHOW(chosen(s.bcc) + "/" + chosen(s.wcc)), "chosen/not chosen",
     DO(s.wcc->click()), 0, "wcc = 0"},
    {Record::Shared, "wcc", 0, SHOW(chosen(s.wcc)), "not chosen", DO(s.wcc->click()), 1, "bcc = 1"},
    {Record::Shared, "rounding", 5, SHOW(s.round->text()), "5", DO(test::type(s.round, "10")), 10},
    {Record::Shared, "onnetwork", 1, SHOW(chosen(s.Option13)), "chosen", DO(s.Option14->click()),
     0},
    {Record::Shared, "Nodes", 0, SHOW(chosen(s.Option15[1])), "chosen", DO(s.Option16[2]->click()),
     1},
    {Record::Shared, "Nodes", 1, SHOW(chosen(s.Option16[2])), "chosen", DO(s.Option15[1]->click()),
     0},
    {Record::Shared, "mustorder", 1, SHOW(chosen(s.Option3)), "chosen", DO(s.Option4->click()), 0},
    {Record::Shared, "printbill", 0, SHOW(chosen(s.Option6)), "chosen", DO(s.Option5->click()), 1},
    {Record::Shared, "lunchstart", 7, SHOW(s.lunchstart->text()), "7",
     DO(test::type(s.lunchstart, "9")), 9},
    {Record::Shared, "checkav", 1, SHOW(chosen(s.Option7)), "chosen", DO(s.Option8[0]->click()), 0},
    {Record::Shared, "diviateperc", 70,
     SHOW(QString::number(s.Slider->value()) + "/" + s.Label7->text()), "7/70",
     DO(s.Slider->setValue(3)), 30},
    {Record::Shared, "stockcontrolactive", 1, SHOW(chosen(s.Option9)), "chosen",
     DO(s.Option10->click()), 0},
    {Record::Shared, "stockcontroldrink", 1, SHOW(chosen(s.Option1)), "chosen",
     DO(s.Option10->click()), 0, "stockcontrolactive = 0"},
    {Record::Shared, "stockcontrolspecials", 1,
     SHOW(chosen(s.Option2) + "/" + s.spcombo->currentText()), "chosen/Wine",
     DO(s.Option9->click()), 0, "stockcontrolactive = 0, specialcat = 'Wine'"},
    {Record::Shared, "specialcat", "Wine", SHOW(s.spcombo->currentText()), "Wine",
     DO(s.spcombo->setCurrentIndex(0)), "Mains", "stockcontrolspecials = 1"},
    {Record::Shared, "staffsales", 1, SHOW(chosen(s.Option11)), "chosen", DO(s.Option12->click()),
     0},
    {Record::Shared, "vouchera", "Staff meal", SHOW(s.v1->text()), "Staff meal",
     DO(test::type(s.v1, "Owner")), "Owner"},
    {Record::Shared, "voucherb", "Name me", SHOW(s.v2->text()), "Name me",
     DO(test::type(s.v2, " Birthday ")), " Birthday "},
    {Record::Shared, "voucherc", "Name me", SHOW(s.v3->text()), "Name me",
     DO(test::type(s.v3, "  ")), "Name me"},
    {Record::Shared, "itemhigh", 8, SHOW(s.itemhigh->text()), "8", DO(test::type(s.itemhigh, "12")),
     12},
    {Record::Shared, "loyalty", 1, SHOW(chosen(s.clon)), "chosen", DO(s.cloff->click()), 0},
    {Record::Shared, "ldiscount", 5, SHOW(s.disctext->text()), "5",
     DO(test::type(s.disctext, "7.5")), 7.5},
    {Record::Shared, "percentpreset", 10, SHOW(s.percsett->text()), "10",
     DO(test::type(s.percsett, "0")), 0},
    {Record::Shared, "percentkey", 3, SHOW(s.perccode->text()), "3",
     DO(test::type(s.perccode, "2")), 2},
    {Record::Shared, "serviceinterval", 20, SHOW(s.service->text()), "20",
     DO(test::type(s.service, "45")), 45},
    {Record::Local, "backupstring", "/mnt/usb", SHOW(s.btext->text()), "/mnt/usb",
     DO(test::type(s.btext, "/media/backup")), "/media/backup"},
    {Record::Security, "drawlive", 1, SHOW(chosen(s.cashlive) + "/" + chosen(s.cashsecure)),
     "chosen/not chosen", DO(s.cashsecure->click()), 0},
    {Record::Security, "drawinchargeaccess", "2", SHOW(s.liveaccess->text()), "2",
     DO(test::type(s.liveaccess, "3")), "3"},
    {Record::Security, "drawincharge", "Anna", SHOW(s.staffcharge->text()), "Anna",
     DO(test::type(s.staffcharge, "Ben")), "Ben"},
    {Record::Security, "cashindrawer", 150.5, SHOW(s.cashtext->text()), "150.5",
     DO(test::type(s.cashtext, "200")), 200},
};

#undef SHOW
#undef DO

class SetupformRecordsTest : public test::PreferencesTest {
  protected:
    // The lists then hold "Mains" at index 0 and "Wine" at index 1, and the cases for
    // checkpricecat and specialcat select by these numbers.
    void SetUp() override {
        test::PreferencesTest::SetUp();
        department("Mains");
        department("Wine", "A", "w", 1);
    }
    // The database and table of a record, and of the same table in the other database.
    db::Database where(Record r) {
        return r == Record::Intranet || r == Record::Shared ? shared() : local();
    }
    // The opposite of where(): a save aimed at the wrong database would change the row found here.
    db::Database elsewhere(Record r) {
        return r == Record::Intranet || r == Record::Shared ? local() : shared();
    }
    // Shared and Local both mean the setup table; where() alone tells them apart.
    static QString tableOf(Record r) {
        return r == Record::Intranet ? "intranet" : r == Record::Security ? "security" : "setup";
    }
};

TEST_F(SetupformRecordsTest, EachSettingIsLoadedFromItsRowAndSavedIntoItAlone) {
    // The databases carry over from case to case, including the values that earlier saves stored.
    // A case that depends on another field therefore sets it through before.
    for (const RecordCase& c : kCases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.stored.toString().toStdString());
        const QString table = tableOf(c.record);
        if (c.before) where(c.record).execute("UPDATE " + table + " SET " + c.before);
        where(c.record).execute("UPDATE " + table + " SET " + db::quoteName(c.field) + " = ?",
                                {c.stored});
        // Read before the screen opens, so that the comparison after the save covers loading as
        // well.
        const QVariant other = first(elsewhere(c.record), table, c.field);

        setupform& s = open();
        EXPECT_EQ(c.shown(s), c.shownText);
        c.change(s);
        s.Command3->click();

        // A save that is refused or fails leaves the screen loaded, so this tells an accepted save
        // from a stopped one before the value is looked at.
        EXPECT_FALSE(s.isLoaded());
        const QVariant saved = first(where(c.record), table, c.field);
        // sameValue() is used because a REAL column returns a floating-point number where a case
        // states a whole one, such as 2 for tasurcharge.
        EXPECT_TRUE(db::sameValue(saved, c.saved))
            << "saved " << saved.toString().toStdString() << ", expected "
            << c.saved.toString().toStdString();
        EXPECT_TRUE(db::sameValue(first(elsewhere(c.record), table, c.field), other))
            << "the other database's row changed";
        // Removes the screen that the save brought up too, so the next case loads its own values
        // from the database.
        forms::destroyAll();
    }
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(SetupformRecordsTest, ThisWorkstationsDatabaseLocationIsSavedIntoItsOwnRow) {
    // A second host holding the same shared data.
    ASSERT_TRUE(QDir().mkpath(netFolder() + "/HOST2/Tillora"));
    // HOST2 gets a copy of the shared file, so the location typed below leads to a database that
    // exists.
    ASSERT_TRUE(QFile::copy(sharedFile("kel.db"), netFolder() + "/HOST2/Tillora/kel.db"));
    setupform& s = open();
    EXPECT_EQ(s.severdir->text(), "\\\\HOST\\Tillora");
    test::type(s.severdir, "\\\\HOST2\\Tillora");
    s.Command3->click();
    EXPECT_EQ(first(local(), "setup", "datalocation").toString(), "\\\\HOST2\\Tillora");
    // The shared setup row has a field of the same name with a value of its own, which the path
    // typed at this workstation must not replace.
    EXPECT_EQ(first(shared(), "setup", "datalocation").toString(), "c:\\tillora");
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(SetupformRecordsTest, AnEmptySharedSetupGetsItsRowWithEveryDefaultOnTheFirstSave) {
    // The local setup row stays, since it holds the location by which the shared database is
    // found; severdir below still shows it.
    shared().execute("DELETE FROM setup");
    shared().execute("DELETE FROM intranet");
    local().execute("DELETE FROM security");
    // Saved from the welcome screen, which comes back: a start screen would find no drawer row.
    forms::instance<startup::welcomeform>().show();
    setupform& s = open();
    // An absent intranet row shows as an empty box, yet the save stores "1" for it, as checked
    // below.
    EXPECT_EQ(s.delaccess->text(), "");
    EXPECT_EQ(s.pizzata->text(), "0.00");
    EXPECT_EQ(s.btext->text(), "");
    EXPECT_EQ(s.severdir->text(), "\\\\HOST\\Tillora");
    s.Command3->click();
    EXPECT_FALSE(s.isLoaded());

    EXPECT_EQ(shared().scalar("SELECT count(*) FROM setup").toInt(), 1);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM intranet").toInt(), 1);
    EXPECT_EQ(local().scalar("SELECT count(*) FROM security").toInt(), 1);
    // An invalid QVariant stands for a field left null. Some empty boxes are stored that way, as
    // itemhigh and percentkey are, while rounding and ldiscount are stored as 0. Of some pairs one
    // option is chosen by default: halfsplit 1 with halfhigh 0, tabill 1 with taitem 0, wcc 1 with
    // bcc 0. checkpriceall and checkpricedrink both stay 0.
    const std::pair<const char*, QVariant> defaults[] = {
        {"currsymbol", "$"},
        {"xsymbol", "$"},
        {"xrate", 0},
        {"checkprice", 0},
        {"checkpricecat", "-"},
        {"pricemenu", "-"},
        {"checkpriceall", 0},
        {"checkpricedrink", 0},
        {"lunchstart", 5},
        {"vouchera", "Name me"},
        {"voucherb", "Name me"},
        {"voucherc", "Name me"},
        {"domistring", "1111111111111111"},
        {"halfsplit", 1},
        {"halfhigh", 0},
        {"tabill", 1},
        {"taitem", 0},
        {"bcc", 0},
        {"wcc", 1},
        {"Nodes", 1},
        {"onnetwork", 0},
        {"mustorder", 0},
        {"printbill", 0},
        {"checkav", 0},
        {"diviateperc", 0},
        {"stockcontrolactive", 0},
        {"staffsales", 0},
        {"loyalty", 0},
        {"ldiscount", 0},
        {"rounding", 0},
        {"tasurcharge", 0},
        {"pizzata", 0},
        {"Tips", 0},
        {"serviceinterval", 0},
        {"itemhigh", QVariant()},
        {"percentkey", QVariant()},
        {"specialcat", QVariant()},
        {"billno", QVariant()},
    };
    for (const auto& [field, value] : defaults)
        EXPECT_TRUE(db::sameValue(first(shared(), "setup", field), value))
            << field << " = " << first(shared(), "setup", field).toString().toStdString();
    EXPECT_EQ(first(shared(), "intranet", "Text").toString(), "1");
    EXPECT_EQ(first(local(), "security", "drawinchargeaccess").toString(), "4");
    EXPECT_EQ(first(local(), "security", "drawlive").toInt(), 0);
    EXPECT_EQ(first(local(), "security", "cashindrawer").toDouble(), 0);
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(SetupformRecordsTest, AWorkstationWithoutASecurityRowGetsTheShippedOneAndStartsAsNew) {
    local().execute("DELETE FROM security");
    setupform& s = open();
    // These two values differ from the 0 and "4" that an untouched screen saves, so the test shows
    // typed values reaching a row that was only just added.
    test::type(s.cashtext, "25");
    test::type(s.liveaccess, "3");
    s.Command3->click();
    EXPECT_FALSE(s.isLoaded());
    // The start screen that follows finds its roll-over record: no question about a path.
    EXPECT_EQ(boxes(), QStringList());
    // No welcome screen was shown in this test, so the save goes on to the start screen.
    EXPECT_TRUE(forms::instance<startup::splash>().isVisible());
    EXPECT_FALSE(forms::instance<startup::drivesel>().isLoaded());

    // The row is the one a new database ships with but for the four fields the save sets.
    const QString shippedFile = dir_.path() + "/shipped.db";
    // Builds a fresh database to compare with, so the expected row follows the shipped one and no
    // list of values has to be kept here.
    startup::buildDatabase(shippedFile);
    const db::Recordset shipped = db::Recordset::table(db::Database::open(shippedFile), "security");
    const db::Recordset added = db::Recordset::table(local(), "security");
    // The count and the field names are asserted first, because the loop reads both rows by the
    // shipped names.
    ASSERT_EQ(added.recordCount(), 1);
    ASSERT_EQ(added.fieldNames(), shipped.fieldNames());
    const QStringList saved = {"drawlive", "cashindrawer", "drawinchargeaccess", "drawincharge"};
    for (const QString& field : shipped.fieldNames()) {
        // The save sets these itself; three of them are checked by value after the loop.
        if (saved.contains(field)) continue;
        EXPECT_TRUE(db::sameValue(added.value(field), shipped.value(field)))
            << field.toStdString() << " = " << added.text(field).toStdString() << ", shipped "
            << shipped.text(field).toStdString();
    }
    EXPECT_EQ(added.text("cldate"), "2026-12-15 00:00:00");
    EXPECT_EQ(added.number("cashindrawer"), 25);
    EXPECT_EQ(added.text("drawinchargeaccess"), "3");
    EXPECT_EQ(added.integer("drawlive"), 0);

    // A row that is there keeps its own roll-over fields.
    local().execute("UPDATE security SET interval = 4, cldate = ?", {QDate(2026, 12, 2)});
    forms::destroyAll();
    setupform& again = open();
    test::type(again.cashtext, "30");
    again.Command3->click();
    EXPECT_EQ(boxes(), QStringList());
    // One string holds all four answers. In SQLite a null in any part would turn the whole string
    // null, and cashindrawer reads 30.0 because it is stored as a floating-point number.
    EXPECT_EQ(local()
                  .scalar("SELECT interval || '|' || cldate || '|' || cashindrawer || '|' || "
                          "count(*) FROM security")
                  .toString(),
              "4|2026-12-02 00:00:00|30.0|1");
}

TEST_F(SetupformRecordsTest, ASaveThatFailsLeavesBothDatabasesAsTheyWere) {
    // The second round makes the workstation its own host, so that local and shared settings go to
    // one file.
    for (bool host : {false, true}) {
        SCOPED_TRACE(host ? "one file" : "two files");
        if (host) local().execute("UPDATE setup SET datalocation = 'c:\\tillora'");
        // The trigger makes each update of security fail while setup and intranet can still be
        // written. RAISE(ABORT) takes back only the failing statement, so earlier writes disappear
        // only if the save itself rolls them back.
        local().execute(
            "CREATE TRIGGER full BEFORE UPDATE ON security "
            "BEGIN SELECT RAISE(ABORT, 'The disk is full.'); END");
        // Both files are recorded in both rounds: shared() stays the separate file even when the
        // save works on the local one alone.
        const QStringList sharedBefore = rows(shared(), "setup") + rows(shared(), "intranet");
        const QStringList localBefore = rows(local(), "setup") + rows(local(), "intranet");

        setupform& s = open();
        // One change each for the shared setup row, the local setup row and, with tipcheck, the
        // intranet row, so a partial save would show in one of the comparisons.
        test::type(s.currsymbol, "EUR");
        test::type(s.btext, "/media/backup");
        s.tipcheck->click();
        s.Command3->click();

        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith("Tillora was unable to complete the task"))
            << shown[0].toStdString();
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(rows(shared(), "setup") + rows(shared(), "intranet"), sharedBefore);
        EXPECT_EQ(rows(local(), "setup") + rows(local(), "intranet"), localBefore);
        // Has to go before the next round, which creates a trigger of the same name.
        local().execute("DROP TRIGGER full");
        forms::destroyAll();
    }
}

TEST_F(SetupformRecordsTest, ATypedNumberItsFieldCannotTakeIsRefusedAndNothingIsSaved) {
    struct Refusal {
        QPointer<QLineEdit> setupform::*box;
        const char* typed;
        const char* message;
    };
    // Each message is the field's caption and the range it takes. The whole text has to be a
    // number: "9am" is not read as 9, nor "1,50" as 1. Whole-number fields refuse "15.0" too, and
    // a leading plus is refused even where 5 would fit.
    const Refusal refusals[] = {
        {&setupform::service, "12abc",
         "Service Intervals in Minutes\rPlease enter a whole number from 0 to 1440"},
        {&setupform::service, "2000",
         "Service Intervals in Minutes\rPlease enter a whole number from 0 to 1440"},
        {&setupform::tasurcharge, "-1",
         "Take(Out)  Away Surcharge\rPlease enter a number from 0 to 999999999999"},
        {&setupform::pizzahd, "1,50",
         "Half Half Pizza Pricing: Home Delivery Surcharge\rPlease enter a number from 0 to "
         "999999999999"},
        {&setupform::perccode, "5",
         "Customer Discount Access Code required (1-4)\rPlease enter a whole number from 1 to 4"},
        {&setupform::liveaccess, "x",
         "Cash Drawer min. access Key (1,2,3,4)\rPlease enter a whole number from 1 to 4"},
        {&setupform::cashtext, "-20",
         "Cash Drawer Cash content\rPlease enter a number from 0 to 999999999999"},
        {&setupform::disctext, "150", "Discount in %\rPlease enter a number from 0 to 100"},
        {&setupform::itemhigh, "-3",
         "Number of popular Menu Items highlighted\rPlease enter a whole number from 0 to 20"},
        {&setupform::round, "2.5",
         "Rounding to the smallest coin piece (ie. 5 cents)\rPlease enter a whole number from 0 "
         "to 10000"},
        {&setupform::xrate, "abc", "exchange rate\rPlease enter a number from 0 to 999999999999"},
        {&setupform::gratitude, "250", "Gratitude\rPlease enter a number from 0 to 100"},
        {&setupform::lunchstart, "12",
         "Enter Hour only(5 - 11)\rPlease enter a whole number from 5 to 11"},
        // Never the number a text begins with.
        {&setupform::lunchstart, "9am",
         "Enter Hour only(5 - 11)\rPlease enter a whole number from 5 to 11"},
        {&setupform::lunchstart, "abc",
         "Enter Hour only(5 - 11)\rPlease enter a whole number from 5 to 11"},
        {&setupform::gratitude, "12abc", "Gratitude\rPlease enter a number from 0 to 100"},
        {&setupform::gratitude, "+5", "Gratitude\rPlease enter a number from 0 to 100"},
        {&setupform::service, "15.0",
         "Service Intervals in Minutes\rPlease enter a whole number from 0 to 1440"},
        {&setupform::delaccess, "2x",
         "Delting Item off bill/check access code required\rPlease enter a whole number from 1 "
         "to 4"},
    };
    // Taken once for all refusals, so a value stored by an earlier one would still show in a later
    // comparison.
    const QStringList sharedBefore = rows(shared(), "setup") + rows(shared(), "intranet");
    const QStringList localBefore = rows(local(), "setup") + rows(local(), "security");
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.typed);
        setupform& s = open();
        test::type(s.v1, "Staff meal");  // a change that must not be stored either
        (s.*r.box)->setText(r.typed);
        // click() does not move the focus, so the correction of lunchstart on leaving does not run
        // and "12" reaches the check in the save.
        s.Command3->click();
        EXPECT_EQ(boxes(), QStringList{r.message});
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(rows(shared(), "setup") + rows(shared(), "intranet"), sharedBefore);
        EXPECT_EQ(rows(local(), "setup") + rows(local(), "security"), localBefore);
        forms::destroyAll();
    }
}

TEST_F(SetupformRecordsTest, SpecialsWithoutACategoryAreRefusedAndNothingIsSaved) {
    // With no departments the specials list is empty, so choosing Option2 leaves nothing selected
    // in it.
    shared().execute("DELETE FROM categories");
    const QStringList before = rows(shared(), "setup");
    setupform& s = open();
    s.Option2->click();
    // A change that would be valid by itself; the unchanged row at the end shows that it was held
    // back along with the rest.
    s.Option14->click();
    s.Command3->click();
    EXPECT_EQ(boxes(), QStringList{"Please select a Special Category from the list"});
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(rows(shared(), "setup"), before);
}

TEST_F(SetupformRecordsTest, SaveShowsTheWelcomeScreenWhenItIsUpElseTheStartScreen) {
    // destroyAll() at the end of a round takes the welcome screen away, so the second round saves
    // without it.
    for (bool welcome : {true, false}) {
        SCOPED_TRACE(welcome);
        if (welcome) forms::instance<startup::welcomeform>().show();
        setupform& s = open();
        s.Command3->click();
        EXPECT_FALSE(s.isLoaded());
        if (welcome)
            EXPECT_TRUE(forms::instance<startup::welcomeform>().isActive());
        else
            EXPECT_TRUE(forms::instance<startup::splash>().isActive());
        forms::destroyAll();
    }
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(SetupformRecordsTest, RepairIsOfferedOnlyWhereTheSharedDatabaseIsThisWorkstationsFile) {
    // The comparison of paths ignores case. The training database in the same folder does not
    // count, nor does a path through the host's share.
    const std::pair<const char*, bool> locations[] = {
        {"\\\\HOST\\Tillora", false},
        {"c:\\tillora", true},
        {"C:\\TILLORA", true},
        {"c:\\tillora\\trainingkel", false},
    };
    // Puts a file in place for the last location to open.
    ASSERT_TRUE(QFile::copy(productFile("kel.db"), productFile("trainingkel.db")));
    for (const auto& [location, offered] : locations) {
        SCOPED_TRACE(location);
        local().execute("UPDATE setup SET datalocation = ?", {location});
        EXPECT_EQ(open().Command10->isEnabled(), offered);
        forms::destroyAll();
    }
}

TEST_F(SetupformRecordsTest, ARecordThatCannotBeReadLeavesTheScreenClosed) {
    // The screen reads its departments from this table while it loads, so loading now fails.
    shared().execute("DROP TABLE categories");
    forms::instance<startup::welcomeform>().show();
    // open() returns the form even when loading failed, so its state can be asked.
    setupform& s = open();
    EXPECT_FALSE(s.isLoaded());
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("categories")) << shown[0].toStdString();
    EXPECT_TRUE(forms::instance<startup::welcomeform>().isActive());
}

}  // namespace
}  // namespace tillora
