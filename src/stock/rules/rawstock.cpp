#include "stock/rules/rawstock.h"

#include <cmath>

#include "common/db/likepattern.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/locale/locale.h"

namespace tillora::stock {

namespace {

const QString kColumns = QStringLiteral(
    "SELECT stockname, qty, unit, lastpurchprice, reorder, vendorid, barcode FROM bulkstock");

// Of a record set or of a forward set.
template <class Set>
QString number(const Set& r, const QString& field) {
    return r.isNull(field) ? QString() : format::cstr(r.number(field));
}

// The listing's rows, each value as the list shows it.
StockList listed(const db::Database& shared, const QString& where, const QVariantList& params) {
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

QString beginning() {
    return QStringLiteral(" LIKE ? ESCAPE '") + QLatin1Char(db::kLikeEscape) + QStringLiteral("'");
}

}  // namespace

const QStringList& units() {
    static const QStringList all{"L", "ML", "KG", "G", "No", "pt", "gal", "bbl", "oz", "LB", "doz"};
    return all;
}

StockList listAll(const db::Database& shared) {
    return listed(shared, QString(), {});
}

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
    list.fields = r.fieldNames();
    for (; !r.eof(); r.moveNext()) {
        QStringList cells;
        for (const QString& f : list.fields) {
            const QVariant v = r.value(f);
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

std::optional<double> currencyValue(const QString& text) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (t.startsWith(QLatin1Char('-'))) {
        if (negative) return std::nullopt;
        negative = true;
        t = t.mid(1).trimmed();
    }
    const QString symbol = locale::currencySymbol();
    if (!symbol.isEmpty() && t.startsWith(symbol)) t = t.mid(symbol.size()).trimmed();
    if (!negative && t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t = t.mid(1).trimmed();
    }
    t.remove(QLatin1Char(','));
    if (t.isEmpty() || t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')))
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> typedNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

RawRefusal checkRaw(const RawDetails& d) {
    if (format::trimBlanks(d.name).isEmpty()) return RawRefusal::NoName;
    if (!d.unit) return RawRefusal::NoUnit;
    if (d.cost && !currencyValue(*d.cost)) return RawRefusal::BadCost;
    if (!d.vendor) return RawRefusal::NoVendor;
    if (format::trimBlanks(d.reorder).isEmpty()) return RawRefusal::NoReorder;
    if (format::trimBlanks(d.barcode).isEmpty()) return RawRefusal::NoBarcode;
    if (!typedNumber(d.reorder)) return RawRefusal::BadReorder;
    return RawRefusal::None;
}

std::optional<QString> storedName(const db::Database& shared, const QString& name) {
    const QVariant found = db::Database(shared).scalar(
        QStringLiteral("SELECT stockname FROM bulkstock WHERE stockname = ? ORDER BY rowid "
                       "LIMIT 1"),
        {format::trimBlanks(name)});
    if (found.isNull()) return std::nullopt;
    return found.toString();
}

void recordRaw(db::Database shared, const RawDetails& d) {
    const QString name = format::trimBlanks(d.name);
    db::Transaction unit(shared);
    const QVariant rowid = shared.scalar(
        QStringLiteral("SELECT rowid FROM bulkstock WHERE stockname = ? ORDER BY rowid LIMIT 1"),
        {name});
    const QVariant reorder = *typedNumber(d.reorder);
    if (rowid.isNull()) {
        shared.execute(QStringLiteral("INSERT INTO bulkstock (stockname, qty, unit, "
                                      "lastpurchprice, reorder, vendorid, barcode) VALUES (?, "
                                      "?, ?, ?, ?, ?, ?)"),
                       {name, d.qty ? format::val(*d.qty) : 0.0, *d.unit,
                        d.cost ? *currencyValue(*d.cost) : 0.0, reorder, *d.vendor, d.barcode});
    } else {
        shared.execute(QStringLiteral("UPDATE bulkstock SET stockname = ?, unit = ?, reorder = ?, "
                                      "vendorid = ?, barcode = ? WHERE rowid = ?"),
                       {name, *d.unit, reorder, *d.vendor, d.barcode, rowid});
        if (d.qty)
            shared.execute(QStringLiteral("UPDATE bulkstock SET qty = ? WHERE rowid = ?"),
                           {format::val(*d.qty), rowid});
        if (d.cost)
            shared.execute(
                QStringLiteral("UPDATE bulkstock SET lastpurchprice = ? WHERE rowid = ?"),
                {*currencyValue(*d.cost), rowid});
    }
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
}

bool deleteRaw(db::Database shared, const QString& name) {
    return shared.execute(QStringLiteral("DELETE FROM bulkstock WHERE rowid = (SELECT rowid FROM "
                                         "bulkstock WHERE stockname = ? ORDER BY rowid LIMIT 1)"),
                          {format::trimBlanks(name)}) > 0;
}

}  // namespace tillora::stock
