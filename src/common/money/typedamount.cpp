/*
 * Reads typed text into an amount in whole cents together with the kind of answer it is, and words
 * the message for an amount outside a box's range.
 */
#include "common/money/typedamount.h"

#include "common/format/typed.h"

namespace tillora {

TypedAmount readTypedAmount(const QString& text) {
    if (format::isBlank(text)) return {};
    // The program's one reading of a typed number, to the cent.
    const std::optional<format::PlainNumber> n = format::plainNumber(text);
    if (!n || n->fraction.size() > 2) return {TypedAmount::Kind::NotANumber, Money()};
    // More whole digits than the most amount has are too large.
    if (n->whole.size() > 13) return {TypedAmount::Kind::TooLarge, Money()};
    // Whole digits and decimals are joined without a double: 12.5 gives 12 x 100 and, from 500 cut
    // to two digits, 50, so 1250 cents.
    const qint64 value = (n->whole.isEmpty() ? 0 : n->whole.toLongLong()) * 100 +
                         (n->fraction + QStringLiteral("00")).left(2).toLongLong();
    const Money money = Money::fromCents(n->negative ? -value : value);
    // Zero is tested before the sign, so -0.00 counts as Zero.
    if (money.isZero()) return {TypedAmount::Kind::Zero, money};
    if (money.isNegative()) return {TypedAmount::Kind::Negative, money};
    if (money > kMostTypedAmount) return {TypedAmount::Kind::TooLarge, Money()};
    return {TypedAmount::Kind::Amount, money};
}

bool TypedAmount::within(Money least, Money most) const {
    // The kind is tested too, since Empty, NotANumber and TooLarge carry a value of 0, which could
    // lie in the range.
    return (kind == Kind::Zero || kind == Kind::Amount || kind == Kind::Negative) &&
           value >= least && value <= most;
}

QString amountRefusal(const QString& box, Money least, Money most) {
    return QStringLiteral("The ") + box + QStringLiteral(" must be an amount of money from ") +
           least.format(QStringLiteral("###0.00")) + QStringLiteral(" to ") +
           most.format(QStringLiteral("###0.00")) + QStringLiteral(", please try again");
}

}  // namespace tillora
