// The taxes of one bill line and the two-decimal and coin rounding of the bill's amounts.
#include "bill/linetax.h"

#include "common/format/format.h"
#include "common/format/number.h"
#include "common/money/money.h"

namespace tillora::bill {

TaxMode taxMode(bool taxincl, bool taxcasc) {
    // Prices that include tax decide first: cascading applies only on top of the price.
    if (taxincl) return TaxMode::Inclusive;
    return taxcasc ? TaxMode::Cascading : TaxMode::Parallel;
}

std::array<std::optional<double>, 4> lineTaxes(double linetotal, const std::array<double, 4>& rates,
                                               TaxMode mode) {
    std::array<std::optional<double>, 4> values;
    for (int t = 0; t < 4; ++t) {
        const double rate = rates[t];
        if (!(rate > 0)) continue;
        if (mode == TaxMode::Inclusive) {
            values[t] = f2(linetotal * rate / (100 + rate));
        } else {
            // Cascading: the second tax is charged on the line with its first tax added.
            const double base = mode == TaxMode::Cascading && t == 1
                                    ? linetotal + values[0].value_or(0)
                                    : linetotal;
            values[t] = f2(rate * (base / 100));
        }
    }
    return values;
}

QString f2Text(double x) {
    return format::format(x, QStringLiteral("###0.00"));
}

double f2(double x) {
    return format::val(f2Text(x));
}

double roundToCoin(double total, int stepCents) {
    return Money::fromDouble(total).roundedToCoin(stepCents).toDouble();
}

}  // namespace tillora::bill
