/*
 * Gathers income, guests, averages, wages and profit in one pass over the shared database, filling
 * the result as it goes. The last Z-read date is read first because it decides which time entries
 * earn wages. Income is kept until the end, where the wages are taken from it. Each open time
 * entry is priced through workedhours with the caller's `now`, so one call measures them all
 * against the same moment.
 */
#include "endofshift/rules/runningincome.h"

#include <algorithm>
#include <cmath>

#include "common/db/recordset.h"
#include "common/locale/locale.h"
#include "common/money/money.h"
#include "endofshift/rules/storeddate.h"

namespace tillora::endofshift {

namespace {

// A time of day as the time sheet stores it: the workstation's time form, or a stored time.
std::optional<QTime> storedtime(const QString& text) {
    const QString t = text.trimmed();
    // The workstation's form marks morning and afternoon with "tt", where Qt expects "AP". That
    // form is tried first and the first match wins; "5:30 PM" still reads as 17:30 through the
    // fixed forms when the workstation's own does not fit.
    QString qtform = locale::timeFormat();
    qtform.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    for (const QString& form : {qtform, QStringLiteral("h:mm:ss AP"), QStringLiteral("h:mm AP"),
                                QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(t, form);
        if (time.isValid()) return time;
    }
    const QDateTime stored = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (stored.isValid()) return stored.time();
    return std::nullopt;
}

QString twodecimals(Money amount, const char* pattern) {
    return amount.format(QString::fromLatin1(pattern));
}

// An average as its bar shows it: whole units, never beyond 100.
int bar(Money average) {
    if (average.isNegative()) return 0;
    // The division drops the fraction, so 37.90 gives 37. The limit is applied before narrowing to
    // int, so a huge average becomes 100 and cannot overflow.
    return int(std::min<qint64>(100, average.units() / Money::kScale));
}

}  // namespace

double workedhours(const QString& datein, const QString& timein, double storedhours,
                   const QDateTime& now) {
    // Stored hours win outright, and the clock-in is then not even parsed.
    if (storedhours != 0) return storedhours;
    const std::optional<QDate> day = storeddate(datein);
    const std::optional<QTime> time = storedtime(timein);
    if (!day || !time) return 0;
    // Seconds are cut from both ends before subtracting, so the result follows the clock as shown:
    // 9:00:50 to 9:50:10 is 50 minutes, or 0.83 hours. The dates are part of both moments, so
    // 22:00 to 02:15 the next day is 4.25.
    const QDateTime in(*day, QTime(time->hour(), time->minute()));
    const QDateTime to(now.date(), QTime(now.time().hour(), now.time().minute()));
    const qint64 minutes = in.secsTo(to) / 60;
    return std::round(double(minutes) / 60 * 100) / 100;
}

RunningIncome runningincome(db::Database& shared, const QDateTime& now) {
    RunningIncome f;
    try {
        // Today stands in when there is no Z-read row or its date cannot be read.
        QDate start = now.date();
        const db::Recordset times = db::Recordset::select(
            shared, QStringLiteral("SELECT lastzreaddate FROM zreadtimes ORDER BY rowid LIMIT 1"));
        if (!times.isEmpty()) {
            const std::optional<QDate> last =
                storeddate(times.text(QStringLiteral("lastzreaddate")));
            if (last) start = *last;
        }

        // The takings of every workstation, which each payment adds to on the shared
        // database, not the shift row of the host's own.
        const db::Recordset sums = db::Recordset::select(
            shared, QStringLiteral("SELECT total(cardpaid) + total(cashpaid) AS paid, "
                                   "total(guests) AS guests FROM ALLdailytrans"));
        // Rounded here so that the profit is the difference of the two figures shown: 500.00
        // income and 123.46 wages leave 376.54. SQLite's total() gives 0 over no rows, so an empty
        // table is plain zero income.
        const Money income =
            Money::fromDouble(sums.value(QStringLiteral("paid")).toDouble()).roundedToCents();
        f.income = twodecimals(income, "########0.00");
        const double guests = sums.value(QStringLiteral("guests")).toDouble();
        if (guests > 0) f.people = QString::number(guests, 'g', 15);

        // The test on guests also keeps the division from a zero divisor. An income of 250.00 from
        // 8 guests gives "31.25" and a bar of 31.
        if (income > Money() && guests > 0) {
            const Money average = income.scaledToCents(1, guests);
            f.avhead = twodecimals(average, "########0.00");
            f.totProgress = bar(average);
        } else {
            f.avhead.clear();
        }

        const db::Recordset all = db::Recordset::select(
            shared, QStringLiteral("SELECT totalspend, peoplevisited FROM averageperhead ORDER "
                                   "BY rowid LIMIT 1"));
        const double visited =
            all.isEmpty() ? 0 : all.value(QStringLiteral("peoplevisited")).toDouble();
        if (visited != 0) {
            const Money average =
                Money::fromDouble(all.value(QStringLiteral("totalspend")).toDouble())
                    .scaledToCents(1, visited);
            f.overav = twodecimals(average, "###0.00");
            f.overProgress = bar(average);
        } else {
            // No guest was ever counted: there is no average to show.
            f.overav.clear();
        }

        Money wages;
        for (db::ForwardSet entry(
                 shared, QStringLiteral("SELECT datein, timein, staffid, hours FROM timesheet "
                                        "ORDER BY rowid"));
             !entry.eof(); entry.moveNext()) {
            const std::optional<QDate> day = storeddate(entry.text(QStringLiteral("datein")));
            // Compared by date alone, with the start day included. An entry whose date cannot be
            // read earns nothing here.
            if (!day || *day < start) continue;
            const double hours = workedhours(entry.text(QStringLiteral("datein")),
                                             entry.text(QStringLiteral("timein")),
                                             entry.value(QStringLiteral("hours")).toDouble(), now);
            const db::Recordset member = db::Recordset::select(
                shared,
                QStringLiteral("SELECT salary, ratesalary FROM stafflist WHERE pincode = ? "
                               "ORDER BY rowid LIMIT 1"),
                {entry.value(QStringLiteral("staffid"))});
            if (member.isEmpty()) continue;
            // Only "no", in any letter case, marks a member paid by the hour; an empty or other
            // value leaves the entry out of the wages.
            if (member.text(QStringLiteral("salary"))
                    .compare(QLatin1String("no"), Qt::CaseInsensitive) != 0)
                continue;
            wages +=
                Money::fromDouble(member.value(QStringLiteral("ratesalary")).toDouble()) * hours;
        }
        // Rounded once, after the sum, so that rounding errors of single entries do not pile up.
        // Both texts are set only after the loop, so a failure among the entries leaves wages and
        // profit at "0.00", not at a partial sum.
        const Money paid = wages.roundedToCents();
        f.wages = twodecimals(paid, "####0.00");
        f.profit = twodecimals(income - paid, "########0.00");
    } catch (const db::DbError& e) {
        f.failure = e.description();
    }
    return f;
}

}  // namespace tillora::endofshift
