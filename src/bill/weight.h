#pragma once

#include <QString>

namespace tillora::bill {

// The weight typed for an item sold by weight.
struct WeightAnswer {
    enum class Kind {
        None,     // nothing to weigh: empty, Cancel, a plain 0 or less; no line and no message
        Refused,  // not a weight the line can take: refusedWeightMessage() says why
        Weight,
    };
    Kind kind = Kind::None;
    double weight = 0;
    QString text;  // the weight as typed, without the blanks around it
};

// The most a weight can be, in the item's selling units.
inline constexpr double kMostWeight = 99999;

// A plain number of 0 or less gives nothing to weigh, as an empty answer does. A weight is a
// plain number (digits and at most one point) above 0 and not beyond kMostWeight; any other
// answer, letters alone or after a number, signs, exponents and control characters among it, is
// refused.
WeightAnswer readWeight(const QString& answer);
QString refusedWeightMessage();

}  // namespace tillora::bill
