#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "common/format/typed.h"

namespace tillora::db {
class Database;
}

namespace tillora::menusetup {

// A department is one of the 21 buttons (positions 0 to 20) of menu A, B or C: a row of the
// shared `categories`. Each workstation keeps its own ticket printers for it in its local
// `localprinters`, one row per department name and menu.
inline constexpr int kDepartmentButtons = 21;

// The item groups, stored as one lower-case letter: c is food, the others are drinks.
struct ItemGroup {
    const char* letter;
    const char* text;    // as the item-group box lists it
    const char* legend;  // as the legend beside the box reads
};
inline constexpr std::array<ItemGroup, 5> kItemGroups = {{
    {"c", "Meals", "C=   Meals/Food Covers"},
    {"d", "Non Alcoholic Beverages", "D=   Non Alcoholic Beverages"},
    {"w", "Wine Beverages", "W=  Wine"},
    {"r", "Beer and Malt Liquor Beverages", "R=   Beers"},
    {"x", "Liquor Beverages (inc. Mixed and Cocktails)", "X=   Mixed Drinks"},
}};

// The letter of a group text, compared exactly; empty for any other text.
QString groupLetter(const QString& text);
// The text of a group letter; empty for a letter that is no group.
QString groupText(const QString& letter);
// Meals: the group c, and m, the letter older databases stored for meals.
bool isMealGroup(const QString& letter);

// What the department editor holds when a department is stored.
struct DepartmentEntry {
    QString menu;  // the menu letter, as the editor shows it
    QString name;  // as typed
    int position = 0;
    QString type;     // the item-group letter
    QString picture;  // the picture file, empty for none
    qint64 colour = 0xFFFFFF;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    double ticketFont = 12;  // the font size of the department's lines on order tickets
    QString printer;         // this workstation's first ticket printer
    QString printer2;        // its second printer, empty for none
    double printerRowFont = 12;
};

// What the checks read of the editor.
struct EditorValues {
    QString menu;
    QString name;
    QString groupText;    // the text of the item-group box
    QString chosenType;   // the group letter last chosen or shown
    QString printer;      // the entry chosen in the first printer list, empty when none
    QString printerFont;  // the text of the printer row's font size box
    QString ticketFont;   // the text of the ticket font size box
};

// The font sizes of a department's lines on order tickets.
inline constexpr format::NumberRange kTicketFontSizes{.least = 0, .most = 72, .aboveLeast = true};

enum class Refusal {
    None,
    Apostrophe,
    EmptyName,
    NoPrinter,
    NoFontSize,
    GroupPlaceholder,  // the item-group box still asks for a group
    Duplicate,
    NoType,
    InvalidGroup,
    TicketFont,  // the ticket font size is no plain size of kTicketFontSizes
};

// The placeholders of the item-group box.
inline constexpr const char* kGroupPrompt = "Select your item group";
inline constexpr const char* kGroupChoose = "Select Type of products";

// The checks of a new department, in the order the user is told of them.
Refusal checkNew(const db::Database& shared, const EditorValues& values);
// The checks of a change of department `id`; `letter` gets the group the box names (the
// letter m counts as meals).
Refusal checkChange(const db::Database& shared, const EditorValues& values, qlonglong id,
                    QString& letter);

// How a department's add or change ended.
enum class Stored {
    Done,
    Gone,       // the department's row is gone: nothing written
    Duplicate,  // another department of the menu has taken the name meanwhile: nothing written
};

// Each change of departments below is one recorded event: the shared rows in one unit of work,
// this workstation's printer rows carried with it and applied with its commit, or brought in at
// the next start should the workstation stop between the two; a local database that refuses
// them leaves both as they were (db::DbError). The name is checked again inside the unit.

// Adds the department's row to the shared `categories` and this workstation's printer row
// (changing a row already there under the department's name and menu).
Stored addDepartment(db::Database shared, db::Database local, const DepartmentEntry& entry);

// Changes department `id` of the entry's menu, renames the menu's items that carried its
// name `nameBefore` with it, and changes (or adds) this workstation's printer row stored under
// `printerName`.
Stored changeDepartment(db::Database shared, db::Database local, const DepartmentEntry& entry,
                        qlonglong id, const QString& nameBefore, const QString& printerName);

enum class Deleted { Done, HoldsItems, Gone };
// Deletes department `id` unless an item of `menu` still sits at `position`, and this
// workstation's printer rows of the department's stored name and menu.
Deleted deleteDepartment(db::Database shared, db::Database local, qlonglong id, const QString& menu,
                         int position);

// This workstation's printer row of a department, looked for exactly by name and menu.
struct PrinterRow {
    bool found = false;
    QString printer;
    QString printer2;
    QString fontSize;
};
PrinterRow printerRow(const db::Database& local, const QString& name, const QString& menu);

enum class Groups { Meals, Drinks };
// Points the printer rows of every department of the groups, in any menu, at this
// workstation's default kitchen (meals) or bar (drinks) printer. False, with nothing
// changed, when this workstation has no such default.
bool setAllPrinters(db::Database shared, db::Database local, Groups groups);

}  // namespace tillora::menusetup
