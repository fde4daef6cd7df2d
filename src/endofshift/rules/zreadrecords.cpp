/*
 * Reads and writes the records that mark a completed shift: its moment in the local database, its
 * gross sales and Z-read row in the shared one, and its item sales in a local history table. The
 * start of the shift, built from the last completion, ties a reprint to the gross sales row
 * already stored. That row must therefore be written before markzread moves the start on. The two
 * functions that update or else insert do so inside one transaction.
 */
#include "endofshift/rules/zreadrecords.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/locale/locale.h"

namespace tillora::endofshift {

namespace {

const QString kStoredMoment = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime storedMoment(const QString& stored) {
    return QDateTime::fromString(stored, kStoredMoment);
}

// Amounts of the Z-read carry at most two decimals.
QVariant cents(Money amount) {
    return amount.roundedToCents().toDouble();
}

// A missing amount becomes a null value, so "none" stays distinct from 0.00.
QVariant cents(const std::optional<Money>& amount) {
    return amount ? cents(*amount) : QVariant();
}

}  // namespace

QString LastZread::shownDate() const {
    const QDateTime moment = storedMoment(date);
    return moment.isValid() ? locale::shortDate(moment.date()) : date;
}

QString LastZread::shownTime() const {
    const QDateTime moment = storedMoment(time);
    return moment.isValid() ? locale::timeText(moment.time()) : time;
}

// Takes the day from one value and the clock from the other: "2024-03-05 00:00:00" and "1899-12-30
// 22:15:00" give "2024-03-05 22:15:00". Values that do not parse are joined as they stand, so the
// same stored texts still give the same key.
std::optional<QString> LastZread::shiftstart() const {
    if (date.isEmpty() && time.isEmpty()) return std::nullopt;
    const QDateTime day = storedMoment(date);
    const QDateTime clock = storedMoment(time);
    if (day.isValid() && clock.isValid())
        return QDateTime(day.date(), clock.time()).toString(kStoredMoment);
    return date + QLatin1Char(' ') + time;
}

LastZread lastzread(db::Database& local) {
    const db::Recordset row = db::Recordset::select(
        local, QStringLiteral("SELECT lastzreaddate, lastzreadtime FROM zreadtimes ORDER BY "
                              "rowid LIMIT 1"));
    if (row.isEmpty()) return {};
    return {row.text(QStringLiteral("lastzreaddate")), row.text(QStringLiteral("lastzreadtime"))};
}

void markzread(db::Database& local, const QDateTime& moment) {
    db::Transaction unit(local);
    const QVariantList values{moment.date(), moment.time()};
    // The count of changed rows decides: 0 means the table is empty and the row has to be
    // inserted.
    if (local.execute(QStringLiteral("UPDATE zreadtimes SET lastzreaddate = ?, lastzreadtime = ? "
                                     "WHERE rowid = (SELECT min(rowid) FROM zreadtimes)"),
                      values) == 0)
        local.execute(
            QStringLiteral("INSERT INTO zreadtimes (lastzreaddate, lastzreadtime) VALUES (?, ?)"),
            values);
    unit.commit();
}

void recordgrosssales(db::Database& shared, const QString& stationid, const LastZread& shift,
                      const QDate& day, Money gross) {
    const std::optional<QString> start = shift.shiftstart();
    const QVariant startValue = start ? QVariant(*start) : QVariant();
    db::Transaction unit(shared);
    // One list serves both statements, so their placeholders must keep the same order: day,
    // amount, station, start.
    const QVariantList values{day, cents(gross), stationid, startValue};
    // IS also matches a null start, which "=" would not, so reprints of the first shift find their
    // row. min(rowid) limits the change to one row should several match.
    if (shared.execute(QStringLiteral("UPDATE profitloss SET ldate = ?, totalsales = ? WHERE "
                                      "rowid = (SELECT min(rowid) FROM profitloss WHERE "
                                      "stationid = ? AND shiftstart IS ?)"),
                       values) == 0)
        shared.execute(QStringLiteral("INSERT INTO profitloss (ldate, totalsales, stationid, "
                                      "shiftstart) VALUES (?, ?, ?, ?)"),
                       values);
    unit.commit();
}

// Columns and values are matched by position, 18 of each. The total adds amounts already rounded:
// three takings of 10.004 give 30.00, the sum of the stored columns, and not 30.01. Each call adds
// a row, so it belongs to the completion and not to a reprint.
void addzread(db::Database& shared, const ZreadRow& row) {
    shared.execute(
        QStringLiteral("INSERT INTO zread (ldate, timedone, staffdone, cashpaid, cardpaid, "
                       "chequepaid, voucheraname, voucherapaid, voucherbname, voucherbpaid, "
                       "vouchercname, vouchercpaid, totalsales, balance, totalguests, "
                       "workstationid, cashadded, cashexpense) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {row.ldate, row.timedone, row.staffdone, cents(row.cashpaid), cents(row.cardpaid),
         cents(row.chequepaid), row.vouchernames[0], cents(row.voucherpaid[0]), row.vouchernames[1],
         cents(row.voucherpaid[1]), row.vouchernames[2], cents(row.voucherpaid[2]),
         cents(row.totalsales()), cents(row.balance), row.totalguests, row.workstationid,
         cents(row.cashadded), cents(row.cashexpense)});
}

void keepitemsales(db::Database& local) {
    // A database of a version before the table gains it here.
    local.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS valuestocksales (id REAL, item TEXT COLLATE NOCASE, qty REAL, "
        "unit TEXT COLLATE NOCASE, ori TEXT COLLATE NOCASE, sval REAL, ldate TEXT)"));
    // Copies without emptying shiftstocksales, so a second call for the same rows appends them
    // again.
    local.execute(QStringLiteral(
        "INSERT INTO valuestocksales (id, item, qty, unit, ori, sval, ldate) SELECT id, item, "
        "qty, unit, ori, sval, ldate FROM shiftstocksales ORDER BY rowid"));
}

}  // namespace tillora::endofshift
