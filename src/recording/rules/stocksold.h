#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include "bill/line.h"

namespace tillora::db {
class Database;
}

namespace tillora::recording {

// Books the lines of a paid bill into the item sales of the shift and of the cycle year
// (`cycleYear`, "1" to "5": the yearly table "stocksales" + cycleYear), and takes the
// ingredients used off the raw stock when stock control is on. Runs inside the caller's unit
// of work on the shared database and never commits or rolls back; the table's release is the
// caller's. Database failures are db::DbError.
void writestocksold(db::Database& shared, const QVector<bill::Line>& lines, const QString& tableId,
                    const QString& cycleYear, const QDateTime& now);

}  // namespace tillora::recording
