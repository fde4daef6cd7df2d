#pragma once

#include <QString>

#include "common/money/money.h"

namespace tillora {

// An amount of money as a member types it into a box or a prompt: a plain number (the program's
// one reading of typed numbers, format/typed.h) of at most two decimals (cents), a minus sign
// before it for a negative one. Anything else, letters, thousands separators, exponents or a
// third decimal among it, is no amount, so that a typing slip never becomes another amount.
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
    // An amount from `least` to `most`, both taken.
    bool within(Money least, Money most) const;
};

// The most an amount can be: the largest amount in whole cents that a stored number (15
// significant digits) keeps to the cent.
inline const Money kMostTypedAmount = Money::fromCents(999'999'999'999'999);

TypedAmount readTypedAmount(const QString& text);

// The refusal of a box's amount in the program's own words, the box named by its caption: "The
// Invoice Total must be an amount of money from 0.00 to 9999999999999.99, please try again".
QString amountRefusal(const QString& box, Money least, Money most = kMostTypedAmount);

}  // namespace tillora
