#pragma once

#include <QString>
#include <array>

namespace tillora::db {
class Database;
class Recordset;
}  // namespace tillora::db

namespace tillora::menusetup {

// The three menus are known everywhere by their letters; these are the names their buttons
// show, and the menu each service switches to by itself, held as that menu's name (an empty
// setting: no switch). All of it is the shared `setup` row.
struct MenuSettings {
    std::array<QString, 3> names;  // menus A, B and C
    QString dimenu;                // dine in
    QString tamenu;                // take out
    QString hdmenu;                // home delivery
};

inline constexpr std::array<const char*, 3> kMenuLetters = {"A", "B", "C"};

// The caption of menu 0, 1 or 2 from the `setup` row: its stored name, or "MENU A", "MENU B",
// "MENU C" while the name holds no value (older databases get the fields without one).
QString menuCaption(const db::Recordset& setup, int menu);

// The names and service menus as stored in the first `setup` row of the shared database.
MenuSettings readMenus(const db::Database& shared);

// Writes the six fields into the first `setup` row; a database without a settings row is
// refused by the database layer (no current record).
void saveMenus(const db::Database& shared, const MenuSettings& settings);

}  // namespace tillora::menusetup
