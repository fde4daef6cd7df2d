/*
 * Reads and writes the bookings table and looks up loyalty members for it. Rows become Booking
 * values through bookingOf and go back through fieldsOf, whose order both write statements share.
 * checkEntry judges the typed entry without touching the database, checkTable compares it with the
 * day's other bookings, and saveNew or saveChange then writes it in a transaction. The saves do
 * not call the two checks, so a caller has to run them first. New references come from the billno
 * counter in setup, which startedReference only previews and saveNew advances.
 */
#include "customers/rules/bookings.h"

#include <cstdlib>

#include "common/db/database.h"
#include "common/db/likepattern.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "customers/rules/dates.h"
#include "tables/rules/billnumber.h"
#include "tables/rules/orders.h"

namespace tillora::customers {

namespace {

// Ends after the table name so that bookingList can append a WHERE clause and then the order.
const QString kListFields =
    QStringLiteral("SELECT bdate, btime, bname, guests, phone, reference FROM bookings");
// btime is text, so within a day "10:00:00 AM" sorts before "7:45:00 AM".
const QString kListOrder = QStringLiteral(" ORDER BY bdate ASC, btime ASC");

// Half an hour, 1800 seconds. checkTable compares with less-than, so bookings exactly 30 minutes
// apart do not clash.
constexpr int kClashSeconds = 30 * 60;

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// The first ten characters are the date of both "2026-12-15" and "2026-12-15 00:00:00". Any other
// text gives an invalid QDate, not an error.
QDate bookedDay(const QString& stored) {
    return QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
}

// btime stays the stored text, while timebooked is parsed and becomes a null QTime when it cannot
// be read.
Booking bookingOf(const db::Recordset& r) {
    Booking b;
    b.bname = r.text("bname");
    b.reference = r.text("reference");
    b.btime = r.text("btime");
    b.bdate = bookedDay(r.text("bdate"));
    b.btable = r.text("btable");
    b.guests = r.number("guests");
    b.phone = r.text("phone");
    b.staff = r.text("staff");
    b.datebooked = bookedDay(r.text("datebooked"));
    b.timebooked = readTime(r.text("timebooked")).value_or(QTime());
    b.custpref = r.text("custpref");
    b.custbirthday = r.text("custbirthday");
    b.custid = r.number("custid");
    return b;
}

// The thirteen values follow the column order of the INSERT in saveNew and the SET list in
// saveChange. They bind by position, so a field moved or added here has to move in both statements
// too.
QVariantList fieldsOf(const Booking& b) {
    return {b.bname, b.reference,  b.btime,      b.bdate,    b.btable,       b.guests, b.phone,
            b.staff, b.datebooked, b.timebooked, b.custpref, b.custbirthday, b.custid};
}

// The last number given out. A null billno counts as 0, and so does a setup table without rows,
// since an empty QVariant converts to 0.
qlonglong counter(db::Database& shared) {
    return shared
        .scalar(QStringLiteral("SELECT ifnull(CAST(billno AS INTEGER), 0) FROM setup ORDER BY "
                               "rowid LIMIT 1"))
        .toLongLong();
}

bool referenceHeld(db::Database& shared, const QString& reference) {
    return !shared
                .scalar(QStringLiteral("SELECT 1 FROM bookings WHERE reference = ? LIMIT 1"),
                        {reference})
                .isNull();
}

}  // namespace

double startingNumber(const QString& text) {
    return tables::readNumber(text);
}

// Uses the same range as checkGuests, so a text that passes that check never gives 0 here.
double guestsIn(const QString& typed) {
    const format::TypedNumber guests = format::readNumber(typed, kGuestsRange);
    return guests.isNumber() ? guests.value : 0;
}

// An empty box and a number below 1 share one refusal: both "" and "0" give NoGuests. "29999"
// passes and "30000" gives TooManyGuests.
EntryRefusal checkGuests(const QString& typed) {
    const format::TypedNumber guests = format::readNumber(typed, kGuestsRange);
    switch (guests.kind) {
        case format::TypedNumber::Kind::Empty:
        case format::TypedNumber::Kind::TooSmall:
            return EntryRefusal::NoGuests;
        case format::TypedNumber::Kind::NotANumber:
            return EntryRefusal::BadGuests;
        case format::TypedNumber::Kind::TooLarge:
            return EntryRefusal::TooManyGuests;
        case format::TypedNumber::Kind::Number:
            break;
    }
    return EntryRefusal::None;
}

QString storedTime(int hour, int minute) {
    return locale::timeText(QTime(hour, minute));
}

QString startedReference(const db::Database& shared) {
    // counter takes a non-const Database, hence the local copy. Nothing is reserved: with the
    // counter at 41, two workstations starting a booking both show 42, and saveNew settles who
    // gets it.
    db::Database db = shared;
    return QString::number(counter(db) + 1);
}

QList<QStringList> bookingList(const db::Database& shared, BookingSearch search,
                               const QString& typed, const QDate& day) {
    QString sql = kListFields;
    QVariantList params;
    // Only the fixed field names from the switch are joined into the SQL; the typed text travels
    // as a bound parameter. The ESCAPE clause makes the backslash the escape character of the
    // pattern.
    const auto beginning = [&](const char* field) {
        sql += QStringLiteral(" WHERE ") + QLatin1String(field) +
               QStringLiteral(" LIKE ? ESCAPE '\\'");
        params << db::beginsWith(typed.trimmed());
    };
    switch (search) {
        case BookingSearch::All:
            break;
        case BookingSearch::Name:
            beginning("bname");
            break;
        case BookingSearch::Phone:
            beginning("phone");
            break;
        case BookingSearch::Reference:
            beginning("reference");
            break;
        case BookingSearch::Day:
            sql += QStringLiteral(" WHERE bdate = ?");
            params << day;
            break;
    }
    sql += kListOrder;
    QList<QStringList> rows;
    // Rows are read one at a time, and null guests show as an empty cell, not as 0.
    for (db::ForwardSet r(shared, sql, params); !r.eof(); r.moveNext())
        rows << QStringList{shownDate(r.text("bdate")),
                            r.text("btime"),
                            r.text("bname"),
                            r.isNull("guests") ? QString() : format::cstr(r.number("guests")),
                            r.text("phone"),
                            r.text("reference")};
    return rows;
}

std::optional<Booking> bookingByReference(const db::Database& shared, const QString& reference) {
    // The lowest rowid wins when a reference occurs twice. saveChange and deleteBooking choose by
    // the same rule, so all three act on the same row.
    const db::Recordset r = db::Recordset::select(
        shared, QStringLiteral("SELECT * FROM bookings WHERE reference = ? ORDER BY rowid LIMIT 1"),
        {reference});
    if (r.isEmpty()) return std::nullopt;
    return bookingOf(r);
}

// The order of the tests is the order of the messages, so moving one changes which refusal a
// member sees first when several apply.
EntryRefusal checkEntry(const BookingEntry& e) {
    if (blank(e.date) || e.selecthere || !readDate(e.date)) return EntryRefusal::Date;
    const format::TypedName name = format::readName(e.name);
    if (name.kind == format::TypedName::Kind::Empty) return EntryRefusal::Name;
    if (!name.isName()) return EntryRefusal::NameControl;
    // The text "Available Tables" counts as no table chosen.
    if (blank(e.table) || e.table == QLatin1String("Available Tables")) return EntryRefusal::Table;
    // Tests whether an hour was chosen, not its value, so hour 0 passes; the minutes work alike.
    if (!e.hour) return EntryRefusal::Hour;
    if (!e.minute) return EntryRefusal::Minute;
    if (const EntryRefusal guests = checkGuests(e.guests); guests != EntryRefusal::None)
        return guests;
    const format::TypedName phone = format::readName(e.phone);
    if (phone.kind == format::TypedName::Kind::Empty) return EntryRefusal::Phone;
    if (!phone.isName()) return EntryRefusal::PhoneControl;
    return EntryRefusal::None;
}

TableCheck checkTable(const db::Database& shared, const QString& table, const QDate& day,
                      const QTime& time, const QString& name) {
    TableCheck check;
    // The WHERE clause compares the table by the column's own collation, while `exact` compares it
    // byte for byte. A row can therefore count for a clash and still be left out of samehour.
    for (db::ForwardSet r(shared,
                          QStringLiteral("SELECT bname, btime, btable COLLATE BINARY = ? AS exact "
                                         "FROM bookings WHERE btable = ? AND bdate = ? "
                                         "ORDER BY rowid"),
                          {table, table, day});
         !r.eof(); r.moveNext()) {
        const std::optional<QTime> at = readTime(r.text("btime"));
        // A booking whose time cannot be read takes part in neither result.
        if (!at) continue;
        const QString other = r.text("bname");
        // Against 19:45, a booking at 19:20 is 1500 seconds away and clashes, while one at 19:15
        // is 1800 away and does not; both still add to samehour. Skipping equal names keeps a
        // booking being changed from clashing with itself. Once a clash is found the loop goes on,
        // because samehour needs the remaining rows.
        if (!check.clashwith && other.compare(name, Qt::CaseSensitive) != 0 &&
            std::abs(at->secsTo(time)) < kClashSeconds)
            check.clashwith = other;
        if (r.integer("exact") != 0 && at->hour() == time.hour()) ++check.samehour;
    }
    return check;
}

SaveResult saveNew(db::Database shared, Booking b) {
    // The name test, the choice of number and the insert share one transaction, so that the number
    // chosen and the row that uses it are kept together.
    db::Transaction unit(shared);
    if (!shared.scalar(QStringLiteral("SELECT 1 FROM bookings WHERE bname = ? LIMIT 1"), {b.bname})
             .isNull())
        return {SaveResult::Outcome::NameTaken, b.reference};
    const qlonglong shown = qlonglong(startingNumber(b.reference));
    // With the counter at 41 and 42 shown, the counter moves to 42 and the booking keeps 42. If
    // another save has taken 42 meanwhile, 42 is no longer above the counter and the other branch
    // draws a fresh number. The returned reference can thus differ from the one shown, and callers
    // should display the returned one.
    if (shown > counter(shared) && !referenceHeld(shared, QString::number(shown))) {
        // The lowest rowid is the row that counter reads; updating another one would leave the
        // counter where it was.
        shared.execute(
            QStringLiteral("UPDATE setup SET billno = ? WHERE rowid = (SELECT min(rowid) FROM "
                           "setup)"),
            {shown});
        b.reference = QString::number(shown);
    } else {
        b.reference = QString::number(tables::nextBillNumber(shared));
    }
    shared.execute(QStringLiteral("INSERT INTO bookings (bname, reference, btime, bdate, btable, "
                                  "guests, phone, staff, datebooked, timebooked, custpref, "
                                  "custbirthday, custid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?)"),
                   fieldsOf(b));
    unit.commit();
    return {SaveResult::Outcome::Saved, b.reference};
}

SaveResult saveChange(db::Database shared, const Booking& b) {
    db::Transaction unit(shared);
    // The row is pinned by its rowid first, so the update changes one row even when the reference
    // occurs twice.
    const QVariant rowid = shared.scalar(
        QStringLiteral("SELECT rowid FROM bookings WHERE reference = ? ORDER BY rowid LIMIT 1"),
        {b.reference});
    if (rowid.isNull()) return {SaveResult::Outcome::Gone, b.reference};
    shared.execute(QStringLiteral("UPDATE bookings SET bname = ?, reference = ?, btime = ?, "
                                  "bdate = ?, btable = ?, guests = ?, phone = ?, staff = ?, "
                                  "datebooked = ?, timebooked = ?, custpref = ?, "
                                  "custbirthday = ?, custid = ? WHERE rowid = ?"),
                   fieldsOf(b) << rowid);
    unit.commit();
    return {SaveResult::Outcome::Saved, b.reference};
}

bool deleteBooking(db::Database shared, const QString& reference) {
    // Opens no transaction of its own, so within moveToTable the deletion belongs to the move's
    // unit of work. The count of deleted rows, 0 or 1, becomes the result.
    return shared.execute(QStringLiteral("DELETE FROM bookings WHERE rowid = (SELECT rowid FROM "
                                         "bookings WHERE reference = ? ORDER BY rowid LIMIT 1)"),
                          {reference}) > 0;
}

std::optional<BookingCustomer> findCustomer(const db::Database& shared, const QString& typed) {
    const std::optional<qlonglong> id = format::idNumber(typed);
    // When the text is no whole number a null is bound, and since `id = NULL` is never true in
    // SQL, the phone alone decides. If the text is one member's number and another's phone, the
    // lower rowid wins.
    const db::Recordset r = db::Recordset::select(
        shared,
        QStringLiteral("SELECT id, cname, comment, phone, birthdate FROM loyalty WHERE id = ? OR "
                       "phone = ? ORDER BY rowid LIMIT 1"),
        {id ? QVariant(*id) : QVariant(), typed});
    if (r.isEmpty()) return std::nullopt;
    return BookingCustomer{r.integer("id"), r.text("cname"), r.text("comment"), r.text("phone"),
                           r.isNull("birthdate") ? QString() : shownDate(r.text("birthdate"))};
}

}  // namespace tillora::customers
