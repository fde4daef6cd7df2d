#pragma once

#include <QString>

// Numbers read from and written as text the way the system always has.
namespace tillora::format {

// The number a text begins with: leading blanks skipped, then an optional sign,
// digits and at most one point. "12abc" is 12, " 3.5 x" is 3.5, "1,250.00" is 1,
// "abc" and "" are 0.
double val(const QString& text);

// A number in its shortest form: up to 15 significant digits, no trailing zeros,
// no exponent between 1E-05 and 1E+15 (4.5, 12, 11.5, 0.25, 1E+15).
QString cstr(double value);
// The same with one leading blank standing for the sign of a value that is not
// negative: " 12", "-4.5", and error numbers as they are shown, " 3024".
QString str(double value);

// The whole number a text's leading digits make, leading blanks skipped: access codes and
// levels read so. "4 " is 4, " 3x" is 3, "A" and "" are 0.
qlonglong leadingDigits(const QString& text);

}  // namespace tillora::format
