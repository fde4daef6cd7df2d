/*
 * Seeds an empty security table with one row of fixed defaults, taking only the date from the
 * clock.
 */
#include "common/db/securityrow.h"

#include "common/clock/clock.h"

namespace tillora::db {

bool addshippedsecurityrow(Database& db) {
    // Any existing row counts, whatever its sec, so a repeated call inserts nothing and returns
    // false.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM security")).toInt() > 0) return false;
    db.execute(QStringLiteral("INSERT INTO security (sec, drawlive, drawincharge, "
                              "drawinchargeaccess, cashindrawer, interval, cldate) "
                              "VALUES ('0', 0, '0', '4', 0, 1, ?)"),
               {clock::today()});
    return true;
}

}  // namespace tillora::db
