#pragma once

#include <QDateTime>
#include <array>

#include "common/db/database.h"
#include "endofshift/zreadrecords.h"

// Completing a shift, without a screen: the records it leaves and the shift tables it empties.
namespace tillora::endofshift {

// The shift tables of this workstation's database, emptied when its shift is completed, in
// this order.
inline constexpr std::array<const char*, 13> kShiftTables{
    "tips",           "shifttax",           "dailytrans",     "shiftaddexp",
    "startingfloat",  "vouchershifttotals", "modifierdetail", "staffdel",
    "tables",         "tablecontent",       "shiftorders",    "deliveries",
    "shiftstocksales"};

// Completes the shift as one whole, or leaves everything as it was (db::DbError):
// - this workstation's database: the moment of the Z-read (zreadtimes), the shift's item sales
//   kept in valuestocksales, the shift tables emptied and the cash expected in the drawer set
//   to 0;
// - the shared database: the Z-read row `zread` added and the tables' service times (active)
//   cleared.
// The local work waits for the shared database's: a Z-read row that cannot be stored leaves
// the shift uncompleted, to be completed again. On the host, where the two are one file, the
// unpaid bills stay with their lines, modifiers, order lines and delivery orders: they are
// other workstations' open tables.
void completeshift(db::Database& local, db::Database& shared, const ZreadRow& row,
                   const QDateTime& now);

}  // namespace tillora::endofshift
