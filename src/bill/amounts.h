#pragma once

#include <QString>
#include <array>
#include <optional>

#include "common/money/money.h"

// The amounts of a bill: each rule one named function, on exact amounts. Where two writers
// round the same figure differently, each has its rule.
namespace tillora::bill {

// How the prices of the business carry their taxes.
enum class TaxMode {
    Parallel,   // prices exclude tax; each tax on the line total
    Cascading,  // prices exclude tax; tax 2 on the line total plus its tax 1
    Inclusive,  // prices include tax; each tax is the part of the line total it makes up
};

TaxMode taxMode(bool taxincl, bool taxcasc);

// An amount as "###0.00" shows it, halves away from zero: the form every tax value, keypad
// line total and misc-sale amount is kept in.
Money toCents(Money amount);
QString twoDecimals(Money amount);

// A line's total: its unit price times its quantity, to the ten-thousandth.
Money lineTotal(Money unitPrice, double qty);
// The quantity keypad's line total: the quantity at the unit price the bill shows (to the
// cent), to the cent.
Money keypadLineTotal(Money unitPrice, double qty);

// The four tax values of a line of `linetotal`, each to the cent. A tax whose rate is 0, below 0
// or empty has no value (nothing is written, so a raised line keeps the value it had).
std::array<std::optional<Money>, 4> lineTaxes(Money linetotal, const std::array<double, 4>& rates,
                                              TaxMode mode);

// The unit price of an item sold by weight: its price is for `per` units (for one when none is
// set), the line for the `weight` typed.
Money weighedPrice(Money price, double per, double weight);

// One half of a half-and-half pizza whose own price is `price`, after a first half priced
// `previous` (0 for the first half): the dearer half sets the price of the whole pizza, or
// each half costs half its own price.
Money halfPizzaPrice(Money price, Money previous, bool dearerHalf);

// The discount of `percent` on the share of `perpeop` guests of `people` in `charged`, to the
// cent as it is shown and taken off; nothing when no guests are covered or none sit at the
// table.
Money discount(Money charged, double percent, double perpeop, double people);

// A total in the second currency at `rate`, to the cent.
Money inSecondCurrency(Money total, double rate);

// The two taxes a split bill carries for a line of `total` with the first two `rates` of its
// line: each taxed as the main bill taxes its lines, except that on prices without tax the
// second tax is charged only where the business charges one (`dualtax`). A tax without a rate
// above 0 is 0.
std::array<Money, 2> splitLineTaxes(Money total, const std::array<double, 2>& rates, TaxMode mode,
                                    bool dualtax);

// A split bill's `total` less the bill's discount of `percent` on `discounted`, the part of the
// total the discount is given on, to the cent: taken from the total its coin gave, and not
// rounded to a coin again. As on the bill itself, the discount is given on the prices, never
// on the taxes added to them, so that the parts of a bill add up to what the bill asks.
Money lessDiscount(Money total, Money discounted, double percent);

}  // namespace tillora::bill
