#pragma once

namespace tillora::startup {

// The monthly and yearly roll-over of the start screen and the order entry screen. When the
// calendar has moved on since the last month roll it rolls the records of the LOCAL database
// on: the first run in a new month purges the raw-stock log of older months, records the day
// and closes the staff sales month; the first run in a new year also purges the archives of
// given past years, closes the staff sales year and moves to the next yearly item-sales table,
// which it empties. Returns the cycle number as read before the run (the order entry screen
// publishes it). Throws db::DbError; when it does, nothing of the run has been written.
int datechange();

}  // namespace tillora::startup
