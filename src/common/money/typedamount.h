#pragma once

#include <QString>

#include "common/money/money.h"

namespace tillora {

// An amount of money as a member types it into a box or a prompt: blanks around it, digits
// with at most one point and two decimals (cents), a minus sign before it for a negative one.
// Anything else, letters, thousands separators, exponents or a third decimal among it, is no
// amount, so that a typing slip never becomes another amount.
struct TypedAmount {
    enum class Kind {
        Empty,       // nothing typed (also a cancelled prompt)
        NotANumber,  // not an amount of money
        Negative,    // below zero
        TooLarge,    // beyond kMostTypedAmount
        Zero,
        Amount,  // above zero
    };
    Kind kind = Kind::Empty;
    Money value;  // the amount for Zero and Amount (and the negative one for Negative)

    bool isAmount() const { return kind == Kind::Amount; }
    // Zero or above: an amount that may stand in a box that can also be left at nothing.
    bool isZeroOrMore() const { return kind == Kind::Zero || kind == Kind::Amount; }
};

// The most an amount can be: the largest amount in whole cents that a stored number (15
// significant digits) keeps to the cent.
inline const Money kMostTypedAmount = Money::fromCents(999'999'999'999'999);

TypedAmount readTypedAmount(const QString& text);

}  // namespace tillora
