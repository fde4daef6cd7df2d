#pragma once

#include <QString>
#include <QtGlobal>
#include <string>

namespace tillora::format {

// An exact decimal number, digits x 10^exponent. The system rounds amounts on
// their decimal value, as they are written, never on the binary value of a
// double: 1.005 is 1.005 here, and rounds to 1.01.
struct Decimal {
    bool negative = false;
    std::string digits;  // significant digits: no leading or trailing zeros; empty for zero
    int exponent = 0;

    // A double as its shortest form writes it: 15 significant digits, so 2.675
    // is 2.675 and 0.1 + 0.2 is 0.3. A value that is not a finite number is 0.
    static Decimal fromDouble(double value);
    // units x 10^exponent, exactly.
    static Decimal fromScaled(qint64 units, int exponent);

    bool isZero() const { return digits.empty(); }
    // Rounded to `decimals` places, halves away from zero.
    Decimal rounded(int decimals) const;
    // The digits before the point ("" when there are none) and the first `count`
    // digits after it, padded with zeros; no rounding.
    std::string integerDigits() const;
    std::string fractionDigits(int count) const;
    // Plain text: "-1234.5", "0.0001", "0".
    QString toString() const;
};

}  // namespace tillora::format
