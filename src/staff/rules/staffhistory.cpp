/*
 * Reads the wages journal, the closed shifts and the staff sales, and gives them back as rows of
 * finished text. Each function runs its own query and formats a row as it passes over it, so no
 * state is shared; only the two wage sums come back as numbers. A sales period picks both the
 * column salesranking sorts by and the label periodLabel writes, so the two switches have to
 * agree.
 */
#include "staff/rules/staffhistory.h"

#include <QLocale>

#include "common/db/recordset.h"
#include "common/format/format.h"
#include "common/locale/locale.h"
#include "endofshift/rules/storeddate.h"

namespace tillora::staff {

namespace {

QString storedDay(const QString& stored) {
    const std::optional<QDate> day = endofshift::storeddate(stored);
    return day ? locale::shortDate(*day) : stored;
}

// The name goes into the SQL text of salesranking, since a column cannot be bound as a value; it
// comes from this fixed set and never from input.
const char* amountField(SalesPeriod period) {
    switch (period) {
        case SalesPeriod::ThisMonth:
            return "salethismonth";
        case SalesPeriod::LastMonth:
            return "salelastmonth";
        case SalesPeriod::ThisYear:
            return "salethisyear";
        case SalesPeriod::LastYear:
            return "salelastyear";
    }
    return "salethismonth";
}

}  // namespace

// The locale is fixed so that the month's short name does not follow the workstation's language.
QString mediumDate(const QDate& day) {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(day, QStringLiteral("dd-MMM-yy"));
}

QString currencyText(double amount) {
    // The sign is taken off first so that it can stand before the currency symbol: -1234.5 becomes
    // 1,234.50, then the minus and the symbol go in front.
    const QString digits = format::format(std::abs(amount), QStringLiteral("###,###,##0.00"));
    // An amount that rounds to nothing loses its minus: -0.004 gives 0.00.
    const bool negative = amount < 0 && digits != QLatin1String("0.00");
    return (negative ? QStringLiteral("-") : QString()) + locale::currencySymbol() + digits;
}

WagesHistory wageshistory(const db::Database& shared, const QDate& first, const QDate& last) {
    WagesHistory history;
    // date() drops the time of day on both sides, so an entry late on the last day still counts. A
    // row whose hours are null fails the > 0 test as well and is left out.
    for (db::ForwardSet rs(shared,
                           QStringLiteral("SELECT ldate, staffname, staffhours, staffpaid FROM "
                                          "wagesjournal WHERE staffhours > 0 AND date(ldate) "
                                          "BETWEEN date(?) AND date(?) ORDER BY ldate, rowid"),
                           {first, last});
         !rs.eof(); rs.moveNext()) {
        const std::optional<QDate> day = endofshift::storeddate(rs.text("ldate"));
        history.rows << QStringList{
            day ? mediumDate(*day) : rs.text("ldate"), rs.text("staffname"),
            format::format(rs.number("staffhours"), QStringLiteral("###0.00")),
            currencyText(rs.number("staffpaid"))};
    }
    // The day-total rows have neither hours nor wages of a member: the sums pass them over.
    const db::Recordset sums = db::Recordset::select(
        shared,
        QStringLiteral("SELECT sum(staffpaid) AS loctotal, sum(staffhours) AS lochours FROM "
                       "wagesjournal WHERE date(ldate) BETWEEN date(?) AND date(?)"),
        {first, last});
    // sum() over no rows gives null, not 0, and so the field stays none.
    if (!sums.isNull("loctotal")) history.wages = sums.number("loctotal");
    if (!sums.isNull("lochours")) history.hours = sums.number("lochours");
    return history;
}

QStringList shiftnames(const db::Database& shared) {
    QStringList names;
    for (db::ForwardSet rs(shared, QStringLiteral("SELECT DISTINCT staffname FROM "
                                                  "staffshifthistory"));
         !rs.eof(); rs.moveNext())
        names << rs.text("staffname");
    return names;
}

QList<QStringList> shifthistory(const db::Database& shared, const QString& name, const QDate& first,
                                const QDate& last) {
    QList<QStringList> rows;
    // Of shifts with the same stored date, the one with the higher rowid comes first.
    for (db::ForwardSet rs(shared,
                           QStringLiteral("SELECT staffdate, staffname, staffsales FROM "
                                          "staffshifthistory WHERE staffname = ? AND "
                                          "date(staffdate) BETWEEN date(?) AND date(?) ORDER BY "
                                          "staffdate DESC, rowid DESC"),
                           {name, first, last});
         !rs.eof(); rs.moveNext())
        rows << QStringList{storedDay(rs.text("staffdate")), rs.text("staffname"),
                            rs.isNull("staffsales") ? QString()
                                                    : format::format(rs.number("staffsales"),
                                                                     QStringLiteral("###0.00"))};
    return rows;
}

QString periodLabel(SalesPeriod period, const QDate& today) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    switch (period) {
        case SalesPeriod::ThisMonth:
            return english.toString(today, QStringLiteral("MMM yyyy"));
        case SalesPeriod::LastMonth:
            // Going back from the first of the month also turns the year: 15 January 2026 gives 1
            // December 2025, so Dec 2025.
            return english.toString(QDate(today.year(), today.month(), 1).addMonths(-1),
                                    QStringLiteral("MMM yyyy"));
        case SalesPeriod::ThisYear:
            return QString::number(today.year());
        case SalesPeriod::LastYear:
            return QString::number(today.year() - 1);
    }
    return {};
}

QList<QStringList> salesranking(const db::Database& shared, SalesPeriod period) {
    QList<QStringList> rows;
    // Both marks take the same column. Equal amounts keep table order, and a member with no amount
    // sorts last and gets an empty cell.
    for (db::ForwardSet rs(shared, QStringLiteral("SELECT staffname, %1 AS sales FROM staffsales "
                                                  "ORDER BY %1 DESC, rowid")
                                       .arg(QLatin1String(amountField(period))));
         !rs.eof(); rs.moveNext())
        rows << QStringList{rs.text("staffname"),
                            rs.isNull("sales") ? QString() : currencyText(rs.number("sales"))};
    return rows;
}

}  // namespace tillora::staff
