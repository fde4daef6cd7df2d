/*
 * Works out a bill's figures from the arguments alone, with no state kept between calls. The mode
 * chosen from the two tax settings steers lineTaxes, and splitLineTaxes goes through the same
 * function with rates 3 and 4 at zero.
 */
#include "bill/amounts.h"

namespace tillora::bill {

TaxMode taxMode(bool taxincl, bool taxcasc) {
    // Prices that include tax decide first: cascading applies only on top of the price.
    if (taxincl) return TaxMode::Inclusive;
    return taxcasc ? TaxMode::Cascading : TaxMode::Parallel;
}

Money toCents(Money amount) {
    return amount.roundedToCents();
}

QString twoDecimals(Money amount) {
    return amount.format(QStringLiteral("###0.00"));
}

Money lineTotal(Money unitPrice, double qty) {
    return unitPrice * qty;
}

Money keypadLineTotal(Money unitPrice, double qty) {
    // The price is rounded before it is multiplied: 3 at 0.333 give 0.99 here, but 0.999 in
    // lineTotal.
    return toCents(unitPrice).scaledToCents(qty, 1);
}

std::array<std::optional<Money>, 4> lineTaxes(Money linetotal, const std::array<double, 4>& rates,
                                              TaxMode mode) {
    std::array<std::optional<Money>, 4> values;
    for (int t = 0; t < 4; ++t) {
        const double rate = rates[t];
        if (!(rate > 0)) continue;
        if (mode == TaxMode::Inclusive) {
            // The part of the price the tax makes up: 11.50 at 15 % holds 1.50.
            values[t] = linetotal.scaledToCents(rate, 100 + rate);
        } else {
            // Cascading: the second tax is charged on the line with its first tax added.
            const Money base = mode == TaxMode::Cascading && t == 1
                                   ? linetotal + values[0].value_or(Money())
                                   : linetotal;
            // On 100.00 with rates 10 and 5, tax 2 is 5.00 in parallel but 5.50 cascading; taxes 3
            // and 4 use the plain line total either way.
            values[t] = base.scaledToCents(rate, 100);
        }
    }
    return values;
}

Money weighedPrice(Money price, double per, double weight) {
    return price.scaled(weight, per > 0 ? per : 1);
}

Money halfPizzaPrice(Money price, Money previous, bool dearerHalf) {
    if (!dearerHalf) return price.scaled(1, 2);
    if (previous.isZero()) return price;
    // Only the difference is added: after a half at 8.00, one at 10.00 adds 2.00, and one at 6.00
    // adds nothing.
    return price < previous ? Money() : price - previous;
}

Money discount(Money charged, double percent, double perpeop, double people) {
    if (!(perpeop > 0) || !(people > 0)) return Money();
    // 10 percent for 2 of 4 guests on 80.00 is 80.00 * 20 / 400 = 4.00.
    return charged.scaledToCents(percent * perpeop, 100 * people);
}

Money inSecondCurrency(Money total, double rate) {
    return total.scaledToCents(rate, 1);
}

std::array<Money, 2> splitLineTaxes(Money total, const std::array<double, 2>& rates, TaxMode mode,
                                    bool dualtax) {
    const double second = mode == TaxMode::Inclusive || dualtax ? rates[1] : 0;
    const std::array<std::optional<Money>, 4> values =
        lineTaxes(total, {rates[0], second, 0, 0}, mode);
    return {values[0].value_or(Money()), values[1].value_or(Money())};
}

Money lessDiscount(Money total, Money discounted, double percent) {
    // The discount stays unrounded until it is subtracted, so the cent is rounded once.
    return (total - discounted.scaled(percent, 100)).roundedToCents();
}

}  // namespace tillora::bill
