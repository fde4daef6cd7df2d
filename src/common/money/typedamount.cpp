#include "common/money/typedamount.h"

#include <QRegularExpression>

namespace tillora {

TypedAmount readTypedAmount(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    static const QRegularExpression amount(QStringLiteral(R"(^(-?)([0-9]*)(?:\.([0-9]{0,2}))?$)"));
    const QRegularExpressionMatch m = amount.match(t);
    const QString whole = m.captured(2), cents = m.captured(3);
    if (!m.hasMatch() || (whole.isEmpty() && cents.isEmpty()))
        return {TypedAmount::Kind::NotANumber, Money()};
    // Leading zeros carry nothing; more whole digits than the most amount has are too large.
    QString digits = whole;
    while (digits.size() > 1 && digits.front() == QLatin1Char('0')) digits.remove(0, 1);
    if (digits.size() > 13) return {TypedAmount::Kind::TooLarge, Money()};
    const qint64 value = (digits.isEmpty() ? 0 : digits.toLongLong()) * 100 +
                         (cents + QStringLiteral("00")).left(2).toLongLong();
    const Money money = Money::fromCents(m.captured(1).isEmpty() ? value : -value);
    if (money.isZero()) return {TypedAmount::Kind::Zero, money};
    if (money.isNegative()) return {TypedAmount::Kind::Negative, money};
    if (money > kMostTypedAmount) return {TypedAmount::Kind::TooLarge, Money()};
    return {TypedAmount::Kind::Amount, money};
}

}  // namespace tillora
