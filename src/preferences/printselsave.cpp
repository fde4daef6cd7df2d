// The devices screen at work: the lists filled from the printers and the stored row at each
// activation, the copies and cut boxes, and the two ways of saving into this workstation's
// settings row with the drawer's kick code.
#include "common/app/openers.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/shell/shell.h"
#include "drawer/rules/kick.h"
#include "menusetup/setupcategories.h"
#include "preferences/printsel.h"
#include "preferences/rules/devicesettings.h"
#include "preferences/rules/settings.h"
#include "preferences/setupform.h"
#include "startup/welcomeform.h"

namespace tillora::preferences {

namespace {

// Goes into the edit field of prselcombo and is never one of its entries, so it is gone as soon as
// a model is picked or a stored cdprinter is shown.
const QString kModelPrompt =
    QStringLiteral("Select the Model of the printer where your cash drawer is attached to");
// The first entry of a receipt printer's model list: no model known.
const QString kNoModel = QStringLiteral("Not known");

// The model a list shows chosen; empty for none.
QString chosenmodel(const QComboBox* list) {
    // Both -1 (no entry) and 0 (kNoModel, put first by formLoad) give an empty text. Index 1 is
    // therefore the first name from printermodels, not the second.
    return list->currentIndex() > 0 ? list->currentText() : QString();
}

// The entry of a list picked by the user: its text while it still stands as picked.
std::optional<QString> picked(const QComboBox* list) {
    // The lists are editable, and changing their edit text leaves the current index alone, so
    // index and text can disagree. A stored name put in by showname over index -1, or a name typed
    // over an entry, is no pick and gives nothing; formDeactivate then keeps the name it
    // remembered.
    const int index = list->currentIndex();
    if (index < 0 || list->itemText(index) != list->currentText()) return std::nullopt;
    return list->currentText();
}

// A stored name shown in a list, from its beginning.
void showname(QComboBox* list, const QString& name) {
    // Needs an editable list, as lineEdit() is null on any other. The current index does not move,
    // which is what keeps a shown name apart from a picked one. With the cursor at 0 a name longer
    // than the field shows its start rather than its end.
    list->setEditText(name);
    list->lineEdit()->setCursorPosition(0);
}

void fill(QComboBox* list, const QStringList& entries) {
    list->clear();
    list->addItems(entries);
    // Qt makes the first entry current by itself when entries are added to an empty list; without
    // this line the first printer would look picked and would be stored on leaving.
    list->setCurrentIndex(-1);  // nothing chosen until the stored row says so
}

// A copies box holding no count of copies counts one copy.
void atleastone(QLineEdit* copies) {
    copies->setText(correctedcopies(copies->text()));
}

void stepcopies(QLineEdit* copies, int by) {
    // No limit is applied here: a count of 1 stepped by -1 writes 0. What counts as a valid number
    // of copies is decided by correctedcopies, which the Change handlers and both ways of saving
    // run on the box.
    copies->setText(QString::number(copiesof(copies->text()) + by));
}

}  // namespace

void printsel::formLoad() {
    // Nothing of an earlier opening counts but what it stored.
    for (QString* name : {&billname_, &reportname_, &foodname_, &drinkname_}) name->clear();
    // No value, unlike an empty name, makes formDeactivate leave drawprinter out of what it
    // writes.
    drawname_.reset();
    try {
        const QStringList models = printermodels(app::sharedDatabase());
        fill(prselcombo, models);
        for (QComboBox* list : {foodmodel.data(), drinkmodel.data()}) {
            // These two lists do not go through fill: the entry Qt selects by itself is kNoModel
            // at index 0, which is the right state until showmodels runs.
            list->clear();
            list->addItems(QStringList{kNoModel} + models);
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Must follow fill, which empties the edit text. It stands outside the try so that the prompt
    // also shows when the models could not be read.
    showname(prselcombo, kModelPrompt);
    // The printer lists are filled at each activation.
}

QList<QComboBox*> printsel::printerlists() const {
    // The lists that hold device names. The model lists (prselcombo, foodmodel, drinkmodel) stay
    // out, since refilling them with printers or removing a missing printer from them would be
    // wrong.
    return {foodcombo.data(),   drinkcombo.data(),   billnamelist.data(),
            repnamelist.data(), drawselcombo.data(), polecombo.data()};
}

void printsel::fillprinterlists() {
    QStringList names;
    for (const devices::PrinterInfo& p : devices::printers().installed()) names << p.deviceName;
    // Clearing and filling change the current index, which would otherwise reach printerchosen as
    // if the user had chosen. Afterwards every list is blank, so the stored names have to be shown
    // again, as formActivate does.
    listing_ = true;
    for (QComboBox* list : printerlists()) fill(list, names);
    listing_ = false;
}

void printsel::printerchosen(QComboBox* list, int index) {
    // Index -1 means that a list lost its choice, not that a printer was picked.
    if (listing_ || index < 0) return;
    const QString name = list->itemText(index);
    // Held up to the last line, because removing entries and resetting the index below change the
    // lists again. A return added in between would leave it set, and every later choice would be
    // ignored.
    listing_ = true;
    // The lists were read when the screen opened: the printer is looked for as it is now.
    devices::printers().reread();
    if (devices::findprinter(name, devices::Match::Exact, false).found) {
        // Replaced only once the printer is found, so it still holds the earlier text when a later
        // choice fails.
        shown_[list] = name;
    } else {
        // The missing printer is taken out of every list, not just the one used, so it cannot be
        // picked again elsewhere.
        for (QComboBox* other : printerlists()) {
            const int at = other->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (at < 0) continue;
            // Read before removeItem, because removing the current entry makes Qt select a
            // neighbour: with the entry at index 2 gone, the one that moves up to 2 would become
            // current.
            const bool current = other->currentIndex() == at;
            // The list used already shows the rejected name, so its earlier text comes from
            // shown_. Another list keeps its own text, which may be the missing name; with index
            // -1 it then stands as text and no longer as a pick.
            const QString shown = other == list ? shown_.value(other) : other->currentText();
            other->removeItem(at);
            if (!current) continue;
            other->setCurrentIndex(-1);
            showname(other, shown);
        }
        dialogs::msgBox(QStringLiteral("The Printer ") + name +
                            QStringLiteral(" is no longer installed on this computer. Please "
                                           "select another printer from the list"),
                        dialogs::Icon::Exclamation);
    }
    listing_ = false;
}

void printsel::formActivate() {
    // The printers as they are now: a queue made or removed since the last opening counts.
    devices::printers().reread();
    // Comes before anything is shown, since filling wipes the edit texts.
    fillprinterlists();
    shown_.clear();
    // The row is read inside the try but used after it; past the catch it always has a value.
    std::optional<SettingsRow> stored;
    try {
        stored = SettingsRow::read(app::localDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    const SettingsRow& row = *stored;
    // Without a row the printer lists stay blank. Both ways of saving pass Missing::Add for this
    // case.
    if (!row.exists()) return;
    // Null and empty differ here: null leaves drawname_ without a value, while a stored empty name
    // is remembered as empty.
    if (!row.isNull(QStringLiteral("drawprinter"))) {
        drawname_ = row.text(QStringLiteral("drawprinter"));
        showname(drawselcombo, *drawname_);
    }
    // Paired by position with fields below, so both must keep the same order: index 2 is
    // foodcombo, foodname_ and "foodprinter". Each name is both shown and remembered, because
    // showing it does not make it a pick.
    const std::pair<QComboBox*, QString*> named[] = {{billnamelist, &billname_},
                                                     {repnamelist, &reportname_},
                                                     {foodcombo, &foodname_},
                                                     {drinkcombo, &drinkname_}};
    const char* const fields[] = {"billprinter", "reportprinter", "foodprinter", "drinkprinter"};
    for (int i = 0; i < 4; ++i) {
        const QString name = row.text(QString::fromLatin1(fields[i]));
        if (name.isEmpty()) continue;
        showname(named[i].first, name);
        *named[i].second = name;
    }
    const QString model = row.text(QStringLiteral("cdprinter"));
    if (!model.isEmpty()) showname(prselcombo, model);
    kitchencopies->setText(row.text(QStringLiteral("foodcopies")));
    barcopies->setText(row.text(QStringLiteral("drinkcopies")));
    // Only a stored "no" clears the box.
    drawer->setChecked(row.isNull(QStringLiteral("cashdrawer")) ||
                       row.flag(QStringLiteral("cashdrawer")));
    const QString pole = row.text(QStringLiteral("poleprinter"));
    if (!pole.isEmpty()) showname(polecombo, pole);
    // The part cut wins if both are stored as set. Both boxes are written in every branch, so no
    // tick from an earlier activation remains.
    if (row.flag(QStringLiteral("partcut"))) {
        partcut->setChecked(true);
        fullcut->setChecked(false);
    } else if (row.flag(QStringLiteral("fullcut"))) {
        fullcut->setChecked(true);
        partcut->setChecked(false);
    } else {
        partcut->setChecked(false);
        fullcut->setChecked(false);
    }
    // Taken once the stored names are in place, so the first rejected choice goes back to the
    // stored printer and not to a blank.
    for (QComboBox* list : printerlists()) shown_[list] = list->currentText();
    // Runs after the loop above, as it looks the models up by foodname_ and drinkname_.
    showmodels();
}

void printsel::showmodels() {
    const std::pair<QComboBox*, const QString*> lists[] = {{foodmodel, &foodname_},
                                                           {drinkmodel, &drinkname_}};
    try {
        const db::Database local = app::localDatabase();
        for (const auto& [list, printer] : lists) {
            // findText gives -1 for a model that is not in the list, and the max turns this into
            // 0, "Not known". The third model of printermodels is found at index 3, because of
            // that first entry.
            const int at = list->findText(storedmodel(local, *printer), Qt::MatchExactly);
            list->setCurrentIndex(std::max(0, at));
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void printsel::storemodels(const db::Database& local, const QString& food, const QString& drink) {
    // One printer for both: the bar's choice, made last, counts.
    setprintermodel(local, food, chosenmodel(foodmodel));
    setprintermodel(local, drink, chosenmodel(drinkmodel));
}

// --- the boxes

void printsel::kitchencopies_Change() {
    // QLineEdit reports a change only when the text really differs, so writing back a text that is
    // already correct does not start another round.
    kitchencopies->setText(correctedcopies(kitchencopies->text()));
}

void printsel::barcopies_Change() {
    barcopies->setText(correctedcopies(barcopies->text()));
}

void printsel::Command4_Click() {
    stepcopies(kitchencopies, 1);
}

void printsel::Command5_Click() {
    stepcopies(kitchencopies, -1);
}

void printsel::Command6_Click() {
    stepcopies(barcopies, 1);
}

void printsel::Command7_Click() {
    stepcopies(barcopies, -1);
}

void printsel::drawer_Click() {
    // Whether prselcombo is hidden is more than looks: both ways of saving read it to decide if a
    // drawer model is needed.
    prsellabel->setVisible(drawer->isChecked());
    prselcombo->setVisible(drawer->isChecked());
}

void printsel::partcut_Click() {
    // Acts only on ticking, so both boxes may be off, and clearing the other box cannot bounce
    // back through its own handler.
    if (partcut->isChecked()) fullcut->setChecked(false);
}

void printsel::fullcut_Click() {
    if (fullcut->isChecked()) partcut->setChecked(false);
}

void printsel::polbutt_Click() {
    // Blanks the text only. It reaches the settings row through polesetting in "Save and Exit";
    // leaving for another screen does not write poleprinter.
    polecombo->setEditText(QString());
}

// --- the ways on

void printsel::Command2_Click() {
    forms::instance<menusetup::setupcategories>().show();
}

void printsel::Command8_Click() {
    forms::instance<printerhelp>().show();
}

void printsel::Command3_Click() {
    dialogs::msgBox(
        format::lines({QStringLiteral("Buy selecting OK, you will start the installation of the "
                                      "Epson Receipt Printer Windows Drivers"),
                       QStringLiteral("All Drivers will be located in C:\\Zembra"),
                       QStringLiteral("To add a new Printer got to Printers and Faxes under "
                                      "Windows and select ADD NEW PRINTER, select HAVE DISK and "
                                      "BROWSE for the driver in c:\\Zembra\\win2000")}),
        dialogs::Icon::Information);
    // Without a path the start is not attempted; a missing path and a failed start end in the same
    // message.
    if (shell::programPath(shell::Program::PrinterDrivers).isEmpty() ||
        !shell::startProgram(shell::Program::PrinterDrivers, shell::Window::NormalFocus))
        dialogs::msgBox(QStringLiteral("The printer driver installation could not be started"),
                        dialogs::Icon::Exclamation);
}

void printsel::backtosetup(bool welcomeToo) {
    // Nothing of this screen is used after this call; the next screen is chosen from the other
    // forms alone. Only a completed save passes welcomeToo as true, so a failed printer or drawer
    // check leads to the preferences even while the welcome screen shows.
    unload();
    setupform& prefs = forms::loaded<setupform>();
    startup::welcomeform& welcome = forms::instance<startup::welcomeform>();
    if (welcomeToo && welcome.isVisible())
        welcome.show();
    else
        prefs.show();
}

// --- "Save and Exit": every choice as it stands

void printsel::Command1_Click() {
    atleastone(kitchencopies);
    atleastone(barcopies);
    // Taken as text, whether picked or typed; findprinter must know exactly this name. The port it
    // finds is used for the test kick below.
    const QString bill = billnamelist->currentText();
    const devices::Found found = devices::findprinter(bill, devices::Match::Exact);
    try {
        const db::Database local = app::localDatabase();
        const auto setup = QStringLiteral("setup");
        if (!found.found) {
            dialogs::msgBox(format::lines({QStringLiteral("Important"),
                                           QStringLiteral("======================"),
                                           QStringLiteral("The selected Billprinter could not be "
                                                          "located")}),
                            dialogs::Icon::Exclamation);
            // Only these two fields are written here, billprinter as the word "false"; the other
            // choices on the screen are not stored.
            writeFirstRow(local, setup,
                          {{QStringLiteral("cashdrawer"), false},
                           {QStringLiteral("billprinter"), QStringLiteral("false")}},
                          Missing::Add);
            backtosetup(false);
            return;
        }
        QString kick;
        // A hidden model list means no drawer is ticked: no test is made and kick stays empty.
        // isHidden looks at the list's own state, not at whether its window is showing.
        if (!prselcombo->isHidden()) {
            if (prselcombo->currentText().isEmpty()) {
                dialogs::msgBox(QStringLiteral("Please select the closest Type (Name and Model) of "
                                               "the printer from the list, where the cash drawer "
                                               "is attached too"),
                                dialogs::Icon::Information);
                // Nothing has been written yet, and the screen stays open for the missing choice.
                return;
            }
            // A text that matches no model also leaves kick empty and skips the test, but the save
            // goes on.
            if (const std::optional<PrinterModel> model =
                    printermodel(local, prselcombo->currentText())) {
                dialogs::msgBox(QStringLiteral("Warning! Tillora will test for a cashdrawer "
                                               "attached to the printer"),
                                dialogs::Icon::Exclamation);
                kick = kickstring(*model);
                // The test kick goes through the bill printer, which the drawer is cabled to.
                const drawer::DrawerDevice tested{true, kick, bill, found.port};
                if (!drawer::opened(drawer::opencashdrawer(tested, drawer::PortTest::None))) {
                    dialogs::msgBox(QStringLiteral("There is No cashdrawer attched to the "
                                                   "selected Billprinter"),
                                    dialogs::Icon::Exclamation);
                    // A failed test turns the drawer off in the settings and stores nothing else
                    // of the screen.
                    writeFirstRow(local, setup, {{QStringLiteral("cashdrawer"), false}},
                                  Missing::Add);
                    backtosetup(false);
                    return;
                }
            }
        }
        Values values{
            {QStringLiteral("cashdrawer"), drawer->isChecked()},
            {QStringLiteral("partcut"), partcut->isChecked()},
            {QStringLiteral("fullcut"), fullcut->isChecked()},
            {QStringLiteral("billprinter"), bill},
            {QStringLiteral("reportprinter"), repnamelist->currentText()},
            {QStringLiteral("foodprinter"), foodcombo->currentText()},
            {QStringLiteral("drinkprinter"), drinkcombo->currentText()},
            {QStringLiteral("drawprinter"), drawselcombo->currentText()},
            {QStringLiteral("poleprinter"), polesetting(polecombo->currentText())},
            {QStringLiteral("foodcopies"), copiesof(kitchencopies->text())},
            {QStringLiteral("drinkcopies"), copiesof(barcopies->text())},
        };
        // The kick code and its model are written together or not at all, so a stored code is
        // never paired with another model's name.
        if (storedkick(kick))
            values << std::pair{QStringLiteral("cdstring"), QVariant(kick)}
                   << std::pair{QStringLiteral("cdprinter"), QVariant(prselcombo->currentText())};
        writeFirstRow(local, setup, values, Missing::Add);
        storemodels(local, foodcombo->currentText(), drinkcombo->currentText());
    } catch (const db::DbError& e) {
        // The screen stays open with its choices, since backtosetup is not reached.
        dialogs::unableToComplete(e.description());
        return;
    }
    backtosetup(true);
}

// --- leaving for another screen: the printers picked, the copies and the drawer, untested

void printsel::formDeactivate() {
    atleastone(kitchencopies);
    atleastone(barcopies);
    const std::pair<QComboBox*, QString*> lists[] = {{billnamelist, &billname_},
                                                     {repnamelist, &reportname_},
                                                     {foodcombo, &foodname_},
                                                     {drinkcombo, &drinkname_}};
    // With "Bar1" stored and nothing picked, drinkname_ stays "Bar1"; picking "Bar2" replaces it;
    // a name merely typed is ignored. "Save and Exit" differs, as it takes the text as it stands.
    for (const auto& [list, remembered] : lists)
        if (const std::optional<QString> name = picked(list)) *remembered = *name;
    // The drawer's printer picked is kept also while no drawer is ticked: the drawer screen and
    // the payment ask for it before anything else.
    if (const std::optional<QString> name = picked(drawselcombo)) drawname_ = *name;
    devices::findprinter(billname_, devices::Match::Exact);
    try {
        const db::Database local = app::localDatabase();
        QString kick;
        if (!prselcombo->isHidden()) {
            if (prselcombo->currentText().isEmpty()) {
                // Nothing is saved; the screen stays behind the one that took over.
                dialogs::msgBox(QStringLiteral("Please select the name of the printer from the "
                                               "list, where the cash drawer is attached too"),
                                dialogs::Icon::Information);
                return;
            }
            if (const std::optional<PrinterModel> model =
                    printermodel(local, prselcombo->currentText()))
                kick = kickstring(*model);
        }
        // The cut boxes and the pole display are not among these values; only "Save and Exit"
        // writes them.
        Values values{
            {QStringLiteral("cashdrawer"), drawer->isChecked()},
            {QStringLiteral("billprinter"), billname_},
            {QStringLiteral("reportprinter"), reportname_},
            {QStringLiteral("foodprinter"), foodname_},
            {QStringLiteral("drinkprinter"), drinkname_},
            {QStringLiteral("foodcopies"), copiesof(kitchencopies->text())},
            {QStringLiteral("drinkcopies"), copiesof(barcopies->text())},
        };
        if (drawname_) values << std::pair{QStringLiteral("drawprinter"), QVariant(*drawname_)};
        if (storedkick(kick))
            values << std::pair{QStringLiteral("cdstring"), QVariant(kick)}
                   << std::pair{QStringLiteral("cdprinter"), QVariant(prselcombo->currentText())};
        writeFirstRow(local, QStringLiteral("setup"), values, Missing::Add);
        // Uses the remembered names, so the models go to the same printers as were just stored and
        // not to a text typed in a list.
        storemodels(local, foodname_, drinkname_);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Reached only when everything was stored; the returns above keep the screen loaded with its
    // choices.
    unload();
}

}  // namespace tillora::preferences
