#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tillora::db {
class Database;
}

// The suppliers (`vendorcards` of the shared database) as the supplier cards screen lists,
// records, replaces and deletes them. Every other record names a supplier by its company name;
// its balance is the money spent with it, which only payments raise. Nothing here shows or asks
// anything; database failures are db::DbError.
namespace tillora::stock {

// Every supplier, in the table's order, each field as stored (the balance in its shortest form).
struct VendorList {
    QStringList fields;
    QList<QStringList> rows;
};
VendorList listVendors(const db::Database& shared);

// The boxes of a supplier's details, as typed.
struct VendorDetails {
    QString company, contact, phone, street, suburb, postcode, state;
};

// Why typed details cannot be recorded or replaced, in the order they are checked: the company
// name, the contact's name and the phone are taken without the blanks at both ends, the name
// must be left with writing, and none of the three may hold a control character.
enum class VendorRefusal { None, NoName, NameControl, ContactControl, PhoneControl };
VendorRefusal checkVendor(const VendorDetails& details);
// The details as they are recorded: the company name, the contact's name and the phone without
// the blanks at both ends, the other texts as typed.
VendorDetails typedVendor(const VendorDetails& details);

enum class VendorOutcome {
    Done,
    Exists,    // a supplier has that company name already (any letter case)
    Gone,      // the supplier being replaced is no longer there
    NotFound,  // no supplier has the company name to delete
};

// Adds a supplier with the balance 0, unless one has its company name: the test and the
// addition are one unit of work, so two workstations cannot both add one name.
VendorOutcome recordVendor(db::Database shared, const VendorDetails& details);
// Rewrites the seven texts of the supplier numbered `vendorid`; its balance stays as stored.
VendorOutcome replaceVendor(db::Database shared, qlonglong vendorid, const VendorDetails& details);
// Deletes the first supplier of that company name; nothing else changes.
VendorOutcome deleteVendor(db::Database shared, const QString& company);

}  // namespace tillora::stock
