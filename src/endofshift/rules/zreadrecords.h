#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

#include "common/db/database.h"
#include "common/money/money.h"

// What the end of a shift leaves behind: the Z-read row of each completed shift, the moment of
// this workstation's last completed shift, the day's sales and the item sales of every shift.
// Database failures are db::DbError.
namespace tillora::endofshift {

// When this workstation last completed a shift (the first row of its zreadtimes): the start of
// the shift now running. Both values are empty before the first completion.
struct LastZread {
    QString date;  // as stored: "YYYY-MM-DD 00:00:00"
    QString time;  // as stored: "1899-12-30 HH:MM:SS"

    // The date and the time as the workstation writes them (its short date form and its time
    // form); a value that is no date or time shows as stored, an empty one as nothing.
    QString shownDate() const;
    QString shownTime() const;
    // The start of the shift as one stored moment; none before the first completion.
    std::optional<QString> shiftstart() const;
};
LastZread lastzread(db::Database& local);

// The moment of a completed shift: the first row of zreadtimes is changed, or added when the
// table has none.
void markzread(db::Database& local, const QDateTime& moment);

// A shift's gross sales among the day's figures (shared profitloss). The first print of the
// shift's report adds the row; every later print changes that same row, dated the day of that
// print, so that a reprint never counts the shift's sales a second time. The row is found by
// the workstation and the start of its shift; the expenses and wages booked on it stay.
void recordgrosssales(db::Database& shared, const QString& stationid, const LastZread& shift,
                      const QDate& day, Money gross);

// The Z-read row of a completed shift (shared zread).
struct ZreadRow {
    QDate ldate;
    QTime timedone;
    QString staffdone;
    Money cashpaid;
    Money cardpaid;
    Money chequepaid;
    std::array<QString, 3> vouchernames;
    std::array<Money, 3> voucherpaid;
    Money balance;  // counted minus expected: below 0 the cash is short
    double totalguests = 0;
    QString workstationid;
    std::optional<Money> cashadded;
    std::optional<Money> cashexpense;

    // The takings the row totals: cash, cards and cheques, each to the cent as stored.
    Money totalsales() const {
        return cashpaid.roundedToCents() + cardpaid.roundedToCents() + chequepaid.roundedToCents();
    }
};
void addzread(db::Database& shared, const ZreadRow& row);

// The shift's item sales kept with those of every shift before: each row of shiftstocksales
// appended to valuestocksales, field by field, in table order. A database without valuestocksales
// gains the table first.
void keepitemsales(db::Database& local);

}  // namespace tillora::endofshift
