#include "bill/weight.h"

#include <QRegularExpression>

#include "common/format/number.h"

namespace tillora::bill {

WeightAnswer readWeight(const QString& answer) {
    WeightAnswer w;
    w.text = answer.trimmed();
    const double number = format::val(w.text);
    if (!(number > 0)) return w;
    static const QRegularExpression plain(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    w.kind = plain.match(w.text).hasMatch() && number <= kMostWeight ? WeightAnswer::Kind::Weight
                                                                     : WeightAnswer::Kind::Refused;
    if (w.kind == WeightAnswer::Kind::Weight) w.weight = number;
    return w;
}

QString refusedWeightMessage() {
    return QStringLiteral(
        "The weight must be a plain number greater than 0 and not more than "
        "99999, such as 0.5");
}

}  // namespace tillora::bill
