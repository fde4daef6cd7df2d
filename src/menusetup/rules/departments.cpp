#include "menusetup/rules/departments.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/format.h"
#include "common/format/number.h"

namespace tillora::menusetup {

namespace {

using format::trimBlanks;

// A department of the menu already carries the name, blanks and case aside; `except` is the
// department being changed.
bool nameTaken(const db::Database& shared, const QString& name, const QString& menu,
               qlonglong except) {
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

// This workstation's printer row of the department: the first row stored under `storedName`
// in the entry's menu is changed, or a row added, so that no older row stands in front of it.
void writePrinterRow(const db::Database& local, const DepartmentEntry& e,
                     const QString& storedName) {
    db::Recordset rows =
        db::Recordset::where(local, QStringLiteral("localprinters"),
                             QStringLiteral("category = ? AND catmenu = ?"), {storedName, e.menu});
    if (rows.isEmpty())
        rows.addNew();
    else
        rows.edit();
    rows.setValue(QStringLiteral("category"), e.name);
    rows.setValue(QStringLiteral("printername"), e.printer);
    rows.setValue(QStringLiteral("printer2"), e.printer2);
    rows.setValue(QStringLiteral("fontsize"), e.printerRowFont);
    rows.setValue(QStringLiteral("catmenu"), e.menu);
    rows.setValue(QStringLiteral("buttindex"), e.position);
    rows.update();
}

}  // namespace

QString groupLetter(const QString& text) {
    for (const ItemGroup& g : kItemGroups)
        if (text == QLatin1String(g.text)) return QString::fromLatin1(g.letter);
    return {};
}

QString groupText(const QString& letter) {
    for (const ItemGroup& g : kItemGroups)
        if (letter == QLatin1String(g.letter)) return QString::fromLatin1(g.text);
    return {};
}

bool isMealGroup(const QString& letter) {
    const QString l = letter.toLower();
    return l == QLatin1String("c") || l == QLatin1String("m");
}

Refusal checkNew(const db::Database& shared, const EditorValues& v) {
    if (v.name.contains(QLatin1Char('\''))) return Refusal::Apostrophe;
    if (v.name.isEmpty()) return Refusal::EmptyName;
    if (v.printer.isEmpty()) return Refusal::NoPrinter;
    if (v.printerFont.isEmpty()) return Refusal::NoFontSize;
    if (!format::readNumber(v.ticketFont, kTicketFontSizes).isNumber()) return Refusal::TicketFont;
    if (v.groupText == QLatin1String(kGroupChoose) || v.groupText == QLatin1String(kGroupPrompt))
        return Refusal::GroupPlaceholder;
    if (nameTaken(shared, v.name, v.menu, -1)) return Refusal::Duplicate;
    if (v.chosenType.trimmed().isEmpty()) return Refusal::NoType;
    return Refusal::None;
}

Refusal checkChange(const db::Database& shared, const EditorValues& v, qlonglong id,
                    QString& letter) {
    if (v.name.contains(QLatin1Char('\''))) return Refusal::Apostrophe;
    letter = v.groupText == QLatin1String("m") ? QStringLiteral("c") : groupLetter(v.groupText);
    if (letter.isEmpty()) return Refusal::InvalidGroup;
    if (v.name.isEmpty()) return Refusal::EmptyName;
    if (v.printerFont.isEmpty()) return Refusal::NoFontSize;
    if (!format::readNumber(v.ticketFont, kTicketFontSizes).isNumber()) return Refusal::TicketFont;
    if (v.printer.isEmpty()) return Refusal::NoPrinter;
    if (nameTaken(shared, v.name, v.menu, id)) return Refusal::Duplicate;
    return Refusal::None;
}

void addDepartment(db::Database shared, db::Database local, const DepartmentEntry& entry) {
    db::Transaction sharedUnit(shared);
    db::Transaction localUnit(local);
    db::Recordset row =
        db::Recordset::where(shared, QStringLiteral("categories"), QStringLiteral("0 = 1"));
    row.addNew();
    writeDepartment(row, entry,
                    entry.picture.trimmed().isEmpty() ? QStringLiteral("0") : entry.picture);
    row.update();
    writePrinterRow(local, entry, entry.name);
    // The local unit first: on the host both are one file and it is the inner one.
    localUnit.commit();
    sharedUnit.commit();
}

bool changeDepartment(db::Database shared, db::Database local, const DepartmentEntry& entry,
                      qlonglong id, const QString& nameBefore, const QString& printerName) {
    db::Transaction sharedUnit(shared);
    db::Transaction localUnit(local);
    db::Recordset row = db::Recordset::where(shared, QStringLiteral("categories"),
                                             QStringLiteral("id = ? AND catmenu = ?"),
                                             {id, trimBlanks(entry.menu).toUpper()});
    if (row.isEmpty()) return false;
    row.edit();
    writeDepartment(row, entry, entry.picture);
    row.update();
    writePrinterRow(local, entry, printerName);
    shared.execute(QStringLiteral("UPDATE stock SET catname = ? WHERE menu = ? AND catname = ?"),
                   {entry.name, entry.menu, nameBefore});
    localUnit.commit();
    sharedUnit.commit();
    return true;
}

Deleted deleteDepartment(db::Database shared, db::Database local, qlonglong id, const QString& menu,
                         int position) {
    db::Transaction sharedUnit(shared);
    // Items are placed by position: whatever name an item carries, it holds the department.
    if (!shared
             .scalar(QStringLiteral("SELECT 1 FROM stock WHERE catindex = ? AND menu = ?"),
                     {position, menu})
             .isNull())
        return Deleted::HoldsItems;
    db::Transaction localUnit(local);
    db::Recordset row =
        db::Recordset::where(shared, QStringLiteral("categories"), QStringLiteral("id = ?"), {id});
    if (row.isEmpty()) return Deleted::Gone;
    const QString name = row.text(QStringLiteral("catname"));
    const QString storedMenu = row.text(QStringLiteral("catmenu"));
    row.remove();
    local.execute(QStringLiteral("DELETE FROM localprinters WHERE category = ? AND catmenu = ?"),
                  {name, storedMenu});
    localUnit.commit();
    sharedUnit.commit();
    return Deleted::Done;
}

PrinterRow printerRow(const db::Database& local, const QString& name, const QString& menu) {
    // Only the rows of that name and menu are read; the names are matched exactly, case and all.
    db::Recordset rows = db::Recordset::where(
        local, QStringLiteral("localprinters"),
        QStringLiteral("coalesce(category, '') = ? AND coalesce(catmenu, '') = ?"), {name, menu});
    PrinterRow out;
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
    if (printer.trimmed().isEmpty()) return false;
    const db::Recordset departments = db::Recordset::table(shared, QStringLiteral("categories"));
    db::Transaction unit(local);
    for (db::Recordset rs = departments; !rs.eof(); rs.moveNext()) {
        const QString type = rs.text(QStringLiteral("cattype"));
        const bool drink = QStringList({"d", "w", "x", "r"}).contains(type, Qt::CaseInsensitive);
        if (meals ? !isMealGroup(type) : !drink) continue;
        // Rows are matched by the department's name alone, whatever their menu.
        local.execute(QStringLiteral("UPDATE localprinters SET printername = ? WHERE category = ?"),
                      {printer, rs.value(QStringLiteral("catname"))});
    }
    unit.commit();
    return true;
}

}  // namespace tillora::menusetup
