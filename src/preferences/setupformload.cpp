// The preferences screen's loading: every control filled from the record that holds its
// setting, in the order that lets each control's own handler run as the values arrive; and
// the manager's pincode that the screen asks for on every road that has not checked it.
#include <QRegularExpression>
#include <cmath>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "preferences/choices.h"
#include "preferences/rules/settings.h"
#include "preferences/setupform.h"

namespace tillora::preferences {

namespace {

// "Option value = field": a field that is not set leaves the option as it stands.
void loadOption(QRadioButton* option, const SettingsRow& row, const QString& field) {
    // For options that have a field of their own. A stored False is still passed on, unlike a
    // field that is not set, so the two cases can end differently when the design has the option
    // switched on.
    if (!row.isNull(field)) setOption(option, row.flag(field));
}

// One of a pair: the first when the field is True, else the second.
void loadPair(QRadioButton* whenTrue, QRadioButton* otherwise, bool value) {
    // Only the chosen button is set; nothing is done here to the other one. Unlike loadOption,
    // this always makes a choice, so a pair does not stay as designed.
    setOption(value ? whenTrue : otherwise, true);
}

// The entry of a list equal to `text`, letter case included; -1 when none is.
int entryOf(const QComboBox* list, const QString& text) {
    // With duplicate entries the first one wins. The -1 can go straight to setCurrentIndex, which
    // then selects nothing.
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i) == text) return i;
    return -1;
}

// True where the shared database is this workstation's own file.
bool sharedIsLocal(const QString& shared) {
    // Two spellings of a path can mean the same file. The first test accepts paths that differ
    // only in letter case; the second compares the files that both paths resolve to, and runs only
    // when the first fails.
    const QString local = QString::fromLatin1(db::kLocalDatabase);
    return shared.toLower() == local.toLower() ||
           db::Database::localFileFor(shared) == db::Database::localFileFor(local);
}

}  // namespace

// loadrecords has already told the user why it failed, so the form only has to close.
void setupform::formLoad() {
    if (!loadrecords()) unload();
}

// Reads every record before the first control is touched, so a failed read leaves the form
// unfilled. The rows are optional because they are declared outside the try block; they are
// dereferenced only after all of them have been assigned.
bool setupform::loadrecords() {
    QStringList departments;
    std::optional<SettingsRow> intranetRow, sharedRow, localRow, securityRow;
    bool repairHere = false;
    try {
        const QString sharedPath = app::glopath();
        const db::Database shared = db::Database::open(sharedPath);
        const db::Database local = databaseOf(Row::Local);
        repairHere = sharedIsLocal(sharedPath);
        intranetRow = SettingsRow::read(shared, QStringLiteral("intranet"));
        const db::Recordset categories = db::Recordset::table(shared, QStringLiteral("categories"));
        // The departments keep the order in which the table returns them, and an empty table gives
        // an empty list. This list later fills both department combos.
        for (db::Recordset rs = categories; !rs.eof(); rs.moveNext())
            departments << rs.text(QStringLiteral("catname"));
        sharedRow = SettingsRow::read(shared);
        localRow = SettingsRow::read(local);
        securityRow = SettingsRow::read(local, QStringLiteral("security"));
        // Filling stays inside the try block, so a DbError raised while a field is being read also
        // closes the form.
        fill(*intranetRow, departments, *sharedRow, *localRow, *securityRow, repairHere);
    } catch (const db::DbError& e) {
        // A screen filled from records it could not read would store its gaps over them.
        dialogs::unableToComplete(e.description());
        return false;
    }
    return true;
}

// loadscreenframe must come first: it fills spcombo and catprice, which loadserviceandstock and
// loadmoneyandpricecheck then search for the stored department. Run later, it would leave those
// searches with lists that lack the departments.
void setupform::fill(const SettingsRow& intranet, const QStringList& departments,
                     const SettingsRow& s, const SettingsRow& l, const SettingsRow& security,
                     bool repairHere) {
    loadscreenframe(intranet, departments, repairHere);
    loadbillsandsurcharges(s);
    loadmoneyandpricecheck(s);
    loadserviceandstock(s);
    loadnetworkandclocking(s);
    loadpaths(l);
    loaddrawer(security);
}

void setupform::loadscreenframe(const SettingsRow& intranet, const QStringList& departments,
                                bool repairHere) {
    // One unit of the local currency, beside the exchange rate.
    currlabel->setText(QStringLiteral("1"));
    // Repair and compact only where the shared database is this workstation's file, and the
    // business reset, which clears the business's records, only there too.
    Command10->setEnabled(repairHere);
    Command5->setEnabled(repairHere);
    delaccess->setText(intranet.text(QStringLiteral("Text")));
    tipcheck->setChecked(intranet.flag(QStringLiteral("mailread")));
    fillList(spcombo, departments);
    fillList(catprice, departments);
}

void setupform::loadbillsandsurcharges(const SettingsRow& s) {
    clearcheck->setChecked(s.flag(QStringLiteral("clearcheck")));
    // One character per box, and only "1" checks it. With "101", boxes 0 and 2 are checked and all
    // the others cleared, because mid() past the end gives an empty string. A field that is not
    // set leaves the boxes as they stand.
    if (!s.isNull(QStringLiteral("domistring"))) {
        const QString mask = s.text(QStringLiteral("domistring"));
        for (int i = 0; i < 16; ++i) Check1[i]->setChecked(mask.mid(i, 1) == QLatin1String("1"));
    }
    loadOption(halfhigh, s, QStringLiteral("halfhigh"));
    loadOption(halfsplit, s, QStringLiteral("halfsplit"));
    const std::pair<QLineEdit*, const char*> amounts[] = {
        {pizzata, "pizzata"},           {pizzahd, "pizzahd"},
        {pizzadi, "pizzadi"},           {tasurcharge, "tasurcharge"},
        {hdsurcharge, "hdsurcharge"},   {dinesurcharge, "dinesurcharge"},
        {satsurcharge, "satsurcharge"}, {sunsurcharge, "sunsurcharge"},
    };
    // Only a field that is not set becomes "0.00"; a stored amount is shown as it was written,
    // without being reformatted.
    for (const auto& [amount, field] : amounts) {
        const QString name = QString::fromLatin1(field);
        amount->setText(s.isNull(name) ? QStringLiteral("0.00") : s.text(name));
    }
    // The field names do not always follow the controls: dineitem reads "dinitem" and dinebill
    // reads "dinbill". These strings must match the record, so renaming a control must not change
    // them.
    const std::pair<QRadioButton*, const char*> places[] = {
        {taitem[0], "taitem"}, {tabill, "tabill"},    {hditem, "hditem"},   {hdbill, "hdbill"},
        {dineitem, "dinitem"}, {dinebill, "dinbill"}, {satitem, "satitem"}, {satbill, "satbill"},
        {sunitem, "sunitem"},  {sunbill, "sunbill"},
    };
    for (const auto& [option, field] : places) loadOption(option, s, QString::fromLatin1(field));
    if (!s.isNull(QStringLiteral("Tips"))) gratitude->setText(s.text(QStringLiteral("Tips")));
    autoclock->setChecked(s.flag(QStringLiteral("autoclock")));
    csreceipt->setChecked(s.flag(QStringLiteral("csreceipt")));
    tablecheck->setChecked(s.flag(QStringLiteral("tableplan")));
}

void setupform::loadmoneyandpricecheck(const SettingsRow& s) {
    currsymbol->setText(s.text(QStringLiteral("currsymbol")));
    xrate->setText(s.text(QStringLiteral("xrate")));
    xsymbol->setText(s.text(QStringLiteral("xsymbol")));
    // The labels copy the text box and not the record, so currsymbol has to be filled before this
    // loop.
    for (const auto& label : curr) label->setText(currsymbol->text());
    Slider1->setValue(int(s.number(QStringLiteral("checkprice"))));
    loadOption(allprice, s, QStringLiteral("checkpriceall"));
    loadOption(drinkprice, s, QStringLiteral("checkpricedrink"));
    const QString department = s.text(QStringLiteral("checkpricecat"));
    // A blank name leaves the combo's present choice, while a department that is no longer in the
    // list gives -1 and clears it.
    if (!department.trimmed().isEmpty()) catprice->setCurrentIndex(entryOf(catprice, department));
    QStringList menus;
    for (const char* field : {"maname", "mbname", "mcname"})
        if (!s.isNull(QString::fromLatin1(field))) menus << s.text(QString::fromLatin1(field));
    fillList(menuprice, menus);
    // A stored "-" is shown as "One Complete Menu". setEditText writes into the edit field without
    // selecting an entry, so a menu name missing from the list is still shown.
    if (!s.isNull(QStringLiteral("pricemenu"))) {
        const QString menu = s.text(QStringLiteral("pricemenu"));
        menuprice->setEditText(menu == QLatin1String("-") ? QStringLiteral("One Complete Menu")
                                                          : menu);
    }
}

void setupform::loadserviceandstock(const SettingsRow& s) {
    loadPair(bcc, wcc, s.flag(QStringLiteral("bcc")));
    round->setText(s.text(QStringLiteral("rounding")));
    lunchstart->setText(s.text(QStringLiteral("lunchstart")));
    loadPair(Option3, Option4, s.flag(QStringLiteral("mustorder")));
    loadPair(Option5, Option6, s.flag(QStringLiteral("printbill")));
    loadPair(Option7, Option8[0], s.flag(QStringLiteral("checkav")));
    // The slider counts in tens of percent: a stored 26 becomes 2.6 and rounds to position 3,
    // while Label7 keeps the exact 26.
    Slider->setValue(int(std::lround(s.number(QStringLiteral("diviateperc")) / 10)));
    Label7->setText(s.text(QStringLiteral("diviateperc")));
    loadPair(Option9, Option10, s.flag(QStringLiteral("stockcontrolactive")));
    loadOption(Option2, s, QStringLiteral("stockcontrolspecials"));
    // Tested after loadOption, so it sees the stored value or, when none is set, the design's. A
    // department that is no longer listed falls back to the first entry, or to no selection when
    // the list is empty; catprice has no such fallback.
    if (Option2->isChecked()) {
        const int special = entryOf(spcombo, s.text(QStringLiteral("specialcat")));
        spcombo->setCurrentIndex(special >= 0 ? special : (spcombo->count() > 0 ? 0 : -1));
    }
    spcombo->setVisible(Option2->isChecked());
    Label28->setVisible(Option2->isChecked());
    loadOption(Option1, s, QStringLiteral("stockcontroldrink"));
    loadPair(Option11, Option12, s.flag(QStringLiteral("staffsales")));
    v1->setText(s.text(QStringLiteral("vouchera")));
    v2->setText(s.text(QStringLiteral("voucherb")));
    v3->setText(s.text(QStringLiteral("voucherc")));
    itemhigh->setText(s.text(QStringLiteral("itemhigh")));
    loadPair(clon, cloff, s.flag(QStringLiteral("loyalty")));
    disctext->setText(s.text(QStringLiteral("ldiscount")));
    percsett->setText(s.text(QStringLiteral("percentpreset")));
    perccode->setText(s.text(QStringLiteral("percentkey")));
    service->setText(s.text(QStringLiteral("serviceinterval")));
}

void setupform::loadnetworkandclocking(const SettingsRow& s) {
    // A clocking setting that is not 0 (or not set) is off.
    loadPair(Option13, Option14, s.flag(QStringLiteral("onnetwork")));
    // The sense is reversed: 0 selects Option15[1], and 1 or an unset field selects Option16[2].
    // The null test keeps an unset field from being counted as 0.
    loadPair(Option15[1], Option16[2],
             !s.isNull(QStringLiteral("Nodes")) && s.number(QStringLiteral("Nodes")) == 0);
}

void setupform::loadpaths(const SettingsRow& local) {
    btext->setText(local.text(QStringLiteral("backupstring")));
    severdir->setText(local.text(QStringLiteral("datalocation")));
}

void setupform::loaddrawer(const SettingsRow& security) {
    // A table without its row keeps the design.
    if (security.exists()) {
        // These four values come from this workstation's security record, not the shared settings,
        // so they can differ from one workstation to another.
        loadPair(cashlive, cashsecure, security.flag(QStringLiteral("drawlive")));
        liveaccess->setText(security.text(QStringLiteral("drawinchargeaccess")));
        staffcharge->setText(security.text(QStringLiteral("drawincharge")));
        cashtext->setText(security.text(QStringLiteral("cashindrawer")));
    }
}

void setupform::formUnload() {
    // Makes the next loading ask for the pincode again, even if the same form object is used.
    managerchecked = false;
}

// --- the manager's pincode

void setupform::formActivate() {
    // The flag lasts until the form unloads, so coming back from another screen, such as the
    // backup folder screen, does not ask again.
    askpincode(!managerchecked);
}

void setupform::askpincode(bool ask) {
    // Nothing under the pincode can be reached, not even by the keyboard.
    for (QWidget* child : window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != passframe) child->setEnabled(!ask);
    passframe->setVisible(ask);
    if (!ask) return;
    passtext->clear();
    // Raised above its siblings and focused only after it has been made visible, so that typing
    // goes straight into the pincode field.
    passframe->raise();
    passtext->setFocus();
}

// Keys 0 to 8 add the digits 1 to 9, and key 9 adds 0. Key 10 empties the field.
void setupform::pinpad_Click(int index) {
    if (index == 10) {
        passtext->clear();
        return;
    }
    passtext->setText(passtext->text() + QString::number(index < 9 ? index + 1 : 0));
}

void setupform::pinok_Click() {
    // At most 15 digits fit easily in the 64-bit number that toLongLong returns, so the conversion
    // below cannot overflow. The expression is static and so is built only once.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    const QString pincode = passtext->text().trimmed();
    // Cleared before any check, so every refusal below leaves an empty field for the next attempt.
    passtext->clear();
    if (pincode.isEmpty()) return;
    if (!digits.match(pincode).hasMatch()) {
        dialogs::msgBox(
            QStringLiteral("You have used punctuation characters by mistake, please try again"),
            dialogs::Icon::Critical);
        return;
    }
    try {
        // The pincode is compared as a number, so leading zeros do not count: "0042" looks for 42.
        // It is passed as a bound value and is not joined into the SQL text.
        const db::Recordset member =
            db::Recordset::where(db::Database::open(app::glopath()), QStringLiteral("stafflist"),
                                 QStringLiteral("pincode = ?"), {pincode.toLongLong()});
        if (member.isEmpty()) {
            dialogs::msgBox(QStringLiteral("The Password you have entered does not exist"),
                            dialogs::Icon::Information);
            return;
        }
        // Level 4 is the lowest that passes; a code of 3 is refused with the panel still in place.
        if (format::leadingDigits(member.text(QStringLiteral("accesscode"))) < 4) {
            dialogs::msgBox(QStringLiteral(" You are not allowed to enter the Toolbox area"),
                            dialogs::Icon::Critical);
            return;
        }
    } catch (const db::DbError& e) {
        // When the staff list cannot be read, managerchecked stays false and the screen stays
        // locked.
        dialogs::unableToComplete(e.description());
        return;
    }
    // Set only after the member and the access code have both passed. Without it, the next
    // formActivate would lock the screen again.
    managerchecked = true;
    askpincode(false);
}

void setupform::pincancel_Click() {
    // The form has to be unloaded first, so that activeForm() tells whether another screen remains
    // beneath; the home screen is opened only when none does.
    unload();
    if (!forms::activeForm()) forms::showHomeScreen();
}

}  // namespace tillora::preferences
