#pragma once

namespace tillora::db {
class Database;
}

namespace tillora::startup {

// The upgrade of the shared database, run at a start as one chain: each step calls the next
// whether or not its own work succeeded, and none reports an error. Once the database holds
// every addition it is marked upgraded (PRAGMA user_version), and a later start only sets the
// ticket copies.
void checkdbase();  // the upgrade list, up to its first failure
void nextcheck();   // timesheet.tips
void checksetup();  // the ticket copies
void setcopies(db::Database& db);
void checkbooking();  // bookings, and its defaults when the table is new; then the code pages
// The printer models' code pages, the shipped numbers filled in when the field is new.
void checkcodepages(db::Database& db);

}  // namespace tillora::startup
