// The devices screen: this workstation's printers, copies, cash drawer, pole display and paper
// cut in its local settings row, its two ways of saving, and the drawer's kick code with its
// test through the bill printer.
#include "preferences/printsel.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/devices/recordingbackend.h"
#include "common/shell/shell.h"
#include "menusetup/setupcategories.h"
#include "preferences/preferencesfixture.h"
#include "preferences/rules/devicesettings.h"
#include "startup/welcomeform.h"

namespace tillora {
namespace {

using dialogs::Icon;
using preferences::printsel;

// The text in the model list when no model is stored. It is no model name, so a save with it in
// place tests nothing and keeps the stored kick; unlike an empty text, it does not hold the screen
// open.
const QString kPrompt = "Select the Model of the printer where your cash drawer is attached to";

// The printers of this workstation, in the order the system lists them; its local row names
// them as a new install does, the host's row names others, so that the wrong row shows.
class PrintselTest : public test::PreferencesTest {
  protected:
    // The printers and both settings rows are in place before open(), because the tests read the
    // screen against them from the first click on.
    void SetUp() override {
        test::PreferencesTest::SetUp();
        // The bill printer sits at LPT1:, the port where the drawer tests look for raw bytes. The
        // system's own order is neither alphabetical nor by port, so a screen that sorted the
        // printers would fail the list comparison.
        rec = devices::RecordingBackend::install({{"kitchen", "EPSON TM-T88IV", "LPT2:"},
                                                  {"bill", "EPSON TM-T88IV", "LPT1:"},
                                                  {"bar", "EPSON TM-U220", "LPT3:"},
                                                  {"report", "HP LaserJet", "LPT4:"},
                                                  {"pole", "Logic Controls", "COM1:"}},
                                                 "report");
        shared().execute(
            "UPDATE setup SET billprinter = 'host bill', reportprinter = 'host report', "
            "foodprinter = 'host kitchen', drinkprinter = 'host bar', drawprinter = 'host bill', "
            "poleprinter = 'host pole', cashdrawer = 1, cdstring = 'zz', cdprinter = 'Host', "
            "partcut = 1, foodcopies = 7, drinkcopies = 7");
        // Three models with kicks shorter than four codes, put in both lists. The kick ends before
        // the first 5000: 27, 112, 5000, 5000 gives two codes, and 112, 49, 5000, 99 gives 112, 49
        // without the 99.
        for (db::Database db : {local(), shared()})
            db.execute(
                "INSERT INTO printerlist (printername, chr1, chr2, Chr3, Chr4) VALUES "
                "('Two codes', 27, 112, 5000, 5000), ('Three codes', 112, 48, 55, 5000), "
                "('Third unused', 112, 49, 5000, 99)");
        // Taken after the UPDATE and the inserts above, so that TearDown compares with the row as
        // the test found it, not as the base class made it.
        hostBefore = rows(shared(), "setup");
        open();
    }
    // Runs after each test of this fixture, so a save that reaches the shared settings row fails
    // the test even when its body looks at the local row alone.
    void TearDown() override {
        EXPECT_EQ(rows(shared(), "setup"), hostBefore) << "the host's settings row changed";
        test::PreferencesTest::TearDown();
    }
    // Opens the screen the way a user does, from the setup screen. Tests call it again after a
    // save to see what the stored row shows, so the setup screen must be the one to return to by
    // then.
    static printsel& devices() {
        screen().Command12->click();
        return forms::instance<printsel>();
    }
    QVariant stored(const QString& field) { return first(local(), "setup", field); }
    // The expected lists in the tests follow this order: bill, report, food, drink, drawer, pole.
    // A NULL field comes out as an empty string, so a test that must tell the two apart reads the
    // field with stored().
    QStringList storedNames() {
        QStringList out;
        for (const char* f : {"billprinter", "reportprinter", "foodprinter", "drinkprinter",
                              "drawprinter", "poleprinter"})
            out << stored(f).toString();
        return out;
    }
    // A missing entry ends only this helper: the failed assertion is recorded and the calling test
    // goes on with the old choice. Picking the entry that already shows changes no index, so Qt
    // sends no currentIndexChanged for it.
    static void pick(QComboBox* list, const QString& entry) {
        const int index = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(index, 0) << entry.toStdString();
        list->setCurrentIndex(index);
    }
    // Writes into the edit field of the list, which exists only while the list is editable;
    // lineEdit() is null otherwise. The text need not be an entry, which is how the tests name
    // printers and models that are not there.
    static void typeInto(QComboBox* list, const QString& text) {
        test::type(list->lineEdit(), text);
    }
    // The drawer ticked with a model picked from its list.
    static void attachDrawer(printsel& p, const QString& model) {
        // setChecked rather than a click, so that a drawer already ticked from the stored row
        // stays ticked. The tick comes first because the model list is hidden without it.
        p.drawer->setChecked(true);
        pick(p.prselcombo, model);
    }
    // The bytes a test expects at the port: ESC, the codes, then CR LF. Appending one char at a
    // time keeps a zero code, which would end a C string: 112, 0, 25, 250 becomes 1B 70 00 19 FA
    // 0D 0A.
    static QByteArray kick(std::initializer_list<int> codes) {
        QByteArray bytes("\x1B");
        for (int c : codes) bytes += char(c);
        return bytes + "\r\n";
    }
    std::shared_ptr<devices::RecordingBackend> rec;
    QStringList hostBefore;
};

TEST_F(PrintselTest, ActivationListsEveryPrinterAndShowsThisWorkstationsRow) {
    // Values that differ from one another, so that a swapped pair of fields shows: 2 kitchen
    // copies against 3 bar copies. The empty cdprinter makes the prompt appear instead of a model.
    local().execute(
        "UPDATE setup SET foodcopies = 2, drinkcopies = 3, cashdrawer = 0, partcut = 1, "
        "fullcut = 1, drawprinter = 'bill', cdprinter = ''");
    printsel& p = devices();
    EXPECT_TRUE(p.isActive());
    EXPECT_EQ(p.window()->windowTitle(), "KEL-PRINTER SELECTION FORM");
    const QStringList printers{"kitchen", "bill", "bar", "report", "pole"};
    for (QComboBox* list : {p.billnamelist.data(), p.repnamelist.data(), p.foodcombo.data(),
                            p.drinkcombo.data(), p.drawselcombo.data(), p.polecombo.data()}) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        EXPECT_EQ(entries, printers) << list->objectName().toStdString();
    }
    EXPECT_EQ(p.billnamelist->currentText(), "bill");
    EXPECT_EQ(p.repnamelist->currentText(), "report");
    EXPECT_EQ(p.foodcombo->currentText(), "kitchen");
    EXPECT_EQ(p.drinkcombo->currentText(), "bar");
    EXPECT_EQ(p.drawselcombo->currentText(), "bill");
    // "na" is none of the five entries: the list shows the stored text although nothing in it can
    // be selected for it.
    EXPECT_EQ(p.polecombo->currentText(), "na");
    EXPECT_EQ(p.kitchencopies->text(), "2");
    EXPECT_EQ(p.barcopies->text(), "3");
    EXPECT_FALSE(p.drawer->isChecked());
    EXPECT_TRUE(p.prselcombo->isHidden());
    // Both cuts stored: only the partial one shows.
    EXPECT_TRUE(p.partcut->isChecked());
    EXPECT_FALSE(p.fullcut->isChecked());
    // The models of the host's list in ascending order, under the prompt.
    EXPECT_EQ(p.prselcombo->currentText(), kPrompt);
    QStringList models;
    for (int i = 0; i < p.prselcombo->count(); ++i) models << p.prselcombo->itemText(i);
    EXPECT_EQ(models, preferences::printermodels(shared()));
    // The order ignores letter case, as the comparison does. It has to be a strict less-than,
    // which std::is_sorted requires; names that compare equal may stand side by side.
    EXPECT_TRUE(std::is_sorted(
        models.begin(), models.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    EXPECT_TRUE(models.contains("Epson TM-T88"));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PrintselTest, SaveAndExitStoresEveryChoiceIntoTheLocalRowAlone) {
    printsel& p = devices();
    pick(p.billnamelist, "bill");
    typeInto(p.repnamelist, "Office A4");  // a typed name is stored as typed
    pick(p.foodcombo, "bar");
    pick(p.drinkcombo, "kitchen");
    pick(p.drawselcombo, "bill");
    pick(p.polecombo, "pole");
    test::type(p.kitchencopies, "3");
    test::type(p.barcopies, "2");
    p.fullcut->click();
    p.Command1->click();

    EXPECT_FALSE(p.isLoaded());
    EXPECT_TRUE(screen().isActive());
    EXPECT_EQ(storedNames(), QStringList({"bill", "Office A4", "bar", "kitchen", "bill", "pole"}));
    EXPECT_TRUE(db::sameValue(stored("foodcopies"), 3));
    EXPECT_TRUE(db::sameValue(stored("drinkcopies"), 2));
    EXPECT_TRUE(db::sameValue(stored("fullcut"), 1));
    // Ticking the full cut stores both fields, the partial one as 0, so the row never ends this
    // save with two cuts.
    EXPECT_TRUE(db::sameValue(stored("partcut"), 0));
    EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 0));
    // Saving also leaves the chosen bill printer as the current printer of the program, not just
    // as a name in the row.
    EXPECT_EQ(devices::printers().current().deviceName, "bill");
    EXPECT_TRUE(rec->rawWrites("LPT1:").isEmpty());  // no drawer: no test
    EXPECT_TRUE(boxes().isEmpty());

    // A pole list of blanks, or emptied by "No Display Pole", stores "na"; the choice shows again.
    for (bool button : {false, true}) {
        // Both passes must start from the stored "pole", which is why the loop ends by writing it
        // back; otherwise the second pass would open on "na" and prove nothing about the button.
        printsel& again = devices();
        EXPECT_EQ(again.polecombo->currentText(), "pole");
        EXPECT_TRUE(again.fullcut->isChecked());
        if (button)
            again.polbutt->click();
        else
            typeInto(again.polecombo, "   ");
        again.Command1->click();
        EXPECT_EQ(stored("poleprinter").toString(), "na");
        local().execute("UPDATE setup SET poleprinter = 'pole'");
    }
}

// The same button as in the test above, reached from another place: with the welcome screen
// showing, the save goes back there, while the setup screen stays loaded but is not the active
// one.
TEST_F(PrintselTest, SaveAndExitReturnsToTheWelcomeScreenWhenItIsShowing) {
    forms::instance<startup::welcomeform>().show();
    forms::instance<startup::welcomeform>().Command1->click();
    printsel& p = forms::instance<printsel>();
    ASSERT_TRUE(p.isActive());
    p.Command1->click();
    EXPECT_TRUE(forms::instance<startup::welcomeform>().isActive());
    EXPECT_TRUE(screen().isLoaded());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PrintselTest, ABillPrinterThatIsNotInstalledIsStoredAsFalseAndNothingElseIsSaved) {
    // The names as they were before the screen opened. Only the first, the bill printer, may
    // change below; the report printer picked, the five copies and the cut must all be missing
    // from the row.
    const QStringList before = storedNames();
    printsel& p = devices();
    typeInto(p.billnamelist, "");
    pick(p.repnamelist, "kitchen");
    test::type(p.kitchencopies, "5");
    p.partcut->click();
    p.Command1->click();
    EXPECT_EQ(
        onebox(),
        std::pair(
            QString(
                "Important\r======================\rThe selected Billprinter could not be located"),
            Icon::Exclamation));
    EXPECT_FALSE(p.isLoaded());
    EXPECT_TRUE(screen().isActive());
    QStringList expected = before;
    expected[0] = "false";
    EXPECT_EQ(storedNames(), expected);
    EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 0));
    EXPECT_TRUE(db::sameValue(stored("foodcopies"), 1));
    EXPECT_TRUE(db::sameValue(stored("partcut"), 0));

    // "false" shows again, and is no printer either: a name that differs in letter case neither.
    printsel& again = devices();
    EXPECT_EQ(again.billnamelist->currentText(), "false");
    // The printer "bill" is installed, yet "BILL" is refused, so the lookup here is by exact
    // letter case. One box is counted because onebox() has already taken the one from the first
    // save.
    typeInto(again.billnamelist, "BILL");
    again.Command1->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(stored("billprinter").toString(), "false");
}

TEST_F(PrintselTest, TheCopiesBoxesStayWithinOneToTen) {
    printsel& p = devices();
    struct Case {
        const char* before;
        // A pointer to the button's member, so that one table serves both the typed texts and the
        // clicks. With a button, the number before is set first and the click moves it by one,
        // stopping at 1 and at 10.
        QPointer<QPushButton> printsel::*button;  // nullptr: typed
        const char* after;
    } cases[] = {
        {"0", nullptr, "1"},
        {"11", nullptr, "10"},
        {"abc", nullptr, "1"},
        {"-4", nullptr, "1"},
        {"7", nullptr, "7"},
        {" 7 ", nullptr, " 7 "},
        {"2abc", nullptr, "1"},  // never the number it begins with
        {"1.5", nullptr, "1"},
        {"3.0", nullptr, "1"},
        {"1e1", nullptr, "1"},
        {"+3", nullptr, "1"},
        {"1,000", nullptr, "1"},
        {"1e308", nullptr, "1"},
        {"\u0663", nullptr, "1"},
        {"99999999999999999999", nullptr, "10"},
        {"1", &printsel::Command5, "1"},
        {"10", &printsel::Command4, "10"},
        {"3", &printsel::Command4, "4"},
        {"3", &printsel::Command5, "2"},
    };
    for (const Case& c : cases) {
        // Setting the text in one go has it judged as a whole. Entered key by key, "1.5" would
        // pass through "1" and "11" through "1", and the cases could not show how the full text is
        // taken.
        p.kitchencopies->setText(c.before);  // pasted whole
        if (c.button) (p.*c.button)->click();
        EXPECT_EQ(p.kitchencopies->text(), c.after) << c.before;
    }
    // The bar's pair of buttons keeps the same limits on its own box: up from 10 stays 10, down
    // from 10 gives 9.
    p.barcopies->setText("10");
    p.Command6->click();
    EXPECT_EQ(p.barcopies->text(), "10");
    p.Command7->click();
    EXPECT_EQ(p.barcopies->text(), "9");
}

TEST_F(PrintselTest, AtMostOneCutIsTicked) {
    printsel& p = devices();
    p.partcut->click();
    p.fullcut->click();
    EXPECT_FALSE(p.partcut->isChecked());
    EXPECT_TRUE(p.fullcut->isChecked());
    p.partcut->click();
    EXPECT_TRUE(p.partcut->isChecked());
    EXPECT_FALSE(p.fullcut->isChecked());
    // The boxes are no radio pair: a second click on the ticked one leaves both clear, which is a
    // valid choice.
    p.partcut->click();  // clearing changes nothing else
    EXPECT_FALSE(p.partcut->isChecked());
    EXPECT_FALSE(p.fullcut->isChecked());
}

TEST_F(PrintselTest, EachModelsKickIsTestedOnTheBillPrinterAndStoredWithTheModel) {
    struct Case {
        const char* model;
        QByteArray bytes;
    } cases[] = {
        {"Epson TM-T88", kick({112, 0, 25, 250})},
        {"Star TSP100 (line mode)", kick({7, 11, 55, 7})},
        {"Two codes", kick({27, 112})},
        {"Three codes", kick({112, 48, 55})},
        {"Third unused", kick({112, 49})},  // the fourth is not looked at
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // The recorder is shared by all five cases; without clearing it, the raw writes of the
        // earlier models would still be in the list compared below.
        rec->clearLog();
        printsel& p = devices();
        pick(p.drawselcombo, "bill");
        attachDrawer(p, c.model);
        EXPECT_FALSE(p.prselcombo->isHidden());
        p.Command1->click();
        const QList<dialogs::DialogDouble::Shown> shown = dialogs_.take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].box.text,
                  "Warning! Tillora will test for a cashdrawer attached to the printer");
        EXPECT_EQ(shown[0].box.icon, Icon::Exclamation);
        EXPECT_EQ(rec->rawWrites("LPT1:"), QList<QByteArray>{c.bytes});
        // The kick goes to the port as raw bytes. An empty document list shows that the driver was
        // not used as well, which happens only when the port refuses.
        EXPECT_TRUE(rec->documents("bill").isEmpty());
        EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 1));
        EXPECT_EQ(stored("cdprinter").toString(), c.model);
        // The row keeps the codes alone, without the ESC in front and the CR LF behind: of the
        // seven bytes 1B 70 00 19 FA 0D 0A, mid(1, 4) leaves 70 00 19 FA. Comparing as Latin-1
        // bytes covers codes such as 0 and 250 that are no readable text.
        EXPECT_EQ(devices::latin1Bytes(stored("cdstring").toString()),
                  c.bytes.mid(1, c.bytes.size() - 3));
        EXPECT_TRUE(screen().isActive());
        // The stored model shows again, its drawer attached.
        printsel& again = devices();
        EXPECT_TRUE(again.drawer->isChecked());
        EXPECT_EQ(again.prselcombo->currentText(), c.model);
        // Closes the screen without saving, so that the next case opens it anew and no second
        // drawer test is written to the port.
        again.unload();
    }
}

TEST_F(PrintselTest, WithoutAKnownModelNothingIsTestedAndTheStoredKickStays) {
    local().execute("UPDATE setup SET cdstring = 'p0', cdprinter = 'Old model'");
    // The null string stands for the prompt. The last text would be a known model but for its
    // lower case, so blanks are forgiven and letter case is not.
    for (const QString& typed : {QString(), QString("Not a model"), QString(" epson tm-t88")}) {
        SCOPED_TRACE(typed.toStdString());
        printsel& p = devices();
        p.drawer->setChecked(true);
        // True in the later passes too, because a save with an unknown model leaves cdprinter
        // alone, although it does store the drawer as attached.
        EXPECT_EQ(p.prselcombo->currentText(), "Old model");
        if (typed.isNull())
            typeInto(p.prselcombo, kPrompt);  // the prompt left in place
        else
            typeInto(p.prselcombo, typed);
        p.Command1->click();
        EXPECT_TRUE(boxes().isEmpty());
        EXPECT_TRUE(rec->rawWrites("LPT1:").isEmpty());
        EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 1));
        EXPECT_EQ(stored("cdstring").toString(), "p0");
        EXPECT_EQ(stored("cdprinter").toString(), "Old model");
    }
    // The model's name with blanks about it is the model.
    printsel& p = devices();
    typeInto(p.prselcombo, "  Epson TM-T88 ");
    p.Command1->click();
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(rec->rawWrites("LPT1:"), QList<QByteArray>{kick({112, 0, 25, 250})});
    // The blanks are dropped only for the lookup; the name is stored exactly as typed.
    EXPECT_EQ(stored("cdprinter").toString(), "  Epson TM-T88 ");

    // Without the drawer nothing is built: the kick stays, the drawer is off.
    printsel& off = devices();
    off.drawer->setChecked(false);
    EXPECT_TRUE(off.prselcombo->isHidden());
    off.Command1->click();
    EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 0));
    EXPECT_EQ(stored("cdprinter").toString(), "  Epson TM-T88 ");
    // Still the one write of the save before: the log was not cleared, so a second kick would make
    // it two.
    EXPECT_EQ(rec->rawWrites("LPT1:").size(), 1);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PrintselTest, AnEmptyModelTextKeepsTheScreenOpenWithNothingSaved) {
    // The whole row is compared, so the report printer picked below must not slip in before the
    // refusal. An empty model text stops the save, whereas an unknown one lets it through.
    const QStringList before = rows(local(), "setup");
    printsel& p = devices();
    pick(p.repnamelist, "kitchen");
    p.drawer->setChecked(true);
    typeInto(p.prselcombo, "");
    p.Command1->click();
    EXPECT_EQ(
        onebox(),
        std::pair(
            QString("Please select the closest Type (Name and Model) of the printer from the list, "
                    "where the cash drawer is attached too"),
            Icon::Information));
    EXPECT_TRUE(p.isActive());
    EXPECT_EQ(rows(local(), "setup"), before);
}

TEST_F(PrintselTest, ABillPortThatWillNotOpenFallsBackToTheControlFontAndThenGivesUp) {
    // Refused before the save, so the raw kick cannot go out and the test falls back to printing a
    // document through the driver of the bill printer.
    rec->refusePort("LPT1:");
    printsel& p = devices();
    attachDrawer(p, "Epson TM-T88");
    p.Command1->click();
    EXPECT_EQ(boxes().size(), 1);  // the warning before the test
    const QList<devices::Document> docs = rec->documents("bill");
    ASSERT_EQ(docs.size(), 1);
    // The fallback prints a single "A" in the font "control" at size 10. Its success counts as a
    // drawer found, so the drawer and its model are stored as after a raw kick.
    EXPECT_EQ(docs[0].texts(), QStringList{"A"});
    EXPECT_EQ(docs[0].lines[0].runs[0].font.name, "control");
    EXPECT_EQ(docs[0].lines[0].runs[0].font.size, 10);
    EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 1));
    EXPECT_EQ(stored("cdprinter").toString(), "Epson TM-T88");

    // The driver fails too: no drawer, and the other choices are dropped.
    local().execute("UPDATE setup SET cdprinter = 'Old', reportprinter = 'report'");
    // The port is still refused from above, so with the end of the document failing as well
    // neither way is left. The names set just before make it visible that neither the new model
    // nor the report printer is stored.
    rec->failEndDoc(1);
    printsel& again = devices();
    attachDrawer(again, "Star TSP100 (line mode)");
    pick(again.repnamelist, "kitchen");
    again.Command1->click();
    EXPECT_EQ(boxes(), QStringList({"Warning! Tillora will test for a cashdrawer attached to the "
                                    "printer",
                                    "There is No cashdrawer attched to the selected Billprinter"}));
    EXPECT_FALSE(again.isLoaded());
    EXPECT_TRUE(screen().isActive());
    EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 0));
    EXPECT_EQ(stored("cdprinter").toString(), "Old");
    EXPECT_EQ(stored("reportprinter").toString(), "report");
}

TEST_F(PrintselTest, LeavingStoresThePickedPrintersTheCopiesAndTheDrawerWithoutATest) {
    local().execute("UPDATE setup SET partcut = 0, poleprinter = 'na'");
    printsel& p = devices();
    // Leaving by this button keeps less than the save does: picks from the lists, copies and
    // drawer, but no typed names, no cut and no pole display. The steps below mix both kinds so
    // that the row shows the difference.
    pick(p.billnamelist, "kitchen");
    typeInto(p.repnamelist, "typed, not picked");
    pick(p.drinkcombo, "pole");
    typeInto(p.drinkcombo, "pole2");  // typed over the pick: no longer a pick
    test::type(p.kitchencopies, "4");
    p.partcut->click();
    pick(p.polecombo, "pole");
    attachDrawer(p, "Epson TM-T88");
    pick(p.drawselcombo, "bar");
    p.Command2->click();

    EXPECT_TRUE(forms::instance<menusetup::setupcategories>().isActive());
    EXPECT_FALSE(p.isLoaded());
    // In turn: bill picked; report typed, so kept; food untouched; drink picked and then typed
    // over, so kept; drawer picked; pole picked but not stored on leaving.
    EXPECT_EQ(storedNames(), QStringList({"kitchen", "report", "kitchen", "bar", "bar", "na"}));
    EXPECT_TRUE(db::sameValue(stored("foodcopies"), 4));
    EXPECT_TRUE(db::sameValue(stored("partcut"), 0));  // not stored on leaving
    EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 1));
    // The kick of the model is stored even without a test: 70 00 19 FA are the codes 112, 0, 25,
    // 250.
    EXPECT_EQ(devices::latin1Bytes(stored("cdstring").toString()), QByteArray::fromHex("700019FA"));
    EXPECT_EQ(stored("cdprinter").toString(), "Epson TM-T88");
    EXPECT_TRUE(rec->rawWrites("LPT1:").isEmpty());
    EXPECT_EQ(devices::printers().current().deviceName, "kitchen");
    EXPECT_TRUE(boxes().isEmpty());
}

// The drawer's printer is asked for by the drawer screen and the payment whether or not a drawer
// is ticked: a pick is kept by every way of leaving, and leaving with nothing picked keeps what
// was stored, a printer never chosen included.
TEST_F(PrintselTest, TheDrawersPrinterPickedIsKeptOnLeavingWithoutADrawerTicked) {
    struct Case {
        const char* name;
        QVariant stored;
        const char* pick;  // none: nothing picked
        QVariant kept;
    } cases[] = {
        {"picked over a printer never chosen", QVariant(), "bar", "bar"},
        {"picked over an empty name", QString(""), "bill", "bill"},
        {"picked over another", "report", "bar", "bar"},
        {"nothing picked, never chosen", QVariant(), nullptr, QVariant()},
        {"nothing picked, one stored", "report", nullptr, "report"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        local().execute("UPDATE setup SET cashdrawer = 0, drawprinter = ?", {k.stored});
        printsel& p = devices();
        ASSERT_TRUE(p.prselcombo->isHidden());
        if (k.pick) pick(p.drawselcombo, k.pick);
        p.Command2->click();  // "Click here to continue"
        EXPECT_FALSE(p.isLoaded());
        const QVariant kept = stored("drawprinter");
        // Compared apart from the text, because NULL and an empty name both read as "". A leaving
        // that turned a printer never chosen into an empty name would pass the text comparison
        // alone.
        EXPECT_EQ(kept.isNull(), k.kept.isNull());
        EXPECT_EQ(kept.toString(), k.kept.toString());
        EXPECT_TRUE(db::sameValue(stored("cashdrawer"), 0));
        EXPECT_TRUE(boxes().isEmpty());
        // Leaving opened this screen; it is closed so that the next case starts from the setup
        // screen again.
        forms::instance<menusetup::setupcategories>().unload();
    }
}

TEST_F(PrintselTest, LeavingWithoutAModelSavesNothingAndTheNextShowingDropsTheChoices) {
    const QStringList before = rows(local(), "setup");
    printsel& p = devices();
    pick(p.billnamelist, "kitchen");
    p.drawer->setChecked(true);
    typeInto(p.prselcombo, "");
    p.Command8->click();  // "Printer installation Info"
    EXPECT_EQ(
        onebox(),
        std::pair(
            QString("Please select the name of the printer from the list, where the cash drawer is "
                    "attached too"),
            Icon::Information));
    // The help opens in spite of the refusal, but the devices screen stays loaded behind it
    // instead of closing, as it does after a leaving that saved.
    preferences::printerhelp& help = forms::instance<preferences::printerhelp>();
    EXPECT_TRUE(help.isActive());
    EXPECT_TRUE(p.isLoaded());
    EXPECT_EQ(rows(local(), "setup"), before);

    help.Command1->click();  // "CLOSE"
    EXPECT_FALSE(help.isLoaded());
    EXPECT_TRUE(p.isActive());
    // On coming back the screen reads the row again: the unsaved "kitchen" gives way to the stored
    // "bill", and the tick on the drawer is gone.
    EXPECT_EQ(p.billnamelist->currentText(), "bill");
    EXPECT_FALSE(p.drawer->isChecked());
}

TEST_F(PrintselTest, WithoutALocalRowTheListsShowNoChoiceAndTheFirstLeavingAddsTheRow) {
    printsel& p = devices();
    // The row goes while the screen is open; its next showing finds none.
    local().execute("DELETE FROM setup");
    // Hiding and showing makes the open screen read its row again. The list still has its five
    // printers, since they come from the system and only the choice comes from the row.
    p.hide();
    p.show();
    EXPECT_EQ(p.billnamelist->currentText(), "");
    EXPECT_EQ(p.billnamelist->count(), 5);
    pick(p.billnamelist, "bill");
    // Showing another screen is itself a leaving: it stores the picks and closes this one, with no
    // button clicked. As there is no row to update, one is added, with one kitchen copy.
    forms::instance<preferences::printerhelp>().show();
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(local().scalar("SELECT count(*) FROM setup").toInt(), 1);
    EXPECT_EQ(stored("billprinter").toString(), "bill");
    EXPECT_TRUE(db::sameValue(stored("foodcopies"), 1));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PrintselTest, TheDriverInstallerStartsWhereOneIsSetUp) {
    printsel& p = devices();
    const QString notice =
        "Buy selecting OK, you will start the installation of the Epson Receipt Printer Windows "
        "Drivers\rAll Drivers will be located in C:\\Zembra\rTo add a new Printer got to Printers "
        "and Faxes under Windows and select ADD NEW PRINTER, select HAVE DISK and BROWSE for the "
        "driver in c:\\Zembra\\win2000";
    // With no program set, the notice still comes first and the failure is told after it; nothing
    // is started.
    p.Command3->click();
    EXPECT_EQ(boxes(),
              QStringList({notice, "The printer driver installation could not be started"}));
    EXPECT_TRUE(shell_.started.isEmpty());

    shell::setProgramPath(shell::Program::PrinterDrivers, "/opt/epson/install-drivers");
    p.Command3->click();
    EXPECT_EQ(boxes(), QStringList{notice});
    EXPECT_EQ(shell_.started, QStringList{"/opt/epson/install-drivers"});
    EXPECT_TRUE(p.isActive());  // starting a program is no leaving
    // The path is set outside the form and outlives it, so it is emptied for tests that expect no
    // installer.
    shell::setProgramPath(shell::Program::PrinterDrivers, QString());
}

}  // namespace
}  // namespace tillora
