#pragma once

#include "common/db/database.h"

namespace tillora::tables {

// Takes the next bill number from the shared counter `setup.billno` (first row of `setup`,
// the last number given out) and returns it: the counter is read, increased by one and
// written back in one unit of work holding the write lock, so two workstations never draw
// the same number and the counter never goes back. An empty or non-numeric counter counts
// as 0; a `setup` without rows gets one. Inside an open unit of work it joins that unit.
// Throws db::DbError.
qlonglong nextBillNumber(db::Database shared);

}  // namespace tillora::tables
