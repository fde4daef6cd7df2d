#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tillora::db {
class Database;
}

// The business reset for a new owner: the records of the trading so far emptied, one manager
// left to start with, the bill heading blanked and the reset logged.
namespace tillora::preferences {

// The pincode the reset gives the new manager: a setting of the system, 8605 unless set.
qlonglong defaultmanagerpincode();
void setdefaultmanagerpincode(qlonglong pincode);

// The tables the reset empties, in the order it empties them; every other table keeps its
// rows (the menu, the customers, bookings, the time sheet, the drawer log, the settings).
const QStringList& resettables();

// The name of the first member of the staff list whose pincode is the entry read as a whole
// number (leading zeros allowed) and whose access code is "4"; none for any other entry.
std::optional<QString> resetmanager(const db::Database& shared, const QString& entry);

// The reset, authorised by `manager`, as one unit of work on the local database: the tables
// emptied, "Manager" added with the default pincode and today's date, header1 to header5 set to
// "0" and a row of the reset log with today's date, the time, the business name as it stood
// and the manager's name. It is refused (DbError) where the shared database is not the local
// file, as it would clear this workstation's copies and leave the business's records as they
// were. Throws db::DbError; nothing is changed when it fails.
void resetbusiness(const db::Database& local, const db::Database& shared, const QString& manager);

}  // namespace tillora::preferences
