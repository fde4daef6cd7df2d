#include "bill/openbill.h"

#include "bill/origin.h"
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"

namespace tillora::bill {

namespace {

QString taxField(const char* field, int t) {
    return QString::fromLatin1(field) + (t == 0 ? QString() : QString::number(t + 1));
}

std::optional<double> number(const db::Recordset& rs, const QString& field) {
    if (rs.isNull(field)) return std::nullopt;
    return rs.number(field);
}
std::optional<Money> amount(const db::Recordset& rs, const QString& field) {
    if (rs.isNull(field)) return std::nullopt;
    return Money::fromDouble(rs.number(field));
}

Line lineOf(const db::Recordset& rs) {
    Line l;
    l.rowid = rs.integer(QStringLiteral("rowid"));
    l.tableId = rs.text(QStringLiteral("TableId"));
    l.recordid = number(rs, QStringLiteral("recordid"));
    l.itemname = rs.text(QStringLiteral("itemname"));
    l.qty = number(rs, QStringLiteral("itemqty"));
    l.sent = number(rs, QStringLiteral("itemordered"));
    l.price = amount(rs, QStringLiteral("itemsaleprice"));
    l.total = amount(rs, QStringLiteral("linetotal"));
    l.origin = rs.text(QStringLiteral("origin"));
    l.category = rs.text(QStringLiteral("category"));
    for (int t = 0; t < 4; ++t) {
        l.taxes[t].name = rs.text(taxField("itemtaxname", t));
        l.taxes[t].rate = number(rs, taxField("itemtaxperc", t));
        l.taxes[t].value = amount(rs, taxField("itemtaxvalue", t));
    }
    l.printer = rs.text(QStringLiteral("printername"));
    l.printer2 = rs.text(QStringLiteral("printer2"));
    l.printerfont = rs.text(QStringLiteral("printerfont"));
    l.modified = rs.flag(QStringLiteral("modified"));
    l.splitpaid = number(rs, QStringLiteral("splitpaid"));
    l.lastid = number(rs, QStringLiteral("lastid"));
    return l;
}

}  // namespace

OpenBill::OpenBill(const QString& tableId) {
    header_.tableId = tableId.trimmed();
}

std::optional<Header> OpenBill::readHeader(const db::Database& shared, const QString& tableId) {
    const db::Recordset rs = db::Recordset::where(
        shared, QStringLiteral("tables"), QStringLiteral("TableId = ?"), {tableId.trimmed()});
    if (rs.isEmpty()) return std::nullopt;
    Header h;
    h.tableId = rs.text(QStringLiteral("TableId"));
    h.time = rs.value(QStringLiteral("Time"));
    h.date = rs.value(QStringLiteral("Date"));
    h.guests = rs.number(QStringLiteral("Guests"));
    h.server = rs.text(QStringLiteral("ServerName"));
    h.billno = rs.text(QStringLiteral("billno"));
    h.printed = rs.flag(QStringLiteral("Billprinted"));
    h.paid = rs.flag(QStringLiteral("Billpaid"));
    h.discount = rs.number(QStringLiteral("Discount%"));
    h.discountpp = rs.number(QStringLiteral("discountpp"));
    h.rowdiv = rs.number(QStringLiteral("rowdiv"));
    h.perpeop = rs.number(QStringLiteral("perpeop"));
    h.customernr = rs.number(QStringLiteral("customernr"));
    h.customerpref = rs.text(QStringLiteral("customerpref"));
    return h;
}

OpenBill OpenBill::read(const db::Database& shared, const QString& tableId) {
    OpenBill b(tableId);
    if (const std::optional<Header> h = readHeader(shared, tableId)) b.header_ = *h;
    b.readLines(shared);
    return b;
}

void OpenBill::setHeader(const Header& header) {
    if (header.tableId.trimmed() != tableId()) lines_.clear();
    header_ = header;
    header_.tableId = header.tableId.trimmed();
}

void OpenBill::save(db::Database& shared) {
    const Header& h = header_;
    const QVariantList values{clock::time(), clock::today(), h.tableId,         h.guests,
                              h.server,      h.billno,       h.printed ? 1 : 0, h.paid ? 1 : 0,
                              h.discount,    h.discountpp,   h.rowdiv,          h.perpeop,
                              h.customernr,  h.customerpref};
    // One row an id, whatever case it is typed in: the row is found and rewritten, or added,
    // in one step that no other workstation's save can come between.
    db::Transaction unit(shared);
    const int changed = shared.execute(
        QStringLiteral("UPDATE tables SET \"Time\" = ?, \"Date\" = ?, TableId = ?, Guests = ?, "
                       "ServerName = ?, billno = ?, Billprinted = ?, Billpaid = ?, "
                       "\"Discount%\" = ?, discountpp = ?, rowdiv = ?, perpeop = ?, "
                       "customernr = ?, customerpref = ? WHERE TableId = ? COLLATE NOCASE"),
        values + QVariantList{h.tableId});
    if (changed == 0)
        shared.execute(QStringLiteral("INSERT INTO tables (\"Time\", \"Date\", TableId, Guests, "
                                      "ServerName, billno, Billprinted, Billpaid, \"Discount%\", "
                                      "discountpp, rowdiv, perpeop, customernr, customerpref) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values);
    unit.commit();
}

const Line* OpenBill::line(int index) const {
    return index >= 0 && index < lines_.size() ? &lines_[index] : nullptr;
}

void OpenBill::readLines(const db::Database& shared) {
    lines_.clear();
    for (db::Recordset rs = db::Recordset::select(
             shared,
             QStringLiteral("SELECT rowid, * FROM tablecontent WHERE TableId = ? "
                            "ORDER BY origin, recordid, rowid"),
             {tableId()});
         !rs.eof(); rs.moveNext())
        lines_ << lineOf(rs);
}

void OpenBill::storeFigures(db::Database& shared, Line& line, double qty, Money total,
                            TaxMode mode) {
    std::array<double, 4> rates{};
    for (int t = 0; t < 4; ++t) rates[t] = line.taxes[t].rate.value_or(0);
    const std::array<std::optional<Money>, 4> taxes = lineTaxes(total, rates, mode);
    QStringList fields{QStringLiteral("itemqty = ?"), QStringLiteral("linetotal = ?")};
    QVariantList values{qty, total.toDouble()};
    for (int t = 0; t < 4; ++t) {
        if (!taxes[t]) continue;  // a tax without a rate keeps the value it has
        fields << taxField("itemtaxvalue", t) + QStringLiteral(" = ?");
        values << taxes[t]->toDouble();
        line.taxes[t].value = taxes[t];
    }
    shared.execute(QStringLiteral("UPDATE tablecontent SET %1 WHERE rowid = ?")
                       .arg(fields.join(QStringLiteral(", "))),
                   values + QVariantList{line.rowid});
    line.qty = qty;
    line.total = total;
}

std::optional<Line> OpenBill::setKeyedQuantity(db::Database& shared, double recordid,
                                               const QString& itemname, double qty, TaxMode mode) {
    const db::Recordset rs = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid, * FROM tablecontent WHERE TableId = ? AND "
                       "abs(recordid - ?) < 1e-9 AND itemname = ? ORDER BY rowid LIMIT 1"),
        {tableId(), recordid, itemname});
    if (rs.isEmpty()) return std::nullopt;
    Line stored = lineOf(rs);
    const Money total = keypadLineTotal(stored.price.value_or(Money()), qty);
    storeFigures(shared, stored, qty, total, mode);
    if (const int i = indexOf(stored.rowid); i >= 0) lines_[i] = stored;
    return stored;
}

int OpenBill::indexOf(qlonglong rowid) const {
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_[i].rowid == rowid) return i;
    return -1;
}

Money OpenBill::plainSum() const {
    Money sum;
    for (const Line& l : lines_) sum += l.total.value_or(Money());
    return sum;
}

std::array<Money, 4> OpenBill::taxSums() const {
    std::array<Money, 4> sums{};
    for (const Line& l : lines_)
        for (int t = 0; t < 4; ++t) sums[t] += l.taxes[t].value.value_or(Money());
    return sums;
}

QString OpenBill::lastMiscPrinter() const {
    const Line* last = nullptr;
    for (const Line& l : lines_)
        if (l.origin == origin::kMisc && !l.printer.isEmpty() && (!last || l.rowid > last->rowid))
            last = &l;
    return last ? last->printer : QString();
}

BillTotals OpenBill::totals(const TotalsSettings& settings) const {
    TotalsInput in;
    in.lines = lines_;
    in.percent = header_.discount;
    in.perpeop = header_.perpeop;
    in.people = header_.guests;
    in.mode = settings.mode;
    in.genTaxFree = settings.genTaxFree;
    in.mealTaxFree = settings.mealTaxFree;
    in.softTaxFree = settings.softTaxFree;
    in.roundingCents = settings.roundingCents;
    return computeTotals(in);
}

}  // namespace tillora::bill
