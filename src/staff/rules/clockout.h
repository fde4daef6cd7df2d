#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

#include "common/money/money.h"
#include "staff/rules/shifttakings.h"
#include "staff/rules/timeclock.h"

namespace tillora::db {
class Database;
}

namespace tillora::staff {

// The first open period of the member named `name` in table order (its date out still "0"),
// as the clock-out closes it.
struct OpenRow {
    qlonglong rowid = 0;
    QString staffname;
    QString datein;  // as written at the clock-in
    QString timein;
};
std::optional<OpenRow> firstOpenRow(const db::Database& shared, const QString& name);

// The clock-in of a period as a moment: its date in (the short date form, or as stored) and its
// time in; none when the two are no date and time.
std::optional<QDateTime> clockedIn(const OpenRow& row);

// The hours rule: the minute boundaries passed between the clock-in and the clock-out, and the
// hours they make, to two decimals.
int minutesWorked(const QDateTime& in, const QDateTime& out);
double hoursWorked(int minutes);

// How the manager's clock-out time meets the period's clock-in.
enum class ManagerTime {
    Accepted,
    Earlier,  // on or before the clock-in's day, and before its time
    Same,     // the clock-in's day and time
};
ManagerTime checkManagerTime(const QDateTime& in, const QDateTime& out);

// The figures the shift close stores: the payments the report read and its totals.
struct ShiftClose {
    QList<ShiftPayment> read;  // the payments, as the report read them
    Money cash;
    std::optional<Money> cardtips, cashtips;
};
ShiftClose shiftClose(const QList<ShiftPayment>& payments);

// One clock-out: the period closed with its date out, its time out "hh:mm" and its hours, and
// in the secure mode the member's shift takings closed with it.
struct ClockOut {
    OpenRow row;
    QDate day;        // the day of the clock-out
    QString dateout;  // that day as the screen shows it, in the short date form
    QString timeout;
    double hours = 0;
    std::optional<ShiftClose> takings;  // none: nothing of the takings is touched
};

enum class ClockOutResult {
    Done,
    PeriodClosed,    // another workstation clocked the period out first
    TakingsClosed,   // another workstation closed the takings first
    TakingsChanged,  // a payment the report read was changed since (a tip added, a bill paid
                     // again)
};

// The period closed, and the takings' history row added and the payments read removed, as one
// transaction on the shared database: overtaken by another workstation it writes nothing.
// Throws db::DbError, having written nothing.
ClockOutResult clockOut(db::Database& shared, const ClockOut& out);

// What the overtaken clock-outs say.
QString periodClosedText(const QString& name);
QString takingsClosedText(const QString& name);
QString takingsChangedText(const QString& name);

// The hand-over of a waiter's tables at clock-out: the open bills that carry the waiter's name
// and are not paid; every other member of the staff list, clocked in or not, in table order
// (the waiter's name without its blanks around); and the change of waiter on every bill of
// the waiter's, the paid ones waiting to be cleared too. Throw db::DbError.
int unpaidBills(const db::Database& shared, const QString& waiter);
QStringList otherWaiters(const db::Database& shared, const QString& waiter);
void handOver(db::Database& shared, const QString& waiter, const QString& newwaiter);

// The receipt line of the hours worked: minutes below one hour, else hours.
QString workedLine(double hours);

// Prints the clock-out receipt on the current printer, then cuts it. Throws
// devices::DeviceError.
void printClockOutReceipt(const QString& name, const QString& time, const QString& date,
                          double hours, const Cutter& cut);

// Prints lines as they stand on the current printer, then cuts them. Throws
// devices::DeviceError.
void printLines(const QStringList& lines, const Cutter& cut);

// Prints the shift sales report on the current printer, each value from print column 20, then
// cuts it. Throws devices::DeviceError.
void printSalesReport(const QList<ReportLine>& lines, const Cutter& cut);

}  // namespace tillora::staff
