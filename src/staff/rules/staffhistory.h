#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/db/database.h"

// What the staff's history screens read: the wages journal over a range of days, a member's
// closed shifts, and the staff sales of the four periods. The days reach the database as
// bound date values.
namespace tillora::staff {

// A date as the database's "medium date" shows it: "05-Jan-24".
QString mediumDate(const QDate& day);
// An amount in the workstation's currency form: "$1,234.50", "-$3.00".
QString currencyText(double amount);

// The wages journal of the days from `first` to `last`, both included: one line a member and
// day (the day-total rows left out) in the order of the days, each of date, name, hours and
// wages; and the sums of the wages and hours of the range's rows, none when no row lies in it.
struct WagesHistory {
    QList<QStringList> rows;
    std::optional<double> wages;
    std::optional<double> hours;
};
WagesHistory wageshistory(const db::Database& shared, const QDate& first, const QDate& last);

// Every name of the shift history, each once, in the order the database gives them.
QStringList shiftnames(const db::Database& shared);

// The closed shifts of the member named `name` (exactly, letter case aside) from `first` to
// `last`, the newest first: date, name and cash sales ("###0.00").
QList<QStringList> shifthistory(const db::Database& shared, const QString& name, const QDate& first,
                                const QDate& last);

// The staff sales journal's four periods, in the order of its panels.
enum class SalesPeriod { ThisMonth, LastMonth, ThisYear, LastYear };
inline constexpr std::array<SalesPeriod, 4> kSalesPeriods{
    SalesPeriod::ThisMonth, SalesPeriod::LastMonth, SalesPeriod::ThisYear, SalesPeriod::LastYear};

// The label of a period as of `today`: "Dec 2026", "Nov 2026", "2026", "2025".
QString periodLabel(SalesPeriod period, const QDate& today);

// Every member's sales of the period, the highest first: the name and the amount in the
// currency form.
QList<QStringList> salesranking(const db::Database& shared, SalesPeriod period);

}  // namespace tillora::staff
