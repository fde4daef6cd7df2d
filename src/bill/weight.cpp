/*
 * Sorts a typed weight into nothing to weigh, refused or usable, and supplies the message for a
 * refusal.
 */
#include "bill/weight.h"

#include "common/format/typed.h"

namespace tillora::bill {

WeightAnswer readWeight(const QString& answer) {
    WeightAnswer w;
    w.text = answer.trimmed();
    if (w.text.isEmpty()) return w;
    const std::optional<format::PlainNumber> number = format::plainNumber(w.text);
    if (number && (number->negative || number->isZero())) return w;
    // Text that is no plain number gets 0 here and is still refused below; 99999 itself passes,
    // 100000 does not.
    const double weight = number ? number->value() : 0;
    w.kind =
        number && weight <= kMostWeight ? WeightAnswer::Kind::Weight : WeightAnswer::Kind::Refused;
    if (w.kind == WeightAnswer::Kind::Weight) w.weight = weight;
    return w;
}

QString refusedWeightMessage() {
    return QStringLiteral(
        "The weight must be a plain number greater than 0 and not more than "
        "99999, such as 0.5");
}

}  // namespace tillora::bill
