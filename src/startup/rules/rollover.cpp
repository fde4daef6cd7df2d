#include "startup/rules/rollover.h"

#include <QDate>
#include <QTime>

#include "common/clock/clock.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"

namespace tillora::startup {

namespace {

constexpr int kCycles = 5;  // stocksales1 to stocksales5

// The roll-over's fields of the security row.
struct State {
    QDate cldate;
    int interval = 0;
};

RolloverRecordError badSecurityRow(const QString& what) {
    return RolloverRecordError(db::err::kGeneral, what);
}

// A stored date is text "YYYY-MM-DD HH:MM:SS"; anything else cannot tell the month it stands for.
QDate storedDate(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return {};
    const QString text = value.toString();
    if (text.size() != 19 || text[10] != QLatin1Char(' ')) return {};
    if (!QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss")).isValid()) return {};
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

State readState(const db::Recordset& security) {
    if (security.isEmpty())
        throw badSecurityRow(QStringLiteral(
            "The security record, which holds the date of the last roll-over, is missing."));
    State s;
    s.cldate = storedDate(security.value(QStringLiteral("cldate")));
    if (!s.cldate.isValid())
        throw badSecurityRow(
            QStringLiteral("The date of the last roll-over in the security record is missing or "
                           "invalid."));
    // The cycle number names a table: only a whole number 1 to 5 may do that.
    const QVariant interval = security.value(QStringLiteral("interval"));
    if (interval.typeId() != QMetaType::LongLong || interval.toLongLong() < 1 ||
        interval.toLongLong() > kCycles)
        throw badSecurityRow(
            QStringLiteral("The item sales cycle in the security record is not 1 to 5."));
    s.interval = int(interval.toLongLong());
    return s;
}

bool newYear(const State& s, const QDate& today) {
    return today.year() > s.cldate.year();
}

bool newMonth(const State& s, const QDate& today) {
    return newYear(s, today) || today.month() != s.cldate.month();
}

QString itemSalesTable(int cycle) {
    if (cycle < 1 || cycle > kCycles)
        throw badSecurityRow(
            QStringLiteral("The item sales cycle in the security record is not 1 to 5."));
    return QStringLiteral("stocksales") + QString::number(cycle);
}

void deleteYear(db::Database& db, const QString& table, const QString& field, int year) {
    db.execute(QStringLiteral("DELETE FROM ") + table +
                   QStringLiteral(" WHERE CAST(strftime('%Y', ") + field +
                   QStringLiteral(") AS INTEGER) = ?"),
               {year});
}

void roll(db::Database& db, db::Recordset& security, const State& was, const QDate& today) {
    const bool yearRoll = newYear(was, today);
    const int year = today.year();
    if (yearRoll) {
        int cycle = was.interval + 1;
        if (cycle > kCycles) {
            cycle = 1;
            deleteYear(db, QStringLiteral("expenserecords"), QStringLiteral("ldate"), year - 5);
        }
        if (cycle > 3) {
            deleteYear(db, QStringLiteral("savedbills"), QStringLiteral("ldate"), year - 3);
            deleteYear(db, QStringLiteral("shiftstocksales"), QStringLiteral("ldate"), year - 3);
            deleteYear(db, QStringLiteral("taxcollected"), QStringLiteral("datecollected"),
                       year - 3);
        }
        if (cycle > 1)
            deleteYear(db, QStringLiteral("cashdrawerlog"), QStringLiteral("ldate"), year - 1);
        security.edit();
        security.setValue(QStringLiteral("interval"), cycle);
        security.setValue(QStringLiteral("drawercleaned"), today);
        security.update();
        db.execute(QStringLiteral("DELETE FROM ") + itemSalesTable(cycle));
    }

    // By month number whatever the year; in January to March the bound is 0 or less.
    db.execute(
        QStringLiteral("DELETE FROM rawlog WHERE CAST(strftime('%m', ldate) AS INTEGER) <= ?"),
        {today.month() - 3});
    security.edit();
    security.setValue(QStringLiteral("cldate"), today);
    security.update();
    QString staff =
        QStringLiteral("UPDATE staffsales SET salelastmonth = salethismonth, salethismonth = 0");
    if (yearRoll) staff += QStringLiteral(", salelastyear = salethisyear, salethisyear = 0");
    db.execute(staff);
}

}  // namespace

int datechange() {
    db::Database local = db::Database::open(QString::fromLatin1(db::kLocalDatabase));
    const QDate today = clock::today();
    const State was = readState(db::Recordset::table(local, QStringLiteral("security")));
    // The order entry screen runs this from its timer: nothing due takes no lock and writes
    // nothing.
    if (!newMonth(was, today)) return was.interval;

    // One unit of work: a failure part way leaves everything, cldate included, as it was, so
    // the next run does the whole roll again instead of advancing the cycle a second time.
    db::Transaction unit(local);
    // Read again under the write lock: a run that got in first is not repeated.
    db::Recordset security = db::Recordset::table(local, QStringLiteral("security"));
    const State now = readState(security);
    if (newMonth(now, today)) roll(local, security, now, today);
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
    db::writehooks::point(QStringLiteral("after-local-commit"));
    return now.interval;
}

}  // namespace tillora::startup
