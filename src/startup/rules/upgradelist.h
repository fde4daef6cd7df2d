#pragma once

#include <QString>
#include <vector>

namespace tillora::db {
class Database;
}

namespace tillora::startup {

// The shared database's PRAGMA user_version once it holds every table and field the upgrade
// chain adds: a start at this version tries none of the chain's statements.
inline constexpr int kUpgradedVersion = 1;
// Whether `db` holds every table and field of the upgrade list, timesheet.tips, bookings and
// printerlist.codepage.
bool holdsEveryAddition(db::Database& db);

// One statement of the shared database's upgrade list.
struct UpgradeStatement {
    int number;  // 1..158, in the order the list runs
    const char* sql;
};

// The upgrade list, newest addition first, with its repeats kept: a run stops at the first
// statement that fails, so the order is part of what the list means.
const std::vector<UpgradeStatement>& upgradeList();

// Adds timesheet.tips (money, required). SQLite refuses a NOT NULL column without a default.
extern const char* const kNextCheckSql;

// Creates bookings; only a database without it gets the bookings defaults written.
extern const char* const kCreateBookingsSql;

// Adds printerlist.codepage, the ESC t number of a printer model's table with the euro.
extern const char* const kAddCodePageSql;

// The code pages of the printer models the system ships, as seed.sql gives them.
struct ShippedCodePage {
    const char* model;
    int codepage;
};
const std::vector<ShippedCodePage>& shippedCodePages();

// The base schema and the rows a new database ships with, read from the data folder.
// An empty text when the file is missing or unreadable.
QString baseSchemaSql();
QString seedSql();

}  // namespace tillora::startup
