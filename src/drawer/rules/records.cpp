/*
 * Reads and writes the records behind the cash drawer: its log, running cash, open mark, starting
 * float and shift movements. A DrawerUnit turns each local change into a small set of JSON values
 * and queues it under a kind name; the function registered for that kind later unpacks the values
 * and writes the rows. Both sides must therefore agree on kind names, keys and formats. The shared
 * log row is written directly through the database passed in. The free functions at the end read
 * or change the local tables at once, without that journal.
 */
#include "drawer/rules/records.h"

#include <QJsonObject>
#include <QUuid>

#include "common/clock/clock.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/securityrow.h"
#include "common/db/transaction.h"
#include "common/locale/locale.h"
#include "common/registry/registry.h"

namespace tillora::drawer {

namespace {

// The first row of a table, the one every writer edits.
const QString kFirstRow = QStringLiteral(" WHERE rowid = (SELECT min(rowid) FROM %1)");

// For "security" this gives " WHERE rowid = (SELECT min(rowid) FROM security)". On an empty table
// min is NULL, so the clause matches no row and an UPDATE changes nothing; writers have to add the
// row first or check the count. The name goes into the SQL as it stands, so pass only fixed table
// names.
QString firstRow(const char* table) {
    return kFirstRow.arg(QString::fromLatin1(table));
}

// An amount that was not given becomes NULL in the table, which keeps it apart from a given 0.
QVariant stored(const std::optional<Money>& amount) {
    return amount ? QVariant(amount->toDouble()) : QVariant();
}

Money sumOf(db::Database& db, const QString& sql) {
    return Money::fromDouble(db.scalar(sql).toDouble());
}

// A stored date or time as the workstation writes it; a text that is neither stays as it is.
QString shownMoment(const QString& stored, bool time) {
    // The format needs both a date and a time, so a text holding only one of them fails to parse
    // and is returned unchanged.
    const QDateTime moment = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid()) return stored;
    return time ? locale::timeText(moment.time()) : locale::shortDate(moment.date());
}

// A movement's local part travels as values: an amount in ten-thousandths, a date and a time as
// the moment the movement was made, so that a part applied later is dated as it happened.
QJsonValue units(Money amount) {
    // 12.50 travels as 125000, a whole number, so no rounding creeps in on the way through JSON.
    return QJsonValue(qint64(amount.units()));
}
Money amountOf(const QJsonObject& v, const char* name) {
    // A missing key reads as 0 here; where absence matters, use optionalAmount.
    return Money::fromUnits(v.value(QLatin1String(name)).toInteger());
}
std::optional<Money> optionalAmount(const QJsonObject& v, const char* name) {
    if (!v.contains(QLatin1String(name))) return std::nullopt;
    return amountOf(v, name);
}
QString text(const QJsonObject& v, const char* name) {
    return v.value(QLatin1String(name)).toString();
}
QDate dayOf(const QJsonObject& v) {
    return QDate::fromString(text(v, "day"), Qt::ISODate);
}
QTime timeOf(const QJsonObject& v) {
    return QTime::fromString(text(v, "time"), Qt::ISODateWithMs);
}
// Today's date and the time now, as a movement made now records them.
QJsonObject made(QJsonObject values) {
    // Day and time are fixed when the change is queued, in the same ISO formats that dayOf and
    // timeOf parse. Changing one side alone would leave the applied row without a valid date or
    // time.
    values.insert(QStringLiteral("day"), clock::today().toString(Qt::ISODate));
    values.insert(QStringLiteral("time"), clock::time().toString(Qt::ISODateWithMs));
    return values;
}

// The kinds of the local parts, as the journal names them.
const QString kShiftMovement = QStringLiteral("drawermovement");
const QString kCashInDrawer = QStringLiteral("drawercash");
const QString kDrawerMark = QStringLiteral("drawermark");
const QString kFloat = QStringLiteral("drawerfloat");

void addshiftmovement(db::Database& local, const QDate& day, const ShiftMovement& movement) {
    local.execute(QStringLiteral("INSERT INTO shiftaddexp (ldate, cashadded, expenses, staffname, "
                                 "reason) VALUES (?, ?, ?, ?, ?)"),
                  {day, stored(movement.cashadded), stored(movement.expenses), movement.staffname,
                   movement.reason});
}

void addcashindrawer(db::Database& local, Money change) {
    db::Transaction unit(local);
    db::addshippedsecurityrow(local);
    const db::Recordset security = db::Recordset::select(
        local,
        QStringLiteral("SELECT rowid AS rid, cashindrawer FROM security ORDER BY rowid LIMIT 1"));
    const Money now = Money::fromDouble(security.number(QStringLiteral("cashindrawer")));
    // The rowid read along with the amount makes sure that the row updated is the row the old
    // value came from.
    local.execute(QStringLiteral("UPDATE security SET cashindrawer = ? WHERE rowid = ?"),
                  {(now + change).toDouble(), security.integer(QStringLiteral("rid"))});
    unit.commit();
}

// Shared by the journalled mark and the immediate markdrawer, so both write the same four columns.
// The row must exist before the UPDATE, which would otherwise match nothing.
void writemark(db::Database& local, const QString& sec, const QString& staffname, const QDate& day,
               const QTime& time) {
    db::Transaction unit(local);
    db::addshippedsecurityrow(local);
    local.execute(
        QStringLiteral("UPDATE security SET sec = ?, drawopenstaff = ?, drawopendate = ?, "
                       "drawopentime = ?") +
            firstRow("security"),
        {sec, staffname, day, time});
    unit.commit();
}

void writefloat(db::Database& local, Money amount, const QString& who, const QDate& day,
                const QTime& time) {
    db::Transaction unit(local);
    // One list serves both statements, so their columns must stay in this order: amount, date,
    // time, who. An amount of 150.0040 is stored as 150.00.
    const QVariantList values{amount.roundedToCents().toDouble(), day, time, who};
    // A count of 0 rows updated means that the table is empty, and only then is a row inserted.
    if (local.execute(QStringLiteral("UPDATE startingfloat SET amount = ?, \"Date\" = ?, "
                                     "\"Time\" = ?, who = ?") +
                          firstRow("startingfloat"),
                      values) == 0)
        local.execute(QStringLiteral("INSERT INTO startingfloat (amount, \"Date\", \"Time\", "
                                     "who) VALUES (?, ?, ?, ?)"),
                      values);
    unit.commit();
}

// Registers, during static initialisation, how each kind of local change is applied from its
// stored values. It has to stay below the kind names, since statics in one source file are
// initialised in the order they are defined.
const bool kRegistered = [] {
    db::registerLocalChange(kShiftMovement, [](db::Database& local, const QJsonObject& v) {
        addshiftmovement(local, dayOf(v),
                         {text(v, "staffname"), text(v, "reason"), optionalAmount(v, "cashadded"),
                          optionalAmount(v, "expenses")});
    });
    db::registerLocalChange(kCashInDrawer, [](db::Database& local, const QJsonObject& v) {
        addcashindrawer(local, amountOf(v, "change"));
    });
    db::registerLocalChange(kDrawerMark, [](db::Database& local, const QJsonObject& v) {
        writemark(local, text(v, "sec"), text(v, "staffname"), dayOf(v), timeOf(v));
    });
    db::registerLocalChange(kFloat, [](db::Database& local, const QJsonObject& v) {
        writefloat(local, amountOf(v, "amount"), text(v, "who"), dayOf(v), timeOf(v));
    });
    return true;
}();

}  // namespace

QString newmovementid() {
    return QStringLiteral("drawer ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Opening the database is inside the try as well, so a path that cannot be opened gives false
// rather than an exception.
bool movementrecorded(const QString& sharedPath, const QString& id) {
    try {
        return db::UnitOfWork::committed(db::Database::open(sharedPath), id);
    } catch (const db::DbError&) {
        return false;
    }
}

DrawerUnit::DrawerUnit(DrawerDatabases& dbs, const QString& id, const QString& kind)
    // A payment's or a completed shift's local part still owed lands before the movement, as
    // the unit begins: a movement recorded before a completion's would be emptied with the
    // shift it ended.
    : id_(id), unit_(dbs.shared, dbs.local, {id, kind, registry::readComputerName(), {}, {}}) {
    (void)kRegistered;
    // Asked once, before this unit commits anything, so the answer concerns earlier recordings
    // only and does not change after this unit's own commit.
    before_ = db::UnitOfWork::committed(unit_.shared(), id_);
}

void DrawerUnit::addshiftmovement(const ShiftMovement& movement) {
    QJsonObject values{{QStringLiteral("staffname"), movement.staffname},
                       {QStringLiteral("reason"), movement.reason}};
    // An amount not given is left out of the values altogether; optionalAmount then finds no key
    // and the column becomes NULL.
    if (movement.cashadded) values.insert(QStringLiteral("cashadded"), units(*movement.cashadded));
    if (movement.expenses) values.insert(QStringLiteral("expenses"), units(*movement.expenses));
    unit_.changeLocal(kShiftMovement, made(values));
}

// The difference travels, not the new total, so a part applied late still adds up: -20.00 applied
// when the drawer stands at 80.00 gives 60.00. No day or time goes with it, because the running
// cash row is not dated here.
void DrawerUnit::addcashindrawer(Money change) {
    unit_.changeLocal(kCashInDrawer, {{QStringLiteral("change"), units(change)}});
}

void DrawerUnit::markdrawer(const QString& sec, const QString& staffname) {
    unit_.changeLocal(kDrawerMark, made({{QStringLiteral("sec"), sec},
                                         {QStringLiteral("staffname"), staffname}}));
}

void DrawerUnit::storefloat(Money amount, const QString& who) {
    unit_.changeLocal(
        kFloat, made({{QStringLiteral("amount"), units(amount)}, {QStringLiteral("who"), who}}));
}

Stood DrawerUnit::commit() {
    // This stays outside the try: a failure here must reach the caller, since nothing is recorded.
    // Once it has returned, a failed look at the local database only means Owed, because throwing
    // then would make a recorded movement look failed.
    unit_.commit();
    // The shared commit stood; this workstation's part was applied with it unless its database
    // refused it, and then follows at the next start or movement.
    try {
        return db::UnitOfWork::applied(unit_.local(), id_) ? Stood::Whole : Stood::Owed;
    } catch (const db::DbError&) {
        return Stood::Owed;
    }
}

DrawerDatabases drawerdatabases(const QString& sharedPath) {
    return {db::openLocal(), db::Database::open(sharedPath)};
}

// Opens no transaction of its own, so within a unit the row is kept or rolled back with the rest
// of the movement.
void writecashdrawer(db::Database& shared, const LogRow& row) {
    shared.execute(QStringLiteral("INSERT INTO cashdrawerlog (ldate, ltime, staffname, comment1, "
                                  "comment2, comment3, stationid) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {clock::today(), clock::time(), row.staffname, row.comment1, row.comment2,
                    row.comment3, row.stationid});
}

Money cashindrawer(db::Database& local) {
    return sumOf(local, QStringLiteral("SELECT cashindrawer FROM security") + firstRow("security"));
}

void markdrawer(db::Database& local, const QString& sec, const QString& staffname) {
    writemark(local, sec, staffname, clock::today(), clock::time());
}

// Leaves the member and the moment of the last mark as they were, unlike markdrawer.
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
    // With no row the amount is 0 and both texts are empty, without the "-" that joins time and
    // date.
    if (row.isEmpty()) return {};
    return {Money::fromDouble(row.number(QStringLiteral("amount"))),
            row.text(QStringLiteral("who")),
            shownMoment(row.text(QStringLiteral("Time")), true) + QLatin1Char('-') +
                shownMoment(row.text(QStringLiteral("Date")), false)};
}

// Works from the shift's records alone and does not read the running cash in security. A float of
// 100.00, takings of 250.00 and 30.00, 20.00 added and 15.50 taken out give 384.50.
Money expectedcash(db::Database& local) {
    const Money flt = sumOf(
        local, QStringLiteral("SELECT amount FROM startingfloat") + firstRow("startingfloat"));
    const db::Recordset takings = db::Recordset::select(
        local,
        QStringLiteral("SELECT cashpaid, depcashpaid FROM dailytrans ORDER BY rowid LIMIT 1"));
    // Stays 0 when there is no takings row yet, so the float and the movements still count.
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
