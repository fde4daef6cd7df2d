#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "common/db/database.h"

// The money side of the shift so far, as the running income screen shows it: the payments
// received at every workstation since the host's last Z-read, the wages the hourly-paid staff
// have earned since then, the profit or loss they leave, the guests and the spend per head.
// Read from the shared database; nothing is written.
namespace tillora::endofshift {

// Each figure as the screen writes it, with the text it holds before it is gathered.
struct RunningIncome {
    QString income = QStringLiteral("0.00");
    QString wages = QStringLiteral("0.00");
    QString profit = QStringLiteral("0.00");
    QString people = QStringLiteral("0");
    QString avhead = QStringLiteral("0");  // empty when there is no average today
    QString overav = QStringLiteral("0");  // empty when there is no average over all time
    int totProgress = 0;                   // the averages as bars of 0 to 100
    int overProgress = 0;
    // Why the gathering stopped; the figures not gathered keep their first texts.
    std::optional<QString> failure;
};

// The figures in their order; a database failure stops the gathering where it happened.
// Without guests, today or over all time, there is no average, and the wages are still
// gathered.
RunningIncome runningincome(db::Database& shared, const QDateTime& now);

// The hours of a time entry: those stored once the member has clocked out; while the entry is
// open (no hours, or 0), the whole minutes from the clock-in to now, seconds of both left out,
// in hours to two decimals. A clock-in that is no date and time counts no hours.
double workedhours(const QString& datein, const QString& timein, double storedhours,
                   const QDateTime& now);

}  // namespace tillora::endofshift
