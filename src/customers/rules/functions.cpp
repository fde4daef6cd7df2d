/*
 * Reads, checks, totals and stores the group functions kept in the functions table. One field
 * list, kFields, drives the reading and the writing: rows become a Function through functionOf,
 * and go back through fieldsOf, whose values stand in the same order. An entry passes
 * checkFunctionEntry first, the figure readers then turn its texts into numbers for
 * functionTotals, and a save stores the result. Both saves also move the shared bill-number
 * counter, inside the same transaction as the row.
 */
#include "customers/rules/functions.h"

#include "common/db/database.h"
#include "common/db/likepattern.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "common/money/typedamount.h"
#include "customers/rules/bookings.h"
#include "customers/rules/dates.h"
#include "tables/rules/billnumber.h"

namespace tillora::customers {

namespace {

// The fields in the table's order; the list shows them so.
const QString kFields = QStringLiteral(
    "bookingid, \"Date\", WeekDay, bookingtime, customerid, cname, people, costperhead, paid, "
    "balance, \"table\", lastalteredby, customerphone, balancedueby, streetaddress, suburb, "
    "postcode, state, occassion, taxvalue, taxname, comment, taxperc");

// A function of a record set or of a forward set.
template <class Set>
Function functionOf(const Set& r) {
    // Fields are read by name, so this works for both kinds of set and does not depend on the
    // column order. The two dates go through storedDay, and a Function may hold an invalid QDate
    // for either.
    Function f;
    f.bookingid = r.text("bookingid");
    f.date = storedDay(r.text("Date"));
    f.weekday = r.text("WeekDay");
    f.bookingtime = r.text("bookingtime");
    f.customerid = r.text("customerid");
    f.cname = r.text("cname");
    f.people = r.number("people");
    f.costperhead = r.number("costperhead");
    f.paid = Money::fromDouble(r.number("paid"));
    f.balance = Money::fromDouble(r.number("balance"));
    f.table = r.text("table");
    f.lastalteredby = r.text("lastalteredby");
    f.customerphone = r.text("customerphone");
    f.balancedueby = storedDay(r.text("balancedueby"));
    f.streetaddress = r.text("streetaddress");
    f.suburb = r.text("suburb");
    f.postcode = r.number("postcode");
    f.state = r.text("state");
    f.occassion = r.text("occassion");
    f.taxvalue = r.number("taxvalue");
    f.taxname = r.text("taxname");
    f.comment = r.text("comment");
    f.taxperc = r.number("taxperc");
    return f;
}

// An invalid day is bound as NULL, so a function without a balance due date stores no date at all.
QVariant dayOf(const QDate& day) {
    return day.isValid() ? QVariant(day) : QVariant();
}

// The values must stay in the order of kFields, because the insert and the update both bind them
// by position; two swapped entries would land in each other's columns. The table name loses its
// outer blanks here, and the comment is cut to its first 150 characters.
QVariantList fieldsOf(const Function& f) {
    return {f.bookingid,       dayOf(f.date),
            f.weekday,         f.bookingtime,
            f.customerid,      f.cname,
            f.people,          f.costperhead,
            f.paid.toDouble(), f.balance.toDouble(),
            f.table.trimmed(), f.lastalteredby,
            f.customerphone,   dayOf(f.balancedueby),
            f.streetaddress,   f.suburb,
            f.postcode,        f.state,
            f.occassion,       f.taxvalue,
            f.taxname,         f.comment.left(kLongestFunctionComment),
            f.taxperc};
}

// The 23 marks must match the number of names in kFields and of values in fieldsOf. A new column
// has to be added in all three places.
QString placeholders() {
    QStringList marks;
    for (int i = 0; i < 23; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The booking number is compared as text, in the same form in which saveNewFunction stores it.
bool numberHeld(db::Database& shared, qlonglong number) {
    return !shared
                .scalar(QStringLiteral("SELECT 1 FROM functions WHERE bookingid = ? LIMIT 1"),
                        {QString::number(number)})
                .isNull();
}

// Only constant text is joined into the statement; what the user typed is bound. The caller holds
// the transaction.
void insert(db::Database& shared, const Function& f) {
    shared.execute(QStringLiteral("INSERT INTO functions (") + kFields +
                       QStringLiteral(") VALUES (") + placeholders() + QLatin1Char(')'),
                   fieldsOf(f));
}

QString dayText(const QDate& day) {
    return day.isValid() ? locale::shortDate(day) : QString();
}

}  // namespace

// The cells follow the order of kFields, one for each field, and a missing date gives an empty
// cell.
QStringList functionCells(const Function& f) {
    return {f.bookingid,
            dayText(f.date),
            f.weekday,
            f.bookingtime,
            f.customerid,
            f.cname,
            format::cstr(f.people),
            format::cstr(f.costperhead),
            format::cstr(f.paid.toDouble()),
            format::cstr(f.balance.toDouble()),
            f.table,
            f.lastalteredby,
            f.customerphone,
            dayText(f.balancedueby),
            f.streetaddress,
            f.suburb,
            format::cstr(f.postcode),
            f.state,
            f.occassion,
            format::cstr(f.taxvalue),
            f.taxname,
            f.comment,
            format::cstr(f.taxperc)};
}

QList<Function> functionList(const db::Database& shared, FunctionSelection selection,
                             const QString& typed) {
    // Rows with equal sort keys would come in no fixed order, so the date order falls back on
    // rowid: two functions on one day keep their stored order.
    QString sql = QStringLiteral("SELECT ") + kFields + QStringLiteral(" FROM functions");
    QVariantList params;
    switch (selection) {
        case FunctionSelection::ByDate:
            sql += QStringLiteral(" ORDER BY \"Date\" ASC, rowid");
            break;
        case FunctionSelection::Stored:
            sql += QStringLiteral(" ORDER BY rowid");
            break;
        case FunctionSelection::BookingNumber:
            // The number as typed, blanks and all: 12 finds booking 12 only.
            sql += QStringLiteral(" WHERE bookingid = ? COLLATE BINARY ORDER BY rowid");
            params << typed;
            break;
        case FunctionSelection::Surname:
            // LIKE ignores the case of ASCII letters in SQLite, and the ESCAPE clause makes a
            // backslash the mark for a literal wildcard in the pattern.
            sql += QStringLiteral(" WHERE cname LIKE ? ESCAPE '\\' ORDER BY rowid");
            params << db::beginsWith(typed);
            break;
    }
    QList<Function> rows;
    for (db::ForwardSet r(shared, sql, params); !r.eof(); r.moveNext()) rows << functionOf(r);
    return rows;
}

bool anyFunction(const db::Database& shared) {
    db::Database db = shared;
    return !db.scalar(QStringLiteral("SELECT 1 FROM functions LIMIT 1")).isNull();
}

// Blanks around the number are dropped here, unlike in the list's booking number selection. If
// several rows share the number, the lowest rowid wins, which is also the row that saveFunction
// rewrites and deleteFunction removes.
std::optional<Function> functionByNumber(const db::Database& shared, const QString& bookingid) {
    const db::Recordset r = db::Recordset::select(
        shared,
        QStringLiteral("SELECT ") + kFields +
            QStringLiteral(" FROM functions WHERE bookingid = ? ORDER BY rowid LIMIT 1"),
        {bookingid.trimmed()});
    if (r.eof()) return std::nullopt;
    return functionOf(r);
}

// Only reads the counter: at 41 it shows "42". No setup row, or an empty billno, counts as 0 and
// shows "1". The saved number can differ, since another booking may take it first.
QString shownFunctionNumber(const db::Database& shared) {
    db::Database db = shared;
    const qlonglong counter =
        db.scalar(QStringLiteral("SELECT ifnull(CAST(billno AS INTEGER), 0) FROM setup ORDER BY "
                                 "rowid LIMIT 1"))
            .toLongLong();
    return QString::number(counter + 1);
}

QString saveNewFunction(db::Database shared, Function f) {
    db::Transaction unit(shared);
    // Numbers already held are skipped inside the transaction. If the counter stands at 41 and
    // functions hold 42 and 43, the new one is stored as 44, replacing whatever bookingid it came
    // with.
    qlonglong number = tables::nextBillNumber(shared);
    while (numberHeld(shared, number)) number = tables::nextBillNumber(shared);
    f.bookingid = QString::number(number);
    insert(shared, f);
    unit.commit();
    return f.bookingid;
}

void saveFunction(db::Database shared, const Function& f) {
    db::Transaction unit(shared);
    const QVariant rowid = shared.scalar(
        QStringLiteral("SELECT rowid FROM functions WHERE bookingid = ? ORDER BY rowid LIMIT 1"),
        {f.bookingid.trimmed()});
    if (rowid.isNull()) {
        insert(shared, f);
    } else {
        QStringList sets;
        // The split relies on kFields using a comma and one blank between names. Quoted names keep
        // their quotes, giving "Date" = ?.
        for (const QString& field : kFields.split(QStringLiteral(", ")))
            sets << field + QStringLiteral(" = ?");
        // The rowid is appended last because its mark follows the 23 field marks. Updating by
        // rowid leaves other rows of the same number untouched.
        shared.execute(QStringLiteral("UPDATE functions SET ") + sets.join(QStringLiteral(", ")) +
                           QStringLiteral(" WHERE rowid = ?"),
                       fieldsOf(f) << rowid);
    }
    // The number drawn is discarded; only the advance of the counter matters here.
    tables::nextBillNumber(shared);
    unit.commit();
}

bool deleteFunction(db::Database shared, const QString& bookingid) {
    return shared.execute(QStringLiteral("DELETE FROM functions WHERE rowid = (SELECT rowid FROM "
                                         "functions WHERE bookingid = ? ORDER BY rowid LIMIT 1)"),
                          {bookingid.trimmed()}) > 0;
}

// For 30 guests at 25.00 with 200.00 paid and 10 per cent tax, the price is 750.00, the balance
// 550.00 and the tax 75.00. Deposits above the price make the balance negative.
FunctionTotals functionTotals(double guests, double costperhead, Money paid, double taxperc) {
    FunctionTotals t;
    t.price = Money::fromDouble(costperhead) * guests;
    t.balance = t.price - paid;
    t.tax = t.price.scaled(taxperc, 100);
    return t;
}

FunctionRefusal checkFunctionEntry(const db::Database& shared, const FunctionEntry& e,
                                   const QDateTime& now) {
    using R = FunctionRefusal;
    db::Database db = shared;
    if (e.bookedby.isEmpty()) return R::BookedBy;
    if (e.table.left(2).trimmed().toLower() == QLatin1String("cs")) return R::CashSaleTable;
    const QString table = e.table.trimmed();
    // An empty table name usually ends here as unknown. It gets past only when tablenames lists a
    // row whose TableId is empty or NULL, which is why the empty check comes after this one.
    if (db.scalar(
              QStringLiteral(
                  "SELECT 1 FROM tablenames WHERE ifnull(TableId, '') = ? COLLATE NOCASE LIMIT 1"),
              {table})
            .isNull())
        return R::UnknownTable;
    if (table.isEmpty()) return R::NoTable;
    if (e.date.isEmpty()) return R::NoDate;
    const std::optional<QDate> day = readDate(e.date);
    if (!day) return R::UnreadableDate;
    if (*day < now.date()) return R::DatePassed;
    // By the second: 17:00:00 itself still takes a lunch.
    const QTime time = now.time();
    // Dropping the milliseconds lets 17:00:00.900 pass as 17:00:00, while 17:00:01 refuses a lunch
    // for today.
    const QTime clock(time.hour(), time.minute(), time.second());
    if (*day == now.date() && e.meal == 0 && clock > QTime(17, 0)) return R::LunchOver;
    // This tests whether a meal was chosen, not its value: lunch is 0 but still counts as chosen.
    // An unset meal never equals 0 above, so it reaches this check.
    if (!e.meal) return R::NoMeal;
    if (e.phone.isEmpty()) return R::NoPhone;
    if (!e.taxchosen) return R::NoTax;
    if (const format::TypedNumber percent = format::readNumber(e.taxperc, kTaxPercentRange);
        percent.kind != format::TypedNumber::Kind::Empty && !percent.isNumber())
        return R::BadTax;
    if (e.customer.isEmpty()) return R::NoCustomer;
    switch (checkGuests(e.guests)) {
        case EntryRefusal::None:
            break;
        case EntryRefusal::NoGuests:
            return R::NoGuests;
        default:
            return R::BadGuests;
    }
    const TypedAmount cost = readTypedAmount(e.costperhead);
    // Unreadable and too large costs are sorted out first, so what fails the range check below is
    // an empty box or an amount under 0.10.
    if (cost.kind == TypedAmount::Kind::NotANumber || cost.kind == TypedAmount::Kind::TooLarge ||
        (cost.isAmount() && cost.value > kMostCostPerHead))
        return R::BadCost;
    if (!cost.within(kLeastCostPerHead, kMostCostPerHead)) return R::NoCost;
    // Stays the last check, because the member may go on despite it and nothing after it would
    // then be tested.
    if (e.address.isEmpty()) return R::NoAddress;
    return R::None;
}

double functionGuestsIn(const QString& typed) {
    return guestsIn(typed);
}

// Takes amounts from zero, below the least that checkFunctionEntry accepts, so a cost of 0.05 is
// still totalled as 0.05.
double costPerHeadIn(const QString& typed) {
    const TypedAmount cost = readTypedAmount(typed);
    return cost.within(Money(), kMostCostPerHead) ? cost.value.toDouble() : 0;
}

double taxPercentIn(const QString& typed) {
    const format::TypedNumber percent = format::readNumber(typed, kTaxPercentRange);
    return percent.isNumber() ? percent.value : 0;
}

double postcodeIn(const QString& typed) {
    const format::TypedNumber code =
        format::readNumber(typed, {.least = 0, .most = 999999999, .whole = true});
    return code.isNumber() ? code.value : 0;
}

// Qt numbers the days from Monday as 1 to Sunday as 7, hence the less one: Sunday reads index 6.
// The names stay English whatever the locale.
QString weekdayName(const QDate& day) {
    static const char* const kNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
    return day.isValid() ? QString::fromLatin1(kNames[day.dayOfWeek() - 1]) : QString();
}

}  // namespace tillora::customers
