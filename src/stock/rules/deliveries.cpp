/*
 * Takes a delivery from typed text to stored cost. checkDelivery reads the boxes and names the
 * first thing wrong; recordDelivery runs it again, then reads the same texts into numbers. Inside
 * one transaction it raises the stock row, writes the log row and calls recalccost, which has to
 * come after the raise because it reads the new cost back from `bulkstock`. The commit comes last,
 * so the stock, the log and the menu costs change together.
 */
#include "stock/rules/deliveries.h"

#include <QVariantList>

#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "common/format/format.h"
#include "common/format/typed.h"
#include "common/money/money.h"
#include "common/money/typedamount.h"
#include "stock/rules/rawstock.h"

namespace tillora::stock {

namespace {

// The ingredient slots of a `stock` row are columns numbered from 1: ing1 to ing7, each with its
// qty1 to qty7.
constexpr int kSlots = 7;

QString slotField(const char* prefix, int slot) {
    return QString::fromLatin1(prefix) + QString::number(slot);
}

// The last cost of the first raw product of that name, any letter case; none when none has it.
std::optional<double> lastCost(db::Database& shared, const QString& name) {
    const db::Recordset r = db::Recordset::select(
        shared,
        QStringLiteral("SELECT lastpurchprice FROM bulkstock WHERE stockname = ? ORDER BY rowid "
                       "LIMIT 1"),
        {name});
    // None is not the same as a cost of 0: recalccost adds nothing for a slot whose name has no
    // raw product.
    if (r.isEmpty()) return std::nullopt;
    return r.number(QStringLiteral("lastpurchprice"));
}

}  // namespace

DeliveryRefusal checkDelivery(const Delivery& d) {
    const format::TypedNumber received = format::readNumber(d.received, kReceivedRange);
    // kReceivedRange leaves out its own least value, so a typed 0 comes back as TooSmall with
    // value 0 and counts as not filled in. Any other value that is too small falls through to
    // Received.
    if (received.kind == format::TypedNumber::Kind::Empty || format::isBlank(d.total) ||
        format::isBlank(d.reorder) ||
        (received.kind == format::TypedNumber::Kind::TooSmall && received.value == 0))
        return DeliveryRefusal::Incomplete;
    if (!received.isNumber()) return DeliveryRefusal::Received;
    if (!readTypedAmount(d.total).isZeroOrMore()) return DeliveryRefusal::Total;
    if (!format::readNumber(d.reorder, kQuantityRange).isNumber()) return DeliveryRefusal::Reorder;
    return DeliveryRefusal::None;
}

bool recordDelivery(db::Database shared, const Delivery& delivery, const QDateTime& now) {
    // Besides refusing bad boxes, this keeps the division below sound: a quantity that passes is
    // above 0.
    if (checkDelivery(delivery) != DeliveryRefusal::None) return false;
    const double received = format::readNumber(delivery.received, kReceivedRange).value;
    const double reorder = format::readNumber(delivery.reorder, kQuantityRange).value;
    // The cost of one unit: a total of 50 for 20 received gives 2.5. The quotient is stored as it
    // comes, without rounding here.
    const double unitPrice = readTypedAmount(delivery.total).value.toDouble() / received;

    db::Transaction unit(shared);
    const db::Recordset row = db::Recordset::select(
        shared,
        QStringLiteral("SELECT rowid, unit FROM bulkstock WHERE stockname = ? ORDER BY rowid "
                       "LIMIT 1"),
        {delivery.product});
    if (row.isEmpty()) return false;
    // The row is pinned by its rowid, so a second product of the same name is left alone.
    const QVariant rowid = row.value(QStringLiteral("rowid"));
    // The stock is raised where it stands, so that a sale booked meanwhile elsewhere stays.
    shared.execute(QStringLiteral("UPDATE bulkstock SET qty = COALESCE(qty, 0) + ?, "
                                  "lastpurchprice = ?, reorder = ? WHERE rowid = ?"),
                   {received, unitPrice, reorder, rowid});
    db::writehooks::point(QStringLiteral("delivery-stock-raised"));
    shared.execute(QStringLiteral("INSERT INTO rawlog (ldate, ltime, ProductName, addqty, "
                                  "comment, unit) VALUES (?, ?, ?, ?, ?, ?)"),
                   {now.date(), now.time(), delivery.product, received,
                    QStringLiteral("Raw Stock entered"), row.value(QStringLiteral("unit"))});
    db::writehooks::point(QStringLiteral("delivery-logged"));
    // This must stay before the commit and after the update. The blanks come off because
    // recalccost compares slot names exactly.
    recalccost(shared, format::trimBlanks(delivery.product));
    db::writehooks::point(QStringLiteral("before-commit"));
    unit.commit();
    db::writehooks::point(QStringLiteral("after-shared-commit"));
    return true;
}

int recalccost(db::Database& shared, const QString& product) {
    db::Transaction unit(shared);
    int changed = 0;
    const db::Recordset items =
        db::Recordset::select(shared, QStringLiteral("SELECT * FROM stock ORDER BY productid"));
    for (db::Recordset item = items; !item.eof(); item.moveNext()) {
        // A recorded cost of 0 keeps the item out, even when one of its slots names the product.
        if (item.number(QStringLiteral("costprice")) == 0) continue;
        bool uses = false;
        // The test for an empty product matters: without it, an empty name would match each unused
        // slot.
        for (int i = 1; i <= kSlots; ++i)
            if (item.text(slotField("ing", i)) == product && !product.isEmpty()) uses = true;
        if (!uses) continue;
        // The item's cost over all its slots, as the menu set-up works it out.
        Money cost;
        // All slots are summed again, not just the one that changed. With 3 at 2.50 and 2 at 1.20
        // the cost is 9.90, and a sale price of 15.00 leaves a profit of 5.10.
        for (int i = 1; i <= kSlots; ++i) {
            const QString ingredient = item.text(slotField("ing", i));
            if (ingredient.isEmpty()) continue;
            if (const std::optional<double> price = lastCost(shared, ingredient))
                cost += Money::fromDouble(*price) * item.number(slotField("qty", i));
        }
        const Money profit = Money::fromDouble(item.number(QStringLiteral("saleprice"))) - cost;
        shared.execute(
            QStringLiteral("UPDATE stock SET costprice = ?, profit = ? WHERE productid = ?"),
            {cost.toDouble(), profit.toDouble(), item.value(QStringLiteral("productid"))});
        // Counts the items rewritten, including one whose cost comes out the same as before.
        ++changed;
    }
    unit.commit();
    return changed;
}

}  // namespace tillora::stock
