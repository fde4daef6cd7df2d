#include "common/money/money.h"

#include <limits>
#include <string>

#include "common/format/decimal.h"
#include "common/format/format.h"

namespace tillora {

namespace {
using Wide = __int128;
using format::Decimal;

constexpr qint64 kMost = std::numeric_limits<qint64>::max();
constexpr qint64 kLeast = std::numeric_limits<qint64>::min();
constexpr int kWideDigits = 38;  // 10^38 still fits in a Wide

qint64 clamped(Wide v) {
    return v > kMost ? kMost : v < kLeast ? kLeast : qint64(v);
}

Wide powerOfTen(int n) {
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

Wide magnitude(Wide v) {
    return v < 0 ? -v : v;
}

// num / den, halves away from zero; den is not 0.
Wide dividedRounded(Wide num, Wide den) {
    Q_ASSERT(den != 0);
    const bool negative = (num < 0) != (den < 0);
    const Wide a = magnitude(num);
    const Wide b = magnitude(den);
    Wide q = a / b;
    const Wide r = a % b;
    if (r >= b - r) ++q;
    return negative ? -q : q;
}

// value x 10^exponent, rounded to a whole number; too large stops at the ends.
Wide timesPowerOfTen(Wide value, int exponent) {
    if (value == 0) return 0;
    if (exponent >= 0) {
        Wide out = 0;
        if (exponent > kWideDigits || __builtin_mul_overflow(value, powerOfTen(exponent), &out))
            return value < 0 ? Wide(kLeast) : Wide(kMost);
        return out;
    }
    if (-exponent > kWideDigits) return 0;  // below half a unit
    return dividedRounded(value, powerOfTen(-exponent));
}

// The digits of a number as one signed integer (at most 16 digits here).
Wide mantissa(const Decimal& d) {
    // A double writes at most 17 significant digits, so that an amount's units times a
    // mantissa (below 10^19 x 10^17) still fits in a Wide.
    Q_ASSERT(d.digits.size() <= 17);
    const Wide m = d.digits.empty() ? 0 : Wide(std::stoll(d.digits));
    return d.negative ? -m : m;
}
}  // namespace

Money Money::fromCents(qint64 cents) {
    return Money(clamped(Wide(cents) * 100));
}

Money Money::fromDouble(double value) {
    const Decimal d = Decimal::fromDouble(value).rounded(4);
    return Money(clamped(timesPowerOfTen(mantissa(d), d.exponent + 4)));
}

double Money::toDouble() const {
    return double(units_) / double(kScale);
}

Money Money::operator-() const {
    return Money(clamped(-Wide(units_)));
}

Money Money::operator+(Money other) const {
    return Money(clamped(Wide(units_) + other.units_));
}

Money Money::operator-(Money other) const {
    return Money(clamped(Wide(units_) - other.units_));
}

Money Money::timesCount(qint64 count) const {
    return Money(clamped(Wide(units_) * count));
}

Money Money::operator*(double factor) const {
    const Decimal f = Decimal::fromDouble(factor);
    return Money(clamped(timesPowerOfTen(Wide(units_) * mantissa(f), f.exponent)));
}

Money Money::scaled(double numerator, double denominator) const {
    return scaledInSteps(numerator, denominator, 1);
}

Money Money::scaledToCents(double numerator, double denominator) const {
    return scaledInSteps(numerator, denominator, 100);
}

Money Money::scaledInSteps(double numerator, double denominator, qint64 step) const {
    const Decimal n = Decimal::fromDouble(numerator);
    const Decimal d = Decimal::fromDouble(denominator);
    // units x m1 x 10^e1 / (m2 x 10^e2 x step), the powers of ten moved to one side. A product
    // too large for a Wide is far beyond the range; a divisor too large leaves far below a unit.
    Wide den = mantissa(d) * step;
    // The divisor itself is tested: a denominator of 0 has no digits, and so a divisor of 0.
    if (den == 0 || n.isZero() || units_ == 0) return Money();
    const bool negative = ((units_ < 0) != n.negative) != d.negative;
    const Money beyond(negative ? kLeast : kMost);
    Wide num = Wide(units_) * mantissa(n);
    const int exponent = n.exponent - d.exponent;
    if (exponent > kWideDigits) return beyond;
    if (exponent < -kWideDigits) return Money();
    const Wide power = powerOfTen(exponent < 0 ? -exponent : exponent);
    if (exponent >= 0 && __builtin_mul_overflow(num, power, &num)) return beyond;
    if (exponent < 0 && __builtin_mul_overflow(den, power, &den)) return Money();
    Wide units = 0;
    if (__builtin_mul_overflow(dividedRounded(num, den), Wide(step), &units)) return beyond;
    return Money(clamped(units));
}

Money Money::percent(double percent) const {
    const Decimal p = Decimal::fromDouble(percent);
    return Money(clamped(timesPowerOfTen(Wide(units_) * mantissa(p), p.exponent - 2)));
}

Money Money::includedPercent(double percent) const {
    // units x p / (100 + p), with p = m x 10^e made whole on both sides.
    const Decimal p = Decimal::fromDouble(percent);
    if (p.isZero() || units_ == 0) return Money();
    const Wide m = mantissa(p);
    Wide num = 0;
    Wide den = 0;
    if (p.exponent >= 0) {
        const Wide whole = timesPowerOfTen(m, p.exponent);
        if (__builtin_mul_overflow(Wide(units_), whole, &num))
            return *this;  // all of it, near enough
        den = 100 + whole;
    } else {
        if (-p.exponent + 2 > kWideDigits) return Money();  // far below a unit
        num = Wide(units_) * m;
        den = 100 * powerOfTen(-p.exponent) + m;
    }
    if (den == 0) return Money();
    return Money(clamped(dividedRounded(num, den)));
}

Money Money::roundedToCents() const {
    return Money(clamped(dividedRounded(units_, 100) * 100));
}

Money Money::roundedToCoin(int stepCents) const {
    const Wide step = stepCents < 1 ? 1 : stepCents;
    // The amount in coins to two decimals, as whole hundredths of a coin.
    const Wide hundredths = dividedRounded(magnitude(units_), step);
    Wide coins = hundredths / 100;
    if (hundredths % 100 > 50) ++coins;
    const Wide units = coins * step * 100;
    return Money(clamped(units_ < 0 ? -units : units));
}

QString Money::format(const QString& pattern) const {
    return format::format(Decimal::fromScaled(units_, -4), pattern);
}

QString Money::toString() const {
    return Decimal::fromScaled(units_, -4).toString();
}

}  // namespace tillora
