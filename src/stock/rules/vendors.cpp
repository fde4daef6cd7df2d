/*
 * Lists, checks, adds, changes and deletes the suppliers in `vendorcards`. Texts are meant to pass
 * checkVendor and typedVendor before they are written, since the writing functions bind them
 * exactly as given. Each write opens a transaction and reports through VendorOutcome whether it
 * took effect; where it did not, the function returns before the commit.
 */
#include "stock/rules/vendors.h"

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"

namespace tillora::stock {

namespace {

// The order must match the column lists of both the INSERT and the UPDATE, which bind these seven
// by position and then one more value.
QVariantList texts(const VendorDetails& d) {
    return {d.company, d.contact, d.phone, d.street, d.suburb, d.postcode, d.state};
}

// Called once a statement has taken effect; the paths that change nothing return without it.
void commitChange(db::Transaction& unit) {
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
}

}  // namespace

VendorList listVendors(const db::Database& shared) {
    VendorList list;
    db::Recordset r = db::Recordset::select(
        shared, QStringLiteral("SELECT vendorid, CompanyName, contactname, contactphone, "
                               "streetaddress, suburb, postcode, state, balance FROM vendorcards "
                               "ORDER BY rowid"));
    list.fields = r.fieldNames();
    for (; !r.eof(); r.moveNext()) {
        QStringList cells;
        for (const QString& f : list.fields) {
            // Here the column's name decides what is a number, so a postcode or phone made of
            // digits is shown as text. A null id or balance also goes through the text reading.
            const bool numeric = f == QLatin1String("vendorid") || f == QLatin1String("balance");
            cells << (numeric && !r.isNull(f) ? format::cstr(r.number(f)) : r.text(f));
        }
        list.rows << cells;
    }
    return list;
}

// The company name is the one field that must be filled. The contact and the phone may be empty,
// but may not hold control characters.
VendorRefusal checkVendor(const VendorDetails& d) {
    const format::TypedName company = format::readName(d.company);
    if (company.kind == format::TypedName::Kind::Empty) return VendorRefusal::NoName;
    if (!company.isName()) return VendorRefusal::NameControl;
    if (format::holdsControlCharacters(d.contact)) return VendorRefusal::ContactControl;
    if (format::holdsControlCharacters(d.phone)) return VendorRefusal::PhoneControl;
    return VendorRefusal::None;
}

// Works on a copy, leaving the caller's details alone. The address fields are passed on with their
// blanks.
VendorDetails typedVendor(const VendorDetails& d) {
    VendorDetails typed = d;
    typed.company = format::trimBlanks(d.company);
    typed.contact = format::trimBlanks(d.contact);
    typed.phone = format::trimBlanks(d.phone);
    return typed;
}

VendorOutcome recordVendor(db::Database shared, const VendorDetails& d) {
    db::Transaction unit(shared);
    // The query selects the constant 1, so null can only mean that no such row exists. The test
    // shares the transaction with the INSERT that depends on it.
    if (!shared
             .scalar(QStringLiteral("SELECT 1 FROM vendorcards WHERE CompanyName = ? LIMIT 1"),
                     {d.company})
             .isNull())
        return VendorOutcome::Exists;
    QVariantList values = texts(d);
    // The eighth value, for the balance column: a new supplier starts with nothing owing.
    values << 0.0;
    shared.execute(QStringLiteral("INSERT INTO vendorcards (CompanyName, contactname, "
                                  "contactphone, streetaddress, suburb, postcode, state, balance) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   values);
    commitChange(unit);
    return VendorOutcome::Done;
}

VendorOutcome replaceVendor(db::Database shared, qlonglong vendorid, const VendorDetails& d) {
    db::Transaction unit(shared);
    QVariantList values = texts(d);
    // The eighth value here is the id for the WHERE clause. The row is found by id so that the
    // company name itself can be changed, and the balance, absent from the statement, is kept.
    values << vendorid;
    const int changed = shared.execute(
        QStringLiteral("UPDATE vendorcards SET CompanyName = ?, contactname = ?, contactphone = ?, "
                       "streetaddress = ?, suburb = ?, postcode = ?, state = ? WHERE vendorid = ?"),
        values);
    // No row has this id any more, so there is nothing to commit.
    if (changed == 0) return VendorOutcome::Gone;
    commitChange(unit);
    return VendorOutcome::Done;
}

VendorOutcome deleteVendor(db::Database shared, const QString& company) {
    db::Transaction unit(shared);
    const int changed = shared.execute(
        QStringLiteral("DELETE FROM vendorcards WHERE vendorid = (SELECT vendorid FROM "
                       "vendorcards WHERE CompanyName = ? ORDER BY rowid LIMIT 1)"),
        {company});
    // For an unknown name the subquery gives null, which equals no vendorid, so the count is 0 and
    // the answer is NotFound.
    if (changed == 0) return VendorOutcome::NotFound;
    commitChange(unit);
    return VendorOutcome::Done;
}

}  // namespace tillora::stock
