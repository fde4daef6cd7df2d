/*
 * Closes a member's open period in the shared database, works out the time worked, hands tables
 * over and prints the papers that go with it. firstOpenRow picks the period, clockedIn turns its
 * texts into a moment, and minutesWorked and hoursWorked give the figure that clockOut stores. The
 * row and the payments were read before clockOut runs, so it tests both again inside its
 * transaction and reports through its result which of them was overtaken. The print functions
 * share one routine that ends or abandons the document and then cuts.
 */
#include "staff/rules/clockout.h"

#include <cmath>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/format/format.h"
#include "endofshift/rules/storeddate.h"

namespace tillora::staff {

namespace {

// Tries the 24-hour forms before the AM/PM ones and takes the first that fits the whole text:
// "13:05:20" fails "H:mm" and is read by "H:mm:ss".
std::optional<QTime> timeOf(const QString& text) {
    const QString t = text.trimmed();
    for (const char* form : {"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP"}) {
        const QTime time = QTime::fromString(t, QLatin1String(form));
        if (time.isValid()) return time;
    }
    return std::nullopt;
}

// A document on the current printer: abandoned when a line fails, cut once it is ended.
template <class Print>
void printDocument(Print&& print, const Cutter& cut) {
    // The cut stays outside the try, so a failing cut is thrown on without abandoning a document
    // that has already ended.
    devices::Printers& p = devices::printers();
    try {
        print(p);
        p.endDoc();
    } catch (...) {
        p.abandonDoc();
        throw;
    }
    // A printer without a port cannot be cut: the document as printed is all there is.
    if (!cut.port.trimmed().isEmpty()) devices::cutreceipt(cut.port, cut.partcut, cut.fullcut);
}

}  // namespace

// The rowid is carried along so that clockOut closes this very row, even when the member has
// several open ones.
std::optional<OpenRow> firstOpenRow(const db::Database& shared, const QString& name) {
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid AS rid, staffname, datein, timein FROM timesheet WHERE "
                       "staffname = ? AND dateout = '0' ORDER BY rowid LIMIT 1"),
        {name});
    if (rs.isEmpty()) return std::nullopt;
    return OpenRow{rs.integer("rid"), rs.text("staffname"), rs.text("datein"), rs.text("timein")};
}

std::optional<QDateTime> clockedIn(const OpenRow& row) {
    const std::optional<QDate> day = endofshift::storeddate(row.datein);
    const std::optional<QTime> time = timeOf(row.timein);
    if (!day || !time) return std::nullopt;
    return QDateTime(*day, *time);
}

// Counting whole minutes from the Julian day carries the sum over midnight: 23:50 to 00:10 gives
// 20. Seconds are dropped on both sides, so 09:00:59 to 09:01:00 counts as 1.
int minutesWorked(const QDateTime& in, const QDateTime& out) {
    // Boundaries passed: both moments taken back to their minute.
    const auto minuteOf = [](const QDateTime& m) {
        return m.date().toJulianDay() * 1440 + m.time().hour() * 60 + m.time().minute();
    };
    return int(minuteOf(out) - minuteOf(in));
}

// Dividing by 60.0 keeps the fraction that integer division would lose: 50 minutes make 0.8333,
// stored as 0.83.
double hoursWorked(int minutes) {
    return std::round(minutes / 60.0 * 100.0) / 100.0;
}

// The times are compared only when the clock-out is not on a later day, so a shift from 22:00 to
// 06:00 the next morning is accepted.
ManagerTime checkManagerTime(const QDateTime& in, const QDateTime& out) {
    if (out.date() <= in.date() && in.time() > out.time()) return ManagerTime::Earlier;
    if (in.date() == out.date() && in.time() == out.time()) return ManagerTime::Same;
    return ManagerTime::Accepted;
}

// Keeps the payments beside their totals, because clockOut compares each one with its stored row
// before closing.
ShiftClose shiftClose(const QList<ShiftPayment>& payments) {
    const ShiftTotals t = shiftTotals(payments);
    return ShiftClose{payments, t.cash, t.cardtips, t.cashtips};
}

ClockOutResult clockOut(db::Database& shared, const ClockOut& out) {
    db::Transaction unit(shared);
    // The condition on dateout makes the update its own test: no row changed means the period is
    // no longer open, and nothing further is attempted.
    if (shared.execute(QStringLiteral("UPDATE timesheet SET dateout = ?, timeout = ?, hours = ? "
                                      "WHERE rowid = ? AND dateout = '0'"),
                       {out.dateout, out.timeout, out.hours, out.row.rowid}) == 0) {
        unit.rollback();
        return ClockOutResult::PeriodClosed;
    }
    db::writehooks::point(QStringLiteral("period-closed"));
    if (out.takings) {
        const ShiftClose& t = *out.takings;
        // Each payment goes as the member accepted it: one changed since would leave the
        // history without the change, and its row would be gone with it.
        for (const ShiftPayment& read : t.read) {
            // A vanished row means the takings were closed elsewhere, a differing one that they
            // changed. Either rollback also undoes the period's update and the payments deleted
            // earlier in this loop.
            const std::optional<ShiftPayment> now = paymentRow(shared, read.wa);
            if (!now || !sameFigures(*now, read)) {
                unit.rollback();
                return now ? ClockOutResult::TakingsChanged : ClockOutResult::TakingsClosed;
            }
            shared.execute(QStringLiteral("DELETE FROM staffshiftsales WHERE wa = ?"), {read.wa});
        }
        db::writehooks::point(QStringLiteral("takings-removed"));
        // A missing tip total is stored as NULL, which keeps it apart from a total of zero.
        const auto tip = [](const std::optional<Money>& m) {
            return m ? QVariant(m->toDouble()) : QVariant();
        };
        shared.execute(
            QStringLiteral("INSERT INTO staffshifthistory (staffname, staffdate, "
                           "staffsales, cardtips, cashtips) VALUES (?, ?, ?, ?, ?)"),
            {out.row.staffname, out.day, t.cash.toDouble(), tip(t.cardtips), tip(t.cashtips)});
    }
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
    db::writehooks::point(QStringLiteral("after-shared-commit"));
    return ClockOutResult::Done;
}

// Unlike the two takings messages, this one asks for no second try, since the period is already
// closed.
QString periodClosedText(const QString& name) {
    return name + QStringLiteral(
                      " has just been clocked out at another workstation: this clock-out "
                      "recorded nothing.");
}

QString takingsClosedText(const QString& name) {
    return QStringLiteral("The shift takings of ") + name +
           QStringLiteral(
               " have just been closed at another workstation: this clock-out recorded "
               "nothing. Please clock out again.");
}

QString takingsChangedText(const QString& name) {
    return QStringLiteral("The shift takings of ") + name +
           QStringLiteral(
               " have just changed at another workstation: this clock-out recorded nothing. "
               "Please clock out again.");
}

// A bill whose Billpaid is NULL counts as unpaid.
int unpaidBills(const db::Database& shared, const QString& waiter) {
    return db::Database(shared)
        .scalar(QStringLiteral("SELECT count(*) FROM tables WHERE ServerName = ? AND "
                               "ifnull(Billpaid, 0) = 0"),
                {waiter})
        .toInt();
}

QStringList otherWaiters(const db::Database& shared, const QString& waiter) {
    const QString member = waiter.trimmed();
    QStringList others;
    for (const Member& m : staffMembers(shared))
        if (m.name != member) others << m.name;
    return others;
}

// Without a Billpaid condition this can move more rows than unpaidBills counted.
void handOver(db::Database& shared, const QString& waiter, const QString& newwaiter) {
    shared.execute(QStringLiteral("UPDATE tables SET ServerName = ? WHERE ServerName = ?"),
                   {newwaiter, waiter});
}

// Turns the rounded hours back into minutes below one hour: 0.75 prints as 45.00 minutes, while
// exactly 1 prints as 1.00 hours.
QString workedLine(double hours) {
    const QString pattern = QStringLiteral("####0.00");
    if (hours < 1) return QStringLiteral("Minutes worked:") + format::format(hours * 60, pattern);
    return QStringLiteral("Hours worked:") + format::format(hours, pattern);
}

void printClockOutReceipt(const QString& name, const QString& time, const QString& date,
                          double hours, const Cutter& cut) {
    const QString rule(16, QLatin1Char('-'));
    printDocument(
        [&](devices::Printers& p) {
            p.setFontName(QStringLiteral("Arial narrow"));
            p.setBold(true);
            p.setFontSize(12);
            p.print({"CLOCK OUT RECEIPT"});
            p.setBold(false);
            for (const QString& line : {rule, name, time, date, workedLine(hours), rule})
                p.print({line});
            // These lines feed the paper beyond the closing rule before the document ends and is
            // cut.
            for (int i = 0; i < 11; ++i) p.print({" "});
        },
        cut);
}

void printLines(const QStringList& lines, const Cutter& cut) {
    printDocument(
        [&](devices::Printers& p) {
            for (const QString& line : lines) p.print({line});
        },
        cut);
}

void printSalesReport(const QList<ReportLine>& lines, const Cutter& cut) {
    printDocument(
        [&](devices::Printers& p) {
            for (const ReportLine& line : lines) {
                // A line without a value prints its label alone, with no tab to the value column.
                if (line.valued)
                    p.print({line.label, devices::tab(20), line.value});
                else
                    p.print({line.label});
            }
        },
        cut);
}

}  // namespace tillora::staff
