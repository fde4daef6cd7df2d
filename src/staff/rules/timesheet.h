#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tillora::db {
class Database;
}

namespace tillora::staff {

// One row of the shared time sheet as the time sheet screen shows it: the fields as stored,
// and the row it was read from.
struct SheetEntry {
    qlonglong rowid = 0;
    QString staffname;
    QString datein;
    QString timein;
    QString dateout;  // "0" while the period is open
    QString timeout;
    QString hours;  // as stored: empty while the period is open
    bool hoursset = false;
    double hoursvalue = 0;

    // The six cells of the entry's line, in the grid's order.
    QStringList cells() const;
};

// Every row of the time sheet, in table order. Throws db::DbError.
QList<SheetEntry> timeSheet(const db::Database& shared);

// The hours of the entries of `name` (compared with letter case), walking the entries in order
// and stopping at the first without a name; hours that are no number count 0.
double hoursOf(const QList<SheetEntry>& entries, const QString& name);

// Deletes `entry` when its row still holds the name, the date in and the hours it was read
// with; true when it did. Throws db::DbError.
bool deleteEntry(const db::Database& shared, const SheetEntry& entry);

// The names of the open entries (a date in, no date out), one a row, in table order: a member
// with two open entries is named twice. Throws db::DbError.
QStringList openEntries(const db::Database& shared);

}  // namespace tillora::staff
