#pragma once

#include <QList>
#include <QString>
#include <QTime>
#include <optional>

#include "common/db/database.h"

namespace tillora::staff {

// The access code of a manager, who clocks in from the manager panel and never by the pincode.
inline constexpr int kManagerCode = 4;

// A member as the clock-in lists them.
struct Member {
    QString name;
    qlonglong pincode = 0;
    bool manager = false;  // the access code, read as a number, is 4
};

// Every member of the shared staff list, in table order. Throws db::DbError.
QList<Member> staffMembers(const db::Database& shared);

// The member the keyed pincode belongs to (the first in table order); none for a text that is
// no pincode. Throws db::DbError.
std::optional<Member> memberFor(const db::Database& shared, const QString& keyed);

// How a member's name is matched against the names of the time sheet: the pincode's clock-in
// matches it exactly, the manager's choice without regard to letter case.
enum class NameMatch { Exact, Caseless };

// A period of the time sheet that is still open: its clock-in as it was written.
struct OpenPeriod {
    QString timein;
    QString datein;
};

// The first open period of the member named `name`, in table order: a row whose dateout and
// timeout are both shorter than two characters. Throws db::DbError.
std::optional<OpenPeriod> openPeriod(const db::Database& shared, const QString& name,
                                     NameMatch match);

// A period to open: who, and the clock-in to write.
struct ClockIn {
    qlonglong staffid = 0;  // the member's pincode
    QString staffname;
    QString timein;  // "hh:mm"
    QString datein;  // the short date form
};

// What opening a period came to: written, or refused by the member's open period.
struct ClockInResult {
    bool written = false;
    OpenPeriod open;  // the period that refused it
};

// Opens a period for the member unless the member has one open: the look for it and the new
// row are one transaction on the shared database, so that two workstations clocking the same
// member in at once open one period between them. Throws db::DbError, having written nothing.
ClockInResult clockIn(db::Database& shared, const ClockIn& period, NameMatch match);

// A time of day as the clock-in writes it: "hh:mm", two digits each, on the 24-hour clock.
QString clockTime(const QTime& time);

// The manager panel's hour and minute boxes: the value one step up or down, the hour from 23
// back to 0 and from 0 to 23, the minute from 59 to 0 and from 0 to 59 (never carried into
// the hour).
int stepHour(int hour, int step);
int stepMinute(int minute, int step);

// The hour or the minute a manager panel's box holds: a whole number from 0 to `top` typed
// whole, blanks around it allowed; none for any other text, an empty box included.
std::optional<int> timePart(const QString& text, int top);

// The corrected clock-in the panel's boxes give: "hh:mm"; none when a box holds no hour or no
// minute.
std::optional<QString> correctedTime(const QString& hour, const QString& minute);

// The already-clocked-in notice of the member named `name` for the open period.
QString alreadyClockedIn(const QString& name, const OpenPeriod& open);

// Prints the clock-in receipt of `period` on the printer named `billprinter` and then cuts it
// with the start screen's cutter settings: partial when `partcut` is set, full when only
// `fullcut` is, nothing sent with neither. A bill printer that is not installed prints nothing.
// Throws devices::DeviceError.
struct Cutter {
    bool partcut = false;
    bool fullcut = false;
    QString port;
};
void printClockInReceipt(const QString& billprinter, const ClockIn& period, const Cutter& cut);

}  // namespace tillora::staff
