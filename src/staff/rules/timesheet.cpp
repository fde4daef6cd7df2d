/*
 * Reads the shared time sheet into entries, adds up a member's hours from them, deletes single
 * rows and names the members still clocked in. hoursOf and deleteEntry work on entries as
 * timeSheet read them, so later changes by others show only after another read.
 */
#include "staff/rules/timesheet.h"

#include "common/db/recordset.h"
#include "common/format/number.h"

namespace tillora::staff {

QStringList SheetEntry::cells() const {
    return {staffname, datein, timein, dateout, timeout, hours};
}

QList<SheetEntry> timeSheet(const db::Database& shared) {
    QList<SheetEntry> entries;
    for (db::ForwardSet rs(
             shared, QStringLiteral("SELECT rowid AS rid, staffname, datein, timein, dateout, "
                                    "timeout, hours FROM timesheet ORDER BY rowid"));
         !rs.eof(); rs.moveNext()) {
        SheetEntry e;
        e.rowid = rs.integer("rid");
        e.staffname = rs.text("staffname");
        e.datein = rs.text("datein");
        e.timein = rs.text("timein");
        e.dateout = rs.text("dateout");
        e.timeout = rs.text("timeout");
        e.hours = rs.text("hours");
        // The text alone cannot tell a null from an empty value, so the null flag and the number
        // are kept beside it for deleteEntry to compare with.
        e.hoursset = !rs.isNull("hours");
        e.hoursvalue = rs.number("hours");
        entries << e;
    }
    return entries;
}

double hoursOf(const QList<SheetEntry>& entries, const QString& name) {
    double total = 0;
    for (const SheetEntry& e : entries) {
        if (e.staffname.isEmpty()) break;
        if (e.staffname == name) total += format::val(e.hours);
    }
    return total;
}

// `hours IS ?` is used because `=` is never true for a null: an entry read without hours binds an
// empty QVariant, which matches a row whose hours are still null.
bool deleteEntry(const db::Database& shared, const SheetEntry& entry) {
    // The row as it was read: a row another workstation changed or replaced meanwhile stays.
    return db::Database(shared).execute(
               QStringLiteral("DELETE FROM timesheet WHERE rowid = ? AND staffname = ? COLLATE "
                              "BINARY AND datein = ? COLLATE BINARY AND hours IS ?"),
               {entry.rowid, entry.staffname, entry.datein,
                entry.hoursset ? QVariant(entry.hoursvalue) : QVariant()}) > 0;
}

// A null datein or dateout fails these comparisons, so such a row is not named.
QStringList openEntries(const db::Database& shared) {
    QStringList names;
    for (db::ForwardSet rs(shared, QStringLiteral("SELECT staffname FROM timesheet WHERE datein "
                                                  "<> '0' AND dateout = '0' ORDER BY rowid"));
         !rs.eof(); rs.moveNext())
        names << rs.text("staffname");
    return names;
}

}  // namespace tillora::staff
