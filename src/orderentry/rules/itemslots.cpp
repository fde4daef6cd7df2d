/*
 * Prices one item for its cell: surcharges that apply are added to the sale price, then at most
 * one price change replaces that sum or adds to it.
 */
#include "orderentry/rules/itemslots.h"

#include "common/format/number.h"

namespace tillora::orderentry {

ItemPrice itemprice(double saleprice, const ItemPricing& p) {
    const Money s = Money::fromDouble(saleprice);
    const Money change = s.percent(p.checkprice);
    Money price = s;
    const auto add = [&](bool when, double amount) {
        if (when && amount > 0) price += Money::fromDouble(amount);
    };
    add(p.table.takeaway() && p.taitem, p.tasurcharge);
    add(p.table.takeaway() && p.pizza, p.pizzata);
    add(p.table.delivery() && p.hditem, p.hdsurcharge);
    add(p.table.delivery() && p.pizza, p.pizzahd);
    add(!p.table.order() && p.dinitem, p.dinesurcharge);
    add(!p.table.order() && p.pizza, p.pizzadi);
    add(p.weekday == Qt::Saturday && p.satitem, p.satsurcharge);
    add(p.weekday == Qt::Sunday && p.sunitem, p.sunsurcharge);

    const QString cents = QStringLiteral("###0.00");
    const auto changed = [&](Money m) { return ItemPrice{m.roundedToCents(), m.format(cents)}; };
    // At sale price 10.00, surcharges 1.50 and a change of 10, this gives 11.00 and the next line
    // would give 12.50. A zero change falls through, so the surcharges still count.
    if (p.checkpriceall && !change.isZero()) return changed(s + change);
    if ((p.checkpricedrink && p.drinks) || p.department || p.menu) return changed(price + change);
    return {price, format::cstr(price.toDouble())};
}

}  // namespace tillora::orderentry
