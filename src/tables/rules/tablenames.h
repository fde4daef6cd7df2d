#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "common/db/database.h"

namespace tillora::tables {

// One row of `tablenames`: a table of the plan and of the table buttons.
struct TableNameRow {
    qlonglong id = 0;  // position: plan order 0..n-1, or table button 0..47
    QString tableId;   // empty for a free position; a NULL in the database reads as a null text
    QVariant left;     // place on the plan in twips; null while the table was never placed
    QVariant top;
};

// Every row in stored order (the order it was written in). Throws db::DbError.
QList<TableNameRow> readTableNames(db::Database shared);

// Replaces the whole list by `rows`, in their order, as one unit of work: other workstations
// see the old list or the new one, never part of either, and a failure leaves the old list.
// A list equal to the stored one is not written again (the plan rewrites it at every
// activation). Table ids are stored as given, always as text. Throws db::DbError.
void rewriteTableNames(db::Database shared, const QList<TableNameRow>& rows);

// The most characters a table name may have: it must stand on its table button, and it keys
// the table's bill and names its lock file.
inline constexpr int kLongestTableName = 20;

// A table name as typed, without the blanks and control characters around it.
QString trimmedTableName(const QString& typed);

// What keeps a name that is not empty from naming a table: nothing, a name that cannot name
// its lock file (only blanks, "/", "\", ":", "..", control characters), or one too long.
enum class NameFault { None, BadId, TooLong };
NameFault tableNameFault(const QString& name);
// The message of a fault; empty for None.
QString nameFaultMessage(NameFault fault);

}  // namespace tillora::tables
