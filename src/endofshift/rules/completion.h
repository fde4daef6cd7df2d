#pragma once

#include <QDateTime>
#include <array>

#include "common/db/database.h"
#include "endofshift/rules/zreadrecords.h"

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
// whose local part (the takings, the cash the drawer should hold) is still owed, each once and
// in the order they were recorded: they belong to the shift's figures. A completed shift whose
// local part is owed is brought in the same way, and the shift read afterwards is the next one.
// Returns how many; db::DbError, with a description the member is shown, when one cannot be
// brought in.
int applyowedpayments(db::Database& local, db::Database& shared);

// Completes the shift as one recorded event, at most once, or leaves everything as it was
// (db::DbError):
// - the shared database, committed first, as one unit of work journalled under the
//   completion's id (this workstation and the start of its shift, so that the same shift is
//   never recorded twice): the Z-read row `zread` added, the tables' service times (active)
//   cleared, on the host the takings of every workstation (ALLdailytrans) emptied, and this
//   workstation's payments from before the shift, all of whose local part this database holds,
//   forgotten (db::pruneJournal);
// - this workstation's database, the unit's local part: the moment of the Z-read
//   (zreadtimes), the shift's item sales kept in valuestocksales, the shift tables emptied and
//   the cash expected in the drawer set to 0. A stop or a refusal after the shared commit
//   leaves it owed to the roll-forward: at the start, before the next unit of work or drawer
//   movement, and here, where a second completion of that shift brings it in instead of
//   recording another Z-read. It is tried again at once; when it still cannot be brought in,
//   db::DbError says the Z-read is recorded and the shift is still to be completed here.
// First the payments still owed to this database are brought in; the shift is not completed
// while one cannot be, nor when one is brought in now, after the screen read the figures: so
// every payment recorded before the completion is in its figures. On the host, where the two
// databases are one file, everything is one transaction, and the unpaid bills stay with their
// lines, modifiers, order lines and delivery orders: they are other workstations' open tables.
void completeshift(db::Database& local, db::Database& shared, const ZreadRow& row,
                   const QDateTime& now);

}  // namespace tillora::endofshift
