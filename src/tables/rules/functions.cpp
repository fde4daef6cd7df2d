/*
 * Turns the group functions booked for a day into open bills on their tables. A day's rows come
 * from `functionsOf`, `dueWindow` tells by the clock whether one is due, and `placeFunction` moves
 * that one row from `functions` into `tables` and `tablecontent`. A listed row is only a
 * candidate, as another workstation may place it in the meantime, so `placeFunction` reads it
 * again under its transaction and holds the table's lock file until the bill is committed.
 */
#include "tables/rules/functions.h"

#include "bill/amounts.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "tables/rules/orders.h"
#include "tables/rules/tablelock.h"

namespace tillora::tables {

namespace {

// Releases at the end of a placement the table it took for this workstation.
class HeldWhilePlacing {
  public:
    // `taken` is false when this workstation held the table before, and that lock then outlives
    // the placement. The placer is kept by reference and must live longer than this object.
    HeldWhilePlacing(const Placer& placer, const QString& table, bool taken)
        : placer_(placer), table_(table), taken_(taken) {}
    ~HeldWhilePlacing() {
        if (taken_) releaseLockFile(placer_.sharedFolder, table_, placer_.workstation);
    }
    HeldWhilePlacing(const HeldWhilePlacing&) = delete;
    HeldWhilePlacing& operator=(const HeldWhilePlacing&) = delete;

  private:
    const Placer& placer_;
    QString table_;
    bool taken_;
};

bool sameTable(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The bill of the function: its header, then the function at its cost per head, the deposit
// already paid and a divider.
void writeBill(db::Database& shared, const db::Recordset& f, const QString& table) {
    const double people = f.number("people");
    const double customer = readNumber(f.text("customerid"));
    shared.execute(
        QStringLiteral("INSERT INTO tables (\"Time\", \"Date\", TableId, Guests, ServerName, "
                       "billno, Billprinted, Billpaid, rowdiv, customernr, customerpref) "
                       "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 6, ?, ?)"),
        {clock::time(), clock::today(), table, people, f.value("lastalteredby"),
         f.value("bookingid"), customer > 0 ? customer : 0.0,
         customer > 0 ? f.text("comment") : QString()});
    // Each figure as "####0.00" shows it: the cost per head first, the total from it.
    const Money perHead = bill::toCents(Money::fromDouble(f.number("costperhead")));
    const Money total = bill::toCents(perHead * people);
    shared.execute(
        QStringLiteral("INSERT INTO tablecontent (TableId, itemname, origin, itemsaleprice, "
                       "itemqty, linetotal, itemtaxname, itemtaxperc, itemtaxvalue) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {table, f.value("cname"), QStringLiteral("c"), perHead.toDouble(), people, total.toDouble(),
         f.value("taxname"), f.value("taxperc"), f.value("taxvalue")});
    // Stored negative, so that 50 already paid takes 50.00 off the sum of the lines.
    const Money deposit = bill::toCents(-Money::fromDouble(f.number("paid")));
    shared.execute(QStringLiteral("INSERT INTO tablecontent (TableId, itemname, origin, linetotal) "
                                  "VALUES (?, 'Deposit paid', 'y', ?)"),
                   {table, deposit.toDouble()});
    shared.execute(QStringLiteral("INSERT INTO tablecontent (TableId, itemname, origin) "
                                  "VALUES (?, ?, 'x')"),
                   {table, QString(18, QLatin1Char('*'))});
}

}  // namespace

// " 12 " and "12.0" give 12; "12.5", "24", "-1" and an empty text give nothing.
std::optional<int> lunchHour(const QString& lunchstart) {
    bool ok = false;
    const double hour = lunchstart.trimmed().toDouble(&ok);
    if (!ok || hour < 0 || hour >= 24 || hour != int(hour)) return std::nullopt;
    return int(hour);
}

MealWindow dueWindow(const QString& bookingtime, int lunch, const QTime& now, bool& morning) {
    const int sinceLunch = clock::minutesOf(now) - lunch * 60;
    const int sinceFive = clock::minutesOf(now) - 17 * 60;
    if (bookingtime == QLatin1String("Lunch"))
        return sinceLunch > 0 && sinceFive < 0 ? MealWindow::Lunch : MealWindow::None;
    // With lunch at 12 these are the minutes 07:00 to 11:59. A run that sets the flag at 11:59
    // still answers Morning for a dinner function it reaches at 12:01, since the last line then
    // allows up to 17:00.
    if (sinceLunch >= -300 && sinceLunch <= -1) morning = true;
    // The limit of 1140 minutes, 19 hours after lunch begins, matters only for a lunch hour below
    // 5: at 4 the last minute is 22:59.
    if (!morning) return sinceFive > 0 && sinceLunch < 1140 ? MealWindow::Dinner : MealWindow::None;
    return sinceFive < 1 && sinceLunch > -301 ? MealWindow::Morning : MealWindow::None;
}

QVector<DayFunction> functionsOf(const db::Database& shared, const QDate& today) {
    QVector<DayFunction> out;
    // Only the first ten characters are compared, the length of an ISO date, so a time stored
    // after it does not matter.
    for (db::ForwardSet rs(
             shared,
             QStringLiteral("SELECT rowid, \"table\", cname, bookingtime, people FROM functions "
                            "WHERE substr(\"Date\", 1, 10) = ? ORDER BY rowid"),
             {today.toString(Qt::ISODate)});
         !rs.eof(); rs.moveNext())
        out.append({rs.integer("rowid"), rs.text("table"), rs.text("cname"), rs.text("bookingtime"),
                    rs.number("people")});
    return out;
}

Placement placeFunction(db::Database shared, const Placer& placer, qlonglong rowid,
                        const QString& tableIn) {
    const QString table = tableIn.trimmed();
    // The lock check would pass a table this workstation holds itself, so the one on its own
    // screen is refused here.
    if (!placer.busyHere.trimmed().isEmpty() && sameTable(table, placer.busyHere))
        return Placement::TableTaken;
    // The function is claimed first: a workstation placing it holds the write lock until it
    // has, and then it is gone here.
    db::Transaction unit(shared);
    // The whole row is read now because `writeBill` needs it after the row is deleted.
    const db::Recordset f = db::Recordset::select(
        shared, QStringLiteral("SELECT * FROM functions WHERE rowid = ?"), {rowid});
    if (f.isEmpty()) return Placement::Gone;
    const LockCheck lock = openingCheck(placer.sharedFolder, table, placer.workstation);
    switch (lock.result) {
        case LockResult::Taken:
        case LockResult::AlreadyMine:
            break;
        case LockResult::HeldElsewhere:
        case LockResult::BadId:
            return Placement::TableTaken;
        case LockResult::FileError:
            throw db::DbError(db::err::kGeneral, lock.error);
    }
    // From here on each refusal or exception also lets go a lock taken above.
    const HeldWhilePlacing held(placer, table, lock.result == LockResult::Taken);
    const db::Recordset header = db::Recordset::select(
        shared,
        QStringLiteral("SELECT Billpaid FROM tables WHERE TableId = ? ORDER BY rowid LIMIT 1"),
        {table});
    if (!header.isEmpty() && !header.flag("Billpaid")) return Placement::TableTaken;
    // Lines without a header count as taken, as the deletes below would lose them.
    if (header.isEmpty() &&
        !shared
             .scalar(QStringLiteral("SELECT 1 FROM tablecontent WHERE TableId = ? LIMIT 1"),
                     {table})
             .isNull())
        return Placement::TableTaken;
    // A paid bill nobody holds any more is cleared for the function.
    shared.execute(QStringLiteral("DELETE FROM tables WHERE TableId = ?"), {table});
    shared.execute(QStringLiteral("DELETE FROM tablecontent WHERE TableId = ?"), {table});
    shared.execute(QStringLiteral("DELETE FROM functions WHERE rowid = ?"), {rowid});
    writeBill(shared, f, table);
    // The commit comes while `held` still holds the table, so whoever opens it next finds the
    // finished bill.
    unit.commit();
    return Placement::Placed;
}

std::optional<QString> listedTable(const db::Database& shared, const QString& table) {
    const db::Recordset listed = db::Recordset::select(
        shared,
        QStringLiteral("SELECT TableId FROM tablenames WHERE TableId = ? AND TableId <> '0' "
                       "ORDER BY rowid LIMIT 1"),
        {table.trimmed()});
    if (listed.isEmpty() || listed.text("TableId").trimmed().isEmpty()) return std::nullopt;
    return listed.text("TableId");
}

}  // namespace tillora::tables
