#include "drawer/rules/records.h"

#include "common/clock/clock.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/securityrow.h"
#include "common/db/unitofwork.h"
#include "common/locale/locale.h"
#include "common/registry/registry.h"

namespace tillora::drawer {

namespace {

// The first row of a table, the one every writer edits.
const QString kFirstRow = QStringLiteral(" WHERE rowid = (SELECT min(rowid) FROM %1)");

QString firstRow(const char* table) {
    return kFirstRow.arg(QString::fromLatin1(table));
}

QVariant stored(const std::optional<Money>& amount) {
    return amount ? QVariant(amount->toDouble()) : QVariant();
}

Money sumOf(db::Database& db, const QString& sql) {
    return Money::fromDouble(db.scalar(sql).toDouble());
}

// A stored date or time as the workstation writes it; a text that is neither stays as it is.
QString shownMoment(const QString& stored, bool time) {
    const QDateTime moment = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid()) return stored;
    return time ? locale::timeText(moment.time()) : locale::shortDate(moment.date());
}

}  // namespace

DrawerUnit::DrawerUnit(db::Database local, db::Database shared)
    : local_(std::move(local)), shared_(std::move(shared)) {
    // A payment's or a completed shift's local part still owed lands before the movement: a
    // movement recorded before a completion's would be emptied with the shift it ended.
    db::rollForwardOwed(shared_, local_, registry::readComputerName());
    sharedUnit_.emplace(shared_);
    localUnit_.emplace(local_);
}

void DrawerUnit::commit() {
    if (localUnit_->nested()) {
        localUnit_->commit();
        sharedUnit_->commit();
        return;
    }
    sharedUnit_->commit();
    localUnit_->commit();
}

DrawerDatabases drawerdatabases(const QString& sharedPath) {
    return {db::openLocal(), db::Database::open(sharedPath)};
}

void writecashdrawer(db::Database& shared, const LogRow& row) {
    shared.execute(QStringLiteral("INSERT INTO cashdrawerlog (ldate, ltime, staffname, comment1, "
                                  "comment2, comment3, stationid) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {clock::today(), clock::time(), row.staffname, row.comment1, row.comment2,
                    row.comment3, row.stationid});
}

void addshiftmovement(db::Database& db, const ShiftMovement& movement) {
    db.execute(QStringLiteral("INSERT INTO shiftaddexp (ldate, cashadded, expenses, staffname, "
                              "reason) VALUES (?, ?, ?, ?, ?)"),
               {clock::today(), stored(movement.cashadded), stored(movement.expenses),
                movement.staffname, movement.reason});
}

void addcashindrawer(db::Database& local, Money change) {
    db::Transaction unit(local);
    db::addshippedsecurityrow(local);
    const db::Recordset security = db::Recordset::select(
        local,
        QStringLiteral("SELECT rowid AS rid, cashindrawer FROM security ORDER BY rowid LIMIT 1"));
    const Money now = Money::fromDouble(security.number(QStringLiteral("cashindrawer")));
    local.execute(QStringLiteral("UPDATE security SET cashindrawer = ? WHERE rowid = ?"),
                  {(now + change).toDouble(), security.integer(QStringLiteral("rid"))});
    unit.commit();
}

Money cashindrawer(db::Database& local) {
    return sumOf(local, QStringLiteral("SELECT cashindrawer FROM security") + firstRow("security"));
}

void markdrawer(db::Database& local, const QString& sec, const QString& staffname) {
    db::Transaction unit(local);
    db::addshippedsecurityrow(local);
    local.execute(
        QStringLiteral("UPDATE security SET sec = ?, drawopenstaff = ?, drawopendate = ?, "
                       "drawopentime = ?") +
            firstRow("security"),
        {sec, staffname, clock::today(), clock::time()});
    unit.commit();
}

void writesec(db::Database& local, const QString& sec) {
    db::Transaction unit(local);
    db::addshippedsecurityrow(local);
    local.execute(QStringLiteral("UPDATE security SET sec = ?") + firstRow("security"), {sec});
    unit.commit();
}

StartingFloat readfloat(db::Database& local) {
    const db::Recordset row = db::Recordset::select(
        local, QStringLiteral("SELECT amount, \"Date\", \"Time\", who FROM startingfloat ORDER "
                              "BY rowid LIMIT 1"));
    if (row.isEmpty()) return {};
    return {Money::fromDouble(row.number(QStringLiteral("amount"))),
            row.text(QStringLiteral("who")),
            shownMoment(row.text(QStringLiteral("Time")), true) + QLatin1Char('-') +
                shownMoment(row.text(QStringLiteral("Date")), false)};
}

void storefloat(db::Database& local, Money amount, const QString& who) {
    db::Transaction unit(local);
    const QVariantList values{amount.roundedToCents().toDouble(), clock::today(), clock::time(),
                              who};
    if (local.execute(QStringLiteral("UPDATE startingfloat SET amount = ?, \"Date\" = ?, "
                                     "\"Time\" = ?, who = ?") +
                          firstRow("startingfloat"),
                      values) == 0)
        local.execute(QStringLiteral("INSERT INTO startingfloat (amount, \"Date\", \"Time\", "
                                     "who) VALUES (?, ?, ?, ?)"),
                      values);
    unit.commit();
}

Money expectedcash(db::Database& local) {
    const Money flt = sumOf(
        local, QStringLiteral("SELECT amount FROM startingfloat") + firstRow("startingfloat"));
    const db::Recordset takings = db::Recordset::select(
        local,
        QStringLiteral("SELECT cashpaid, depcashpaid FROM dailytrans ORDER BY rowid LIMIT 1"));
    Money sales;
    if (!takings.isEmpty())
        sales = Money::fromDouble(takings.number(QStringLiteral("cashpaid"))) +
                Money::fromDouble(takings.number(QStringLiteral("depcashpaid")));
    // Each row on its own, so that the sums are exact amounts however many rows there are.
    Money moved;
    for (db::ForwardSet rs(local, QStringLiteral("SELECT cashadded, expenses FROM shiftaddexp"));
         !rs.eof(); rs.moveNext())
        moved += Money::fromDouble(rs.number(QStringLiteral("cashadded"))) -
                 Money::fromDouble(rs.number(QStringLiteral("expenses")));
    return flt + sales + moved;
}

}  // namespace tillora::drawer
