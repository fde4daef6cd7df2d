#pragma once

#include "common/db/database.h"

namespace tillora::db {

// The workstation's security row (the drawer's lock and the cash it should hold, the item
// sales cycle and the date of the last roll-over) as a new database ships it: the drawer
// unlocked, nobody in charge, no cash, the first item-sales table in use, rolled over today.
// Added to `local` where the table holds no row, inside the caller's transaction, so that a
// write of one of its fields never leaves a row the roll-over cannot read. Returns whether a
// row was added.
bool addshippedsecurityrow(Database& local);

}  // namespace tillora::db
