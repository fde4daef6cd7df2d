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

// Brings into this workstation's database the payments it recorded on the shared database
// whose local part (the takings, the cash the drawer should hold) is still owed, each once:
// they belong to the shift's figures. Returns how many; db::DbError, with a description the
// member is shown, when one cannot be brought in.
int applyowedpayments(db::Database& local, db::Database& shared);

// Completes the shift as one whole, or leaves everything as it was (db::DbError):
// - this workstation's database: the moment of the Z-read (zreadtimes), the shift's item sales
//   kept in valuestocksales, the shift tables emptied and the cash expected in the drawer set
//   to 0;
// - the shared database: the Z-read row `zread` added and the tables' service times (active)
//   cleared;
// - the payment journal: this workstation's payments from before the shift, all of whose
//   local part this database holds, forgotten (db::pruneJournal).
// First the payments still owed to this database are brought in; the shift is not completed
// while one cannot be, nor when one is brought in now, after the screen read the figures.
// The local work waits for the shared database's: a Z-read row that cannot be stored leaves
// the shift uncompleted, to be completed again. On the host, where the two are one file, the
// unpaid bills stay with their lines, modifiers, order lines and delivery orders: they are
// other workstations' open tables.
void completeshift(db::Database& local, db::Database& shared, const ZreadRow& row,
                   const QDateTime& now);

}  // namespace tillora::endofshift
