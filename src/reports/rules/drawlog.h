#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/db/database.h"

// The drawer events of `cashdrawerlog` as the drawer log filters them: by staff member, day
// and workstation, each filter picked or not, and the report formula of the same picks.
namespace tillora::reports {

struct DrawlogPicks {
    std::optional<QString> staff;
    std::optional<QDate> day;
    std::optional<QString> station;
    bool any() const { return staff || day || station; }
};

// The report formula of the picks, in the texts the drawer log report expects; "" when
// nothing is picked. The picked names are quoted with their quotes doubled.
QString drawlogformula(const DrawlogPicks& picks);

// The events the picks select, newest day first (a day's events as stored), each row the
// columns ldate, staffname, ltime, comment1, comment2, comment3, stationid as the workstation
// shows them. Throws db::DbError.
QList<QStringList> drawlogrows(db::Database shared, const DrawlogPicks& picks);

// What the three filter lists offer: each value once, in ascending order.
struct DrawlogLists {
    QStringList staff;
    QList<QDate> days;
    QStringList stations;
};
DrawlogLists drawloglists(db::Database shared);

}  // namespace tillora::reports
