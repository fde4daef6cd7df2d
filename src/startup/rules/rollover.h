#pragma once

#include "common/db/dberror.h"

namespace tillora::startup {

// A fault of the roll-over's own record, the local `security` row: missing, or its date or
// cycle unreadable. The database was reached; the record is what needs repair.
class RolloverRecordError : public db::DbError {
  public:
    using db::DbError::DbError;
};

// The monthly and yearly roll-over of the start screen and the order entry screen. When the
// calendar has moved on since the last month roll it rolls the records of the LOCAL database
// on: the first run in a new month purges the raw-stock log of older months, records the day
// and closes the staff sales month; the first run in a new year also purges the archives of
// given past years, closes the staff sales year and moves to the next yearly item-sales table,
// which it empties. Returns the cycle number as read before the run (the order entry screen
// publishes it). Throws db::DbError (RolloverRecordError for a fault of the record); when it
// does, nothing of the run has been written.
int datechange();

}  // namespace tillora::startup
