#pragma once

namespace tillora::db {
class Database;
}

namespace tillora::startup {

// The upgrade of the shared database, run at every start as one chain: each step calls the
// next whether or not its own work succeeded, and none reports an error.
void checkdbase();    // the upgrade list, up to its first failure
void nextcheck();     // timesheet.tips
void checksetup();    // the ticket copies
void checkbooking();  // bookings, and its defaults when the table is new; then the code pages
// The printer models' code pages, the shipped numbers filled in when the field is new.
void checkcodepages(db::Database& db);

}  // namespace tillora::startup
