#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVector>
#include <optional>

#include "common/db/database.h"

// The day's group functions placed on their tables as open bills, in the shared database.
// Nothing here asks anything: the screen asks for another table when a function's table is
// taken. Database failures are db::DbError.
namespace tillora::tables {

// The hour lunch begins, from the stored setting (a whole hour of the day); nothing when the
// setting holds none.
std::optional<int> lunchHour(const QString& lunchstart);

// When a function became due: lunch from the lunch start to 16:59, dinner from 17:01 to
// 23:59, or a dinner function in the hours before lunch.
enum class MealWindow { None, Lunch, Dinner, Morning };

// Whether a function booked for `bookingtime` ("Lunch", anything else is dinner) is due at
// `now` with lunch from `lunch` o'clock, counted in minutes of the day. `morning` is the run's
// flag of the hours before lunch: once set by a dinner function it stays set for the run.
MealWindow dueWindow(const QString& bookingtime, int lunch, const QTime& now, bool& morning);

// A function of the day as the check reads it.
struct DayFunction {
    qlonglong rowid = 0;
    QString table;  // the table it is booked on
    QString cname;
    QString bookingtime;
    double people = 0;
};

// The functions booked for `today`, in table order.
QVector<DayFunction> functionsOf(const db::Database& shared, const QDate& today);

enum class Placement {
    Placed,      // the bill is on the table and the function is gone from the list
    Gone,        // another workstation placed it first (or it was removed): nothing written
    TableTaken,  // the table holds an unpaid bill or lines, or another workstation holds it
};

// Who places: this workstation, its shared folder (for the table locks) and the table whose
// unpaid bill its own screen shows (empty when none), which counts as taken.
struct Placer {
    QString sharedFolder;
    QString workstation;
    QString busyHere;
};

// Places the function stored as `rowid` on `table` as one unit of work: the function is
// claimed by deleting its row (another workstation's claim makes it Gone), the table is
// checked again (free when it has no bill, or a paid one nobody holds, which is removed), and
// the bill's header and its three lines (the function at its cost per head, the deposit paid,
// a divider) are written. While it works the table is held for this workstation, so no one
// opens it meanwhile. A table id that cannot be held counts as taken; a lock file that cannot
// be read or written is a db::DbError.
Placement placeFunction(db::Database shared, const Placer& placer, qlonglong rowid,
                        const QString& table);

// A table named in the table list (any letter case): its id as the list spells it, or nothing.
std::optional<QString> listedTable(const db::Database& shared, const QString& table);

}  // namespace tillora::tables
