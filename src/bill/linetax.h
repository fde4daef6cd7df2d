#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tillora::bill {

// How the prices of the business carry their taxes.
enum class TaxMode {
    Parallel,   // prices exclude tax; each tax on the line total
    Cascading,  // prices exclude tax; tax 2 on the line total plus its tax 1
    Inclusive,  // prices include tax; each tax is the part of the line total it makes up
};

TaxMode taxMode(bool taxincl, bool taxcasc);

// The four tax values of a bill line of `linetotal`, each rounded as "###0.00" rounds (halves
// away from zero on the decimal value) and held as that number. A tax whose rate is 0, below 0
// or empty has no value (nothing is written, so a raised line keeps the value it had).
std::array<std::optional<double>, 4> lineTaxes(double linetotal, const std::array<double, 4>& rates,
                                               TaxMode mode);

// x as "###0.00" shows it, and that text read back: the two-decimal amount every line writer
// and total stores.
QString f2Text(double x);
double f2(double x);

// A total rounded to the smallest coin of `stepCents` (0 counts as 1): exactly half a coin
// rounds down, more than half up.
double roundToCoin(double total, int stepCents);

}  // namespace tillora::bill
