#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>
#include <concepts>

namespace tillora {

// An amount of money, exact to a ten-thousandth (the stored currency precision).
// Amounts are added and compared exactly; products and percentages are rounded
// back to ten-thousandths, halves away from zero, on their decimal value.
// Doubles meet it only at the database and the screen. Results beyond the
// currency range (about +-922 337 203 685 477) stop at its ends.
class Money {
  public:
    static constexpr qint64 kScale = 10000;  // units in one currency unit

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    static Money fromCents(qint64 cents);
    // A stored or typed number, as its shortest form writes it, rounded to four
    // decimals (halves away from zero). A value that is not a number is 0.
    static Money fromDouble(double value);

    constexpr qint64 units() const { return units_; }
    double toDouble() const;
    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }

    Money operator-() const;
    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }
    friend constexpr bool operator==(Money, Money) = default;
    // The check takes the 0 of the generated comparisons for a pointer.
    friend constexpr auto operator<=>(Money, Money) = default;  // NOLINT(modernize-use-nullptr)

    // Times a quantity, a weight, a rate: the decimal value of the factor as its
    // shortest form writes it (1.15 is 1.15), rounded to four decimals.
    Money operator*(double factor) const;
    // Times a whole count, exactly.
    template <std::integral Count>
    Money operator*(Count count) const {
        return timesCount(qint64(count));
    }

    // This amount times `numerator` over `denominator`, each the decimal value its shortest
    // form writes, rounded once to four decimals: 20.00 scaled by 1 over 3 is 6.6667. Over a
    // denominator of 0 there is nothing, and the amount is 0.
    Money scaled(double numerator, double denominator) const;
    // The same rounded once to whole cents, halves away from zero: 0.099 scaled by 5 over 100
    // is 0.00495, which is 0.00 (never 0.0050 first, then 0.01).
    Money scaledToCents(double numerator, double denominator) const;

    // `percent` per cent of this amount: 10 % of 12.345 is 1.2345.
    Money percent(double percent) const;
    // The part of an amount that includes `percent` per cent on top of its base
    // (the tax in a price that includes the tax): 110.00 at 10 % holds 10.00.
    // At -100 % there is no base, and the part is 0.
    Money includedPercent(double percent) const;

    // To whole cents, halves away from zero.
    Money roundedToCents() const;
    // To a coin of `stepCents` cents (a step below 1 is 1): the amount in coins,
    // kept to two decimals (halves away from zero), goes up to the next coin only
    // beyond half a coin; exactly half a coin goes down. With 5: 12.47 -> 12.45,
    // 12.48 -> 12.50, 12.475 -> 12.45. A negative amount rounds as its magnitude.
    Money roundedToCoin(int stepCents) const;

    // Through a number pattern of format.h ("###0.00", "$###,###,##0.00"), on the
    // exact value.
    QString format(const QString& pattern) const;
    // The exact value as plain text: "12.5", "-0.0001", "0".
    QString toString() const;

  private:
    constexpr explicit Money(qint64 units) : units_(units) {}
    Money timesCount(qint64 count) const;
    // Times numerator over denominator, rounded to whole multiples of `step` units.
    Money scaledInSteps(double numerator, double denominator, qint64 step) const;

    qint64 units_ = 0;
};

inline Money operator*(double factor, Money amount) {
    return amount * factor;
}

}  // namespace tillora
