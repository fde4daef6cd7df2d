/*
 * Checks, stores and deletes menu departments, keeping the shared `categories` rows and this
 * workstation's `localprinters` rows in step. The screen's values go through checkNew or
 * checkChange first; the add, change and delete functions then open a unit of work, test again
 * what another workstation may have altered, write the shared rows and hand the printer row to the
 * unit as JSON. The commit applies that JSON through the writers registered here, and a return
 * before it stores nothing. printerRow and setAllPrinters work on the printer rows directly,
 * outside such units.
 */
#include "menusetup/rules/departments.h"

#include <QJsonObject>
#include <QUuid>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/unitofwork.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/registry/registry.h"

namespace tillora::menusetup {

namespace {

using format::trimBlanks;

// A department of the menu already carries the name, blanks and case aside; `except` is the
// department being changed.
bool nameTaken(const db::Database& shared, const QString& name, const QString& menu,
               qlonglong except) {
    // Both sides are trimmed and lower-cased, so " Wines " clashes with "wines", while the same
    // name in another menu does not. A negative `except` exempts no row, which is what a new
    // department needs.
    const QString wanted = trimBlanks(name).toLower();
    for (db::ForwardSet rs(
             shared, db::tableRows(QStringLiteral("categories"), QStringLiteral("catmenu = ?")),
             {trimBlanks(menu).toUpper()});
         !rs.eof(); rs.moveNext())
        if (trimBlanks(rs.text(QStringLiteral("catname"))).toLower() == wanted &&
            (except < 0 || rs.integer(QStringLiteral("id")) != except))
            return true;
    return false;
}

// The caller opens the row with addNew or edit and calls update afterwards. The picture comes
// apart from the entry because addDepartment replaces a blank one. The colour is stored as decimal
// text: 0xFFFFFF becomes "16777215".
void writeDepartment(db::Recordset& row, const DepartmentEntry& e, const QString& picture) {
    row.setValue(QStringLiteral("catmenu"), e.menu);
    row.setValue(QStringLiteral("catname"), e.name);
    row.setValue(QStringLiteral("cattype"), e.type);
    row.setValue(QStringLiteral("buttindex"), e.position);
    row.setValue(QStringLiteral("cpicture"), picture);
    row.setValue(QStringLiteral("ccolour"), QString::number(e.colour));
    row.setValue(QStringLiteral("cfontname"), e.fontName);
    row.setValue(QStringLiteral("cfontsize"), format::cstr(e.fontSize));
    row.setValue(QStringLiteral("cfontbold"), e.bold ? 1 : 0);
    row.setValue(QStringLiteral("cfontitalic"), e.italic ? 1 : 0);
    row.setValue(QStringLiteral("printerfont"), format::cstr(e.ticketFont));
}

// This workstation's printer row of the department, as its unit of work carries it to the local
// database: the entry's name, menu, position and printers, and the name the row is stored under.
QJsonObject printerRowValues(const DepartmentEntry& e, const QString& storedName) {
    // "stored" finds the row and "name" is written to it, so renaming "Wines" to "Wine List" looks
    // for the first and leaves the second. The keys must match those writePrinterRow reads.
    return {{QStringLiteral("stored"), storedName},
            {QStringLiteral("name"), e.name},
            {QStringLiteral("menu"), e.menu},
            {QStringLiteral("position"), e.position},
            {QStringLiteral("printer"), e.printer},
            {QStringLiteral("printer2"), e.printer2},
            {QStringLiteral("fontsize"), e.printerRowFont}};
}

// The first row stored under the name in the entry's menu is changed, or a row added, so that no
// older row stands in front of it.
void writePrinterRow(db::Database& local, const QJsonObject& v) {
    // A key missing from the object reads as empty text, not as an error.
    const auto text = [&](const char* key) { return v.value(QLatin1String(key)).toString(); };
    db::Recordset rows = db::Recordset::where(local, QStringLiteral("localprinters"),
                                              QStringLiteral("category = ? AND catmenu = ?"),
                                              {text("stored"), text("menu")});
    if (rows.isEmpty())
        rows.addNew();
    else
        rows.edit();
    rows.setValue(QStringLiteral("category"), text("name"));
    rows.setValue(QStringLiteral("printername"), text("printer"));
    rows.setValue(QStringLiteral("printer2"), text("printer2"));
    rows.setValue(QStringLiteral("fontsize"), v.value(QStringLiteral("fontsize")).toDouble());
    rows.setValue(QStringLiteral("catmenu"), text("menu"));
    rows.setValue(QStringLiteral("buttindex"), v.value(QStringLiteral("position")).toInt());
    rows.update();
}

// The printer rows of a deleted department: every row of its stored name and menu.
void removePrinterRows(db::Database& local, const QJsonObject& v) {
    // One statement takes duplicates too, where writePrinterRow changes just the first match.
    // Finding no row is no error.
    local.execute(
        QStringLiteral("DELETE FROM localprinters WHERE category = ? AND catmenu = ?"),
        {v.value(QStringLiteral("name")).toString(), v.value(QStringLiteral("menu")).toString()});
}

// These texts tie a change handed to changeLocal to its writer, so both places must use the same
// constant.
const QString kPrinterRow = QStringLiteral("localprinters");
const QString kPrinterRowsGone = QStringLiteral("localprinters gone");

// Runs while the program's static objects are set up, before a unit can need the writers. It must
// stay below the two names, because objects of one source file are initialised from top to bottom.
const bool kRegistered = [] {
    db::registerLocalChange(kPrinterRow, writePrinterRow);
    db::registerLocalChange(kPrinterRowsGone, removePrinterRows);
    return true;
}();

// A change of departments is one recorded event: the shared rows in a unit of work of its own,
// this workstation's printer rows carried with it and applied with its commit, so that a local
// database that refuses them fails the whole change.
db::UnitIdentity departmentchange() {
    (void)kRegistered;
    // A new id for each call, so saving the same department twice gives two separate events.
    return {QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("department"),
            registry::readComputerName(), QString(), QString()};
}

}  // namespace

QString groupLetter(const QString& text) {
    // The match is exact: "Meals" gives "c", "meals" gives an empty string, which checkChange
    // turns into InvalidGroup.
    for (const ItemGroup& g : kItemGroups)
        if (text == QLatin1String(g.text)) return QString::fromLatin1(g.letter);
    return {};
}

QString groupText(const QString& letter) {
    // The old meals letter m is not in the table and gives an empty text here, although
    // isMealGroup accepts it.
    for (const ItemGroup& g : kItemGroups)
        if (letter == QLatin1String(g.letter)) return QString::fromLatin1(g.text);
    return {};
}

bool isMealGroup(const QString& letter) {
    const QString l = letter.toLower();
    return l == QLatin1String("c") || l == QLatin1String("m");
}

// The first failed check is the one returned, so the order decides which message the user sees.
// The name is looked up in the database after the plain text checks have passed.
Refusal checkNew(const db::Database& shared, const EditorValues& v) {
    if (v.name.contains(QLatin1Char('\''))) return Refusal::Apostrophe;
    if (v.name.isEmpty()) return Refusal::EmptyName;
    if (v.printer.isEmpty()) return Refusal::NoPrinter;
    if (v.printerFont.isEmpty()) return Refusal::NoFontSize;
    if (!format::readNumber(v.ticketFont, kTicketFontSizes).isNumber()) return Refusal::TicketFont;
    // Either placeholder means that no group has been picked yet.
    if (v.groupText == QLatin1String(kGroupChoose) || v.groupText == QLatin1String(kGroupPrompt))
        return Refusal::GroupPlaceholder;
    if (nameTaken(shared, v.name, v.menu, -1)) return Refusal::Duplicate;
    if (v.chosenType.trimmed().isEmpty()) return Refusal::NoType;
    return Refusal::None;
}

Refusal checkChange(const db::Database& shared, const EditorValues& v, qlonglong id,
                    QString& letter) {
    if (v.name.contains(QLatin1Char('\''))) return Refusal::Apostrophe;
    // Set before the remaining checks, so the caller has the letter even when a later one refuses;
    // an apostrophe in the name returns earlier and leaves it untouched. "Wine Beverages" gives
    // "w", and the bare text "m" gives "c".
    letter = v.groupText == QLatin1String("m") ? QStringLiteral("c") : groupLetter(v.groupText);
    if (letter.isEmpty()) return Refusal::InvalidGroup;
    if (v.name.isEmpty()) return Refusal::EmptyName;
    if (v.printerFont.isEmpty()) return Refusal::NoFontSize;
    if (!format::readNumber(v.ticketFont, kTicketFontSizes).isNumber()) return Refusal::TicketFont;
    if (v.printer.isEmpty()) return Refusal::NoPrinter;
    // The department's own row is exempt, so it can keep its name or change just its case, as from
    // "wines" to "Wines".
    if (nameTaken(shared, v.name, v.menu, id)) return Refusal::Duplicate;
    return Refusal::None;
}

Stored addDepartment(db::Database shared, db::Database local, const DepartmentEntry& entry) {
    db::UnitOfWork unit(shared, local, departmentchange());
    unit.localFirst();
    // Checked again under the unit's write lock: another workstation may have recorded the name
    // since the screen's check.
    if (nameTaken(shared, entry.name, entry.menu, -1)) return Stored::Duplicate;
    // The condition matches no row: the set is opened for adding, without reading the table.
    db::Recordset row =
        db::Recordset::where(shared, QStringLiteral("categories"), QStringLiteral("0 = 1"));
    row.addNew();
    // A blank picture is stored as "0" for a new department.
    writeDepartment(row, entry,
                    entry.picture.trimmed().isEmpty() ? QStringLiteral("0") : entry.picture);
    row.update();
    // The entry's name serves as the stored name too, so a printer row left under that name and
    // menu is reused.
    unit.changeLocal(kPrinterRow, printerRowValues(entry, entry.name));
    unit.commit();
    return Stored::Done;
}

Stored changeDepartment(db::Database shared, db::Database local, const DepartmentEntry& entry,
                        qlonglong id, const QString& nameBefore, const QString& printerName) {
    db::UnitOfWork unit(shared, local, departmentchange());
    unit.localFirst();
    // The row must still have this id in this menu; a department since deleted or moved to another
    // menu ends as Gone.
    db::Recordset row = db::Recordset::where(shared, QStringLiteral("categories"),
                                             QStringLiteral("id = ? AND catmenu = ?"),
                                             {id, trimBlanks(entry.menu).toUpper()});
    if (row.isEmpty()) return Stored::Gone;
    if (nameTaken(shared, entry.name, entry.menu, id)) return Stored::Duplicate;
    row.edit();
    writeDepartment(row, entry, entry.picture);
    row.update();
    unit.changeLocal(kPrinterRow, printerRowValues(entry, printerName));
    // Items carry a copy of their department's name, and printMenu selects by it. Without this
    // step, renaming "Wines" to "Wine List" would print the department with no items. Being in the
    // same unit, both names change together or not at all.
    shared.execute(QStringLiteral("UPDATE stock SET catname = ? WHERE menu = ? AND catname = ?"),
                   {entry.name, entry.menu, nameBefore});
    unit.commit();
    return Stored::Done;
}

Deleted deleteDepartment(db::Database shared, db::Database local, qlonglong id, const QString& menu,
                         int position) {
    // The search for items happens inside the unit as well, and comes before the row is looked up,
    // so HoldsItems is returned even if the department itself is gone.
    db::UnitOfWork unit(shared, local, departmentchange());
    unit.localFirst();
    // Items are placed by position: whatever name an item carries, it holds the department.
    if (!shared
             .scalar(QStringLiteral("SELECT 1 FROM stock WHERE catindex = ? AND menu = ?"),
                     {position, menu})
             .isNull())
        return Deleted::HoldsItems;
    db::Recordset row =
        db::Recordset::where(shared, QStringLiteral("categories"), QStringLiteral("id = ?"), {id});
    if (row.isEmpty()) return Deleted::Gone;
    // Read before the row is removed. The stored name and menu, not the screen's, are what
    // removePrinterRows must match.
    const QString name = row.text(QStringLiteral("catname"));
    const QString storedMenu = row.text(QStringLiteral("catmenu"));
    row.remove();
    unit.changeLocal(kPrinterRowsGone,
                     {{QStringLiteral("name"), name}, {QStringLiteral("menu"), storedMenu}});
    unit.commit();
    return Deleted::Done;
}

// A null category or menu counts as empty text in the query, so an empty argument can find such a
// row.
PrinterRow printerRow(const db::Database& local, const QString& name, const QString& menu) {
    // Only the rows of that name and menu are read; the names are matched exactly, case and all.
    db::Recordset rows = db::Recordset::where(
        local, QStringLiteral("localprinters"),
        QStringLiteral("coalesce(category, '') = ? AND coalesce(catmenu, '') = ?"), {name, menu});
    PrinterRow out;
    // The query narrows the rows and this test decides, so "WINES" is not taken for "Wines" even
    // if the database compares without case. The set is left on the match, from which the fields
    // below are read.
    out.found = rows.findFirst([&](const db::Recordset& rs) {
        return rs.text(QStringLiteral("category")) == name &&
               rs.text(QStringLiteral("catmenu")) == menu;
    });
    if (!out.found) return out;
    out.printer = rows.text(QStringLiteral("printername"));
    out.printer2 = rows.text(QStringLiteral("printer2"));
    out.fontSize = rows.text(QStringLiteral("fontsize"));
    return out;
}

bool setAllPrinters(db::Database shared, db::Database local, Groups groups) {
    const bool meals = groups == Groups::Meals;
    const QString printer =
        db::Recordset::table(local, QStringLiteral("setup"))
            .text(meals ? QStringLiteral("foodprinter") : QStringLiteral("drinkprinter"));
    // A default of blanks counts as none, and returning here leaves the printer rows untouched.
    if (printer.trimmed().isEmpty()) return false;
    const db::Recordset departments = db::Recordset::table(shared, QStringLiteral("categories"));
    // The shared database is only read here, so a transaction on the local one is enough to change
    // all the rows or none.
    db::Transaction unit(local);
    for (db::Recordset rs = departments; !rs.eof(); rs.moveNext()) {
        const QString type = rs.text(QStringLiteral("cattype"));
        const bool drink = QStringList({"d", "w", "x", "r"}).contains(type, Qt::CaseInsensitive);
        // Type "m" is changed in a meals run and skipped in a drinks run, "W" the reverse. A type
        // in neither group is skipped by both. A department without a printer row gets none, since
        // the UPDATE then matches nothing.
        if (meals ? !isMealGroup(type) : !drink) continue;
        // Rows are matched by the department's name alone, whatever their menu.
        local.execute(QStringLiteral("UPDATE localprinters SET printername = ? WHERE category = ?"),
                      {printer, rs.value(QStringLiteral("catname"))});
    }
    unit.commit();
    return true;
}

}  // namespace tillora::menusetup
