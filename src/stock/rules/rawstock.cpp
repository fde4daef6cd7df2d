/*
 * Lists, looks up, writes and deletes the rows of `bulkstock`. Three of the listings share one
 * query builder and one row layout, while listFound shows the columns just as the table has them.
 * Writing takes two steps: checkRaw judges the typed texts, and recordRaw then reads them again
 * without testing, so it must be given details that passed. Where several products share a name,
 * lookup, rewrite and deletion all settle on the one with the lowest rowid.
 */
#include "stock/rules/rawstock.h"

#include <cmath>

#include "common/db/likepattern.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/locale/locale.h"
#include "common/money/typedamount.h"

namespace tillora::stock {

namespace {

// The columns stand in the order of the headings and cells in listed; a column added here needs
// its place in both.
const QString kColumns = QStringLiteral(
    "SELECT stockname, qty, unit, lastpurchprice, reorder, vendorid, barcode FROM bulkstock");

// Of a record set or of a forward set.
template <class Set>
QString number(const Set& r, const QString& field) {
    // A null shows as an empty cell, so that it can be told from a stored 0.
    return r.isNull(field) ? QString() : format::cstr(r.number(field));
}

// The listing's rows, each value as the list shows it.
StockList listed(const db::Database& shared, const QString& where, const QVariantList& params) {
    // `where` goes into the SQL as it stands, without the word WHERE, so it must be built from
    // fixed text. What the user typed belongs in `params`.
    StockList list;
    list.fields = {QStringLiteral("stockname"), QStringLiteral("qty"),
                   QStringLiteral("unit"),      QStringLiteral("lastpurchprice"),
                   QStringLiteral("reorder"),   QStringLiteral("vendorid"),
                   QStringLiteral("barcode")};
    const QString sql = kColumns +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
                        QStringLiteral(" ORDER BY stockname");
    for (db::ForwardSet r(shared, sql, params); !r.eof(); r.moveNext()) {
        const QString qty = QStringLiteral("qty");
        const QString cost = QStringLiteral("lastpurchprice");
        // One cell for each heading, in the same order. A quantity of 2.5 shows as 2.50, while the
        // reorder level is shown without fixed decimals.
        list.rows << QStringList{
            r.text(QStringLiteral("stockname")),
            r.isNull(qty) ? QString() : format::format(r.number(qty), QStringLiteral("###0.00")),
            r.text(QStringLiteral("unit")),
            r.isNull(cost) ? QString() : currencyText(r.number(cost)),
            number(r, QStringLiteral("reorder")),
            r.text(QStringLiteral("vendorid")),
            r.text(QStringLiteral("barcode"))};
    }
    return list;
}

// The condition to put after a column name. Its one parameter must be a pattern from
// db::beginsWith, whose escaping relies on the escape character named here.
QString beginning() {
    return QStringLiteral(" LIKE ? ESCAPE '") + QLatin1Char(db::kLikeEscape) + QStringLiteral("'");
}

}  // namespace

// Built on the first call and kept from then on, so the reference stays valid for callers.
const QStringList& units() {
    static const QStringList all{"L", "ML", "KG", "G", "No", "pt", "gal", "bbl", "oz", "LB", "doz"};
    return all;
}

StockList listAll(const db::Database& shared) {
    return listed(shared, QString(), {});
}

// A product whose barcode is null is left out even for an empty text, because LIKE is not true for
// null.
StockList listByBarcode(const db::Database& shared, const QString& typed) {
    return listed(shared, QStringLiteral("barcode") + beginning(),
                  {db::beginsWith(format::trimBlanks(typed))});
}

StockList listByName(const db::Database& shared, const QString& typed) {
    return listed(shared, QStringLiteral("stockname") + beginning(),
                  {db::beginsWith(format::trimBlanks(typed))});
}

StockList listFound(const db::Database& shared, const QString& typed) {
    StockList list;
    db::Recordset r =
        db::Recordset::select(shared,
                              QStringLiteral("SELECT * FROM bulkstock WHERE barcode") +
                                  beginning() + QStringLiteral(" ORDER BY rowid"),
                              {db::beginsWith(typed)});
    // The headings are taken from the result, so a column added to the table appears without a
    // change here.
    list.fields = r.fieldNames();
    for (; !r.eof(); r.moveNext()) {
        QStringList cells;
        for (const QString& f : list.fields) {
            const QVariant v = r.value(f);
            // The type of each value decides, not the column: a field can hold a number in one row
            // and a text in the next, and each is shown by its own kind.
            const bool numeric = v.typeId() == QMetaType::Double ||
                                 v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
            cells << (numeric ? format::cstr(v.toDouble()) : r.text(f));
        }
        list.rows << cells;
    }
    return list;
}

QStringList supplierNames(const db::Database& shared) {
    QStringList names;
    for (db::ForwardSet r(shared,
                          QStringLiteral("SELECT CompanyName FROM vendorcards ORDER BY rowid"));
         !r.eof(); r.moveNext())
        names << r.text(QStringLiteral("CompanyName"));
    return names;
}

QString currencyText(double amount) {
    const QString digits = format::format(std::abs(amount), QStringLiteral("###,###,##0.00"));
    const bool negative = digits != QLatin1String("0.00") && amount < 0;
    return (negative ? QStringLiteral("-") : QString()) + locale::currencySymbol() + digits;
}

namespace {

// A quantity or a reorder level typed; checkRaw has passed it.
double quantityIn(const QString& typed) {
    return format::readNumber(typed, kQuantityRange).value;
}

// Like quantityIn, this drops the kind of the reading and counts on checkRaw having refused what
// is no amount.
double costIn(const QString& typed) {
    return readTypedAmount(typed).value.toDouble();
}

}  // namespace

RawRefusal checkRaw(const RawDetails& d) {
    const format::TypedName name = format::readName(d.name);
    if (name.kind == format::TypedName::Kind::Empty) return RawRefusal::NoName;
    if (!name.isName()) return RawRefusal::NameControl;
    // The quantity and the cost are judged only when given; leaving them out is no reason for
    // refusal.
    if (d.qty && !format::readNumber(*d.qty, kQuantityRange).isNumber()) return RawRefusal::BadQty;
    // The unit and the supplier must be given because recordRaw takes their values without
    // looking. Their text is not examined.
    if (!d.unit) return RawRefusal::NoUnit;
    if (d.cost && !readTypedAmount(*d.cost).isZeroOrMore()) return RawRefusal::BadCost;
    if (!d.vendor) return RawRefusal::NoVendor;
    // The reorder level is tested twice, on either side of the barcode. With "abc" as the level
    // and no barcode, the refusal is NoBarcode; BadReorder shows once the barcode is right.
    if (format::isBlank(d.reorder)) return RawRefusal::NoReorder;
    const format::TypedName barcode = format::readName(d.barcode);
    if (barcode.kind == format::TypedName::Kind::Empty) return RawRefusal::NoBarcode;
    if (!barcode.isName()) return RawRefusal::BarcodeControl;
    if (!format::readNumber(d.reorder, kQuantityRange).isNumber()) return RawRefusal::BadReorder;
    return RawRefusal::None;
}

std::optional<QString> storedName(const db::Database& shared, const QString& name) {
    const QVariant found = db::Database(shared).scalar(
        QStringLiteral("SELECT stockname FROM bulkstock WHERE stockname = ? ORDER BY rowid "
                       "LIMIT 1"),
        {format::trimBlanks(name)});
    // A null means that no row matched, since a row without a name cannot equal the name sought.
    if (found.isNull()) return std::nullopt;
    return found.toString();
}

void recordRaw(db::Database shared, const RawDetails& d) {
    const QString name = format::trimBlanks(d.name);
    db::Transaction unit(shared);
    // Looked up inside the transaction, so that the choice between adding and rewriting belongs to
    // the same unit as the write.
    const QVariant rowid = shared.scalar(
        QStringLiteral("SELECT rowid FROM bulkstock WHERE stockname = ? ORDER BY rowid LIMIT 1"),
        {name});
    const QVariant reorder = quantityIn(d.reorder);
    const QString barcode = format::trimBlanks(d.barcode);
    if (rowid.isNull()) {
        // A new row needs a figure in every column, so a quantity or cost not given starts at 0.
        shared.execute(QStringLiteral("INSERT INTO bulkstock (stockname, qty, unit, "
                                      "lastpurchprice, reorder, vendorid, barcode) VALUES (?, "
                                      "?, ?, ?, ?, ?, ?)"),
                       {name, d.qty ? quantityIn(*d.qty) : 0.0, *d.unit,
                        d.cost ? costIn(*d.cost) : 0.0, reorder, *d.vendor, barcode});
    } else {
        // The name is written too, so the stored spelling becomes the one just typed. The quantity
        // and the cost are left out of this statement on purpose, to keep what the row holds.
        shared.execute(QStringLiteral("UPDATE bulkstock SET stockname = ?, unit = ?, reorder = ?, "
                                      "vendorid = ?, barcode = ? WHERE rowid = ?"),
                       {name, *d.unit, reorder, *d.vendor, barcode, rowid});
        // The typed quantity replaces the stock on hand; it is not added, as a delivery's is.
        if (d.qty)
            shared.execute(QStringLiteral("UPDATE bulkstock SET qty = ? WHERE rowid = ?"),
                           {quantityIn(*d.qty), rowid});
        // This changes the raw product alone: the costs of the menu items made from it are not
        // worked out again here.
        if (d.cost)
            shared.execute(
                QStringLiteral("UPDATE bulkstock SET lastpurchprice = ? WHERE rowid = ?"),
                {costIn(*d.cost), rowid});
    }
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
}

// Removes one row at most. If another product has the same name, it stays and becomes the first
// for later lookups.
bool deleteRaw(db::Database shared, const QString& name) {
    return shared.execute(QStringLiteral("DELETE FROM bulkstock WHERE rowid = (SELECT rowid FROM "
                                         "bulkstock WHERE stockname = ? ORDER BY rowid LIMIT 1)"),
                          {format::trimBlanks(name)}) > 0;
}

}  // namespace tillora::stock
