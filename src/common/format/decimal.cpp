/*
 * Holds numbers as strings of significant digits with a power of ten, so that rounding and
 * printing work on the digits as written and not on a double's bits. Values that are built or cut
 * pass through normalise, which leaves one form for each number; the readers of whole and fraction
 * digits count on that form, and toString joins what they return.
 */
#include "common/format/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tillora::format {

namespace {
// Strips the outer zeros and moves the exponent to match: 00120 x 10^0 becomes 12 x 10^1. Digits
// that are all zeros reset the whole value, so zero keeps neither sign nor exponent.
void normalise(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d = Decimal{};
        return;
    }
    d.digits.erase(0, first);
    const auto last = d.digits.find_last_not_of('0');
    d.exponent += int(d.digits.size() - 1 - last);
    d.digits.erase(last + 1);
}
}  // namespace

Decimal Decimal::fromDouble(double value) {
    Decimal d;
    if (!std::isfinite(value) || value == 0) return d;
    char text[40];
    // "-d.dddddddddddddde+XX", as printf's "%.14e" writes it.
    *std::to_chars(text, text + sizeof text - 1, value, std::chars_format::scientific, 14).ptr =
        '\0';
    const char* p = text;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    // The 15 digits are read as one whole number, so the printed exponent drops by the 14 that
    // stood after the point: 2.675 is 267500000000000 x 10^-14, then 2675 x 10^-3.
    d.exponent = std::atoi(p + 1) - 14;
    normalise(d);
    return d;
}

Decimal Decimal::fromScaled(qint64 units, int exponent) {
    Decimal d;
    d.negative = units < 0;
    // Magnitude through unsigned, so the most negative value has one too.
    const quint64 magnitude = units < 0 ? 0 - quint64(units) : quint64(units);
    d.digits = std::to_string(magnitude);
    d.exponent = exponent;
    normalise(d);
    return d;
}

Decimal Decimal::rounded(int decimals) const {
    const int dropped = -decimals - exponent;  // digits below the last kept place
    if (isZero() || dropped <= 0) return *this;
    Decimal r;
    r.negative = negative;
    r.exponent = -decimals;
    const int keep = int(digits.size()) - dropped;
    if (keep < 0) return Decimal{};  // below half of the last place
    r.digits = digits.substr(0, keep);
    // The first dropped digit alone decides. keep may be 0 here: 0.5 to no places has nothing
    // kept, and its 5 makes the inserted 1. A carry through nines does the same: 9.99 to one place
    // turns 99 into 100 x 10^-1.
    if (digits[keep] >= '5') {
        int i = keep - 1;
        for (; i >= 0 && r.digits[i] == '9'; --i) r.digits[i] = '0';
        if (i < 0)
            r.digits.insert(r.digits.begin(), '1');
        else
            ++r.digits[i];
    }
    normalise(r);
    return r;
}

std::string Decimal::integerDigits() const {
    if (exponent >= 0) return isZero() ? std::string() : digits + std::string(exponent, '0');
    const int size = int(digits.size()) + exponent;
    return size > 0 ? digits.substr(0, size) : std::string();
}

std::string Decimal::fractionDigits(int count) const {
    std::string fraction;
    if (exponent < 0) {
        const int places = -exponent;
        const int size = int(digits.size());
        // The zeros between the point and the first digit are not stored: 5 x 10^-2 has two places
        // but one digit, and gives 05.
        if (places > size)
            fraction = std::string(places - size, '0') + digits;
        else
            fraction = digits.substr(size - places);
    }
    fraction.resize(std::max(count, 0), '0');
    return fraction;
}

QString Decimal::toString() const {
    const std::string whole = integerDigits();
    const std::string fraction = exponent < 0 ? fractionDigits(-exponent) : std::string();
    std::string text = negative ? "-" : "";
    text += whole.empty() ? "0" : whole;
    if (!fraction.empty()) text += "." + fraction;
    return QString::fromStdString(text);
}

}  // namespace tillora::format
