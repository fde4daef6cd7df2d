/*
 * Checks the details typed for a member and adds, changes or deletes rows of the staff list.
 * checkDetails judges the text alone and has to come first: the two functions that store details
 * take the pincode and the pay rate from them without testing again. What depends on other rows,
 * such as a name or pincode in use or the last manager, is tested inside the write's own
 * transaction, and a refusal returns before anything is written.
 */
#include "staff/rules/staffrecords.h"

#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/locale/locale.h"
#include "common/money/typedamount.h"
#include "staff/rules/pincode.h"

namespace tillora::staff {

namespace {

const QString kStafflist = QStringLiteral("stafflist");

// Of a record set or of a forward set.
template <class Set>
std::optional<double> numberOf(const Set& row, const char* field) {
    if (row.isNull(QLatin1String(field))) return std::nullopt;
    return row.number(QLatin1String(field));
}

QString shown(const std::optional<double>& value) {
    return value ? format::cstr(*value) : QString();
}

QString salaryText(const StaffDetails& details) {
    return details.salary.value_or(false) ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The name of the first member other than `name` (compared letter for letter) who holds the
// pincode; none when nobody else does.
std::optional<QString> otherHolder(const db::Database& shared, qlonglong pincode,
                                   const QString* name) {
    // A null `name` exempts nobody, as for a new member; otherwise the member's own rows are
    // passed over and the first other one ends the search.
    for (db::ForwardSet r(shared, db::tableRows(kStafflist, QStringLiteral("pincode = ?")),
                          {pincode});
         !r.eof(); r.moveNext()) {
        const QString holder = r.text(QStringLiteral("staffname"));
        if (!name || holder != *name) return holder;
    }
    return std::nullopt;
}

// Commits a change of the staff list, past the points where the tests stop it.
void commitChange(db::Transaction& unit) {
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
    db::writehooks::point(QStringLiteral("after-shared-commit"));
}

// The first member of the name, letter case aside; null when there is none.
QVariant firstNamed(db::Database& shared, const QString& name) {
    // The lowest rowid wins among equal names, and the writes then address that row by rowid, so a
    // second member of the same name is not touched.
    return shared.scalar(
        QStringLiteral("SELECT rowid FROM stafflist WHERE staffname = ? ORDER BY rowid LIMIT 1"),
        {name});
}

}  // namespace

QStringList StaffMember::cells() const {
    return {staffname,
            pincode ? QString::number(*pincode) : QString(),
            accesscode,
            shown(ratesalary),
            shown(totalhoursworked),
            salary,
            datecommenced.isValid() ? locale::shortDate(datecommenced) : QString()};
}

QList<StaffMember> staffList(const db::Database& shared) {
    QList<StaffMember> list;
    for (db::ForwardSet r(shared, db::tableRows(kStafflist)); !r.eof(); r.moveNext()) {
        StaffMember m;
        m.staffname = r.text(QStringLiteral("staffname"));
        if (!r.isNull(QStringLiteral("pincode"))) m.pincode = r.integer(QStringLiteral("pincode"));
        m.accesscode = r.text(QStringLiteral("accesscode"));
        m.ratesalary = numberOf(r, "ratesalary");
        m.totalhoursworked = numberOf(r, "totalhoursworked");
        m.salary = r.text(QStringLiteral("salary"));
        // The first ten characters carry the day: 2024-01-05 00:00:00 gives 5 January 2024. Text
        // of another form gives an invalid date, which cells() shows as blank.
        m.datecommenced =
            QDate::fromString(r.text(QStringLiteral("datecommenced")).left(10), Qt::ISODate);
        list.append(m);
    }
    return list;
}

// The kind of the reading is not looked at, so the text must have passed checkDetails.
double payrateOf(const QString& text) {
    return readTypedAmount(text).value.toDouble();
}

std::optional<int> typedAccesscode(const QString& text) {
    const format::TypedNumber code =
        format::readNumber(text, {.least = 1, .most = 4, .whole = true});
    if (!code.isNumber()) return std::nullopt;
    return int(code.value);
}

int accesscodeOf(const QString& text) {
    return int(format::val(text));
}

// The first failing test decides: a blank name with a bad pincode reports the name.
DetailsRefusal checkDetails(const StaffDetails& d) {
    const format::TypedName name = format::readName(d.staffname);
    if (name.kind == format::TypedName::Kind::Empty) return DetailsRefusal::Name;
    if (!name.isName()) return DetailsRefusal::NameControl;
    const std::optional<qlonglong> pincode = pincodeOf(d.pincode);
    if (!pincode || *pincode < 1) return DetailsRefusal::Pincode;
    if (!typedAccesscode(d.accesscode)) return DetailsRefusal::Accesscode;
    const TypedAmount rate = readTypedAmount(d.payrate);
    if (rate.kind == TypedAmount::Kind::NotANumber || rate.kind == TypedAmount::Kind::TooLarge)
        return DetailsRefusal::PayrateNotAnAmount;
    if (!rate.within(kLeastPayrate, kMostTypedAmount)) return DetailsRefusal::Payrate;
    if (!d.salary) return DetailsRefusal::Salary;
    return DetailsRefusal::None;
}

// managerRemains counts the exact text 4, and the writes store the code as handed to them, so a
// readable code is reduced to plain digits before it gets there.
QString storedAccesscode(const QString& typed) {
    const std::optional<int> code = typedAccesscode(typed);
    return code ? QString::number(*code) : typed;
}

bool managerRemains(const db::Database& shared, int boxcode, int lastcode) {
    // Exactly the text "4": a code stored as "4 " or "04" is no manager's.
    db::Database db = shared;
    const qlonglong managers =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM stafflist WHERE accesscode = '4' "
                                 "COLLATE BINARY"))
            .toLongLong();
    // The member at hand is taken off the count when either code is 4. One manager stored gives 1
    // against 1, so none would remain; two give 2 against 1. With no manager stored and neither
    // code 4, 0 equals 0 and the answer is no as well.
    const int member = boxcode == 4 || lastcode == 4 ? 1 : 0;
    return managers != member;
}

StaffChange recordMember(db::Database shared, const StaffDetails& d, const QDate& today) {
    db::Transaction unit(shared);
    const db::Recordset named =
        db::Recordset::where(shared, kStafflist, QStringLiteral("staffname = ?"), {d.staffname});
    if (!named.isEmpty()) return {StaffChange::Outcome::NameTaken, {}};
    const qlonglong pincode = *pincodeOf(d.pincode);
    if (const std::optional<QString> holder = otherHolder(shared, pincode, nullptr))
        return {StaffChange::Outcome::PincodeTaken, *holder};
    shared.execute(QStringLiteral("INSERT INTO stafflist (staffname, pincode, accesscode, "
                                  "ratesalary, totalhoursworked, salary, datecommenced) "
                                  "VALUES (?, ?, ?, ?, 0, ?, ?)"),
                   {d.staffname, pincode, d.accesscode, payrateOf(d.payrate), salaryText(d),
                    db::storedDateTime(today)});
    commitChange(unit);
    return {};
}

StaffChange replaceMember(db::Database shared, const StaffDetails& d, int lastcode) {
    db::Transaction unit(shared);
    const qlonglong pincode = *pincodeOf(d.pincode);
    if (const std::optional<QString> holder = otherHolder(shared, pincode, &d.staffname))
        return {StaffChange::Outcome::PincodeTaken, *holder};
    // A code of 4 needs no manager test. With any other, only `lastcode` can mark the member as a
    // manager: one manager stored and a last code of 4 means the change would take the last one
    // away, and it is refused.
    const int code = typedAccesscode(d.accesscode).value_or(0);
    if (code != 4 && !managerRemains(shared, code, lastcode))
        return {StaffChange::Outcome::Manager, {}};
    const QVariant rowid = firstNamed(shared, d.staffname);
    if (rowid.isNull()) return {StaffChange::Outcome::Gone, {}};
    // Hours worked and the starting date keep their values; the name is written too, because the
    // lookup ignores letter case and its spelling may differ.
    shared.execute(
        QStringLiteral("UPDATE stafflist SET staffname = ?, pincode = ?, "
                       "accesscode = ?, ratesalary = ?, salary = ? WHERE rowid = ?"),
        {d.staffname, pincode, d.accesscode, payrateOf(d.payrate), salaryText(d), rowid});
    commitChange(unit);
    return {};
}

StaffChange deleteMember(db::Database shared, const QString& name, int boxcode, int lastcode,
                         const QDateTime& moment) {
    db::Transaction unit(shared);
    if (!managerRemains(shared, boxcode, lastcode)) return {StaffChange::Outcome::Manager, {}};
    const QVariant rowid = firstNamed(shared, name.trimmed());
    // Nobody of that name counts as done: the result is the same as after a delete.
    if (rowid.isNull()) return {};
    // Read before the delete, while the row exists, so the deletion record carries the name as
    // stored and not as passed in.
    const QString stored =
        shared.scalar(QStringLiteral("SELECT staffname FROM stafflist WHERE rowid = ?"), {rowid})
            .toString();
    shared.execute(QStringLiteral("DELETE FROM stafflist WHERE rowid = ?"), {rowid});
    db::writehooks::point(QStringLiteral("member-deleted"));
    // The record shares the delete's transaction, so neither is committed without the other.
    shared.execute(
        QStringLiteral("INSERT INTO staffdel (staffname, deltime, delitem) VALUES (?, ?, ?)"),
        {stored, db::storedDateTime(moment), QString::fromLatin1(kDeletedMember)});
    commitChange(unit);
    return {};
}

}  // namespace tillora::staff
