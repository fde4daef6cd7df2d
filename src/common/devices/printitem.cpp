/*
 * Turns numbers into print text and builds the number and tab items of a print list.
 * numberItemText puts blanks around the result of generalNumber, which places the point by hand so
 * that no finite value shows an exponent.
 */
#include "common/devices/printitem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tillora::devices {

PrintItem PrintItem::numberItem(double value) {
    PrintItem item{QString()};
    item.kind = Kind::Number;
    item.number = value;
    return item;
}

PrintItem PrintItem::tabItem(int column) {
    PrintItem item{QString()};
    item.kind = Kind::Tab;
    item.column = column;
    return item;
}

QString generalNumber(double value) {
    // Infinity and NaN are written without the 'e' that the code below cuts at.
    if (!std::isfinite(value)) return QString::number(value);
    if (value == 0) return QStringLiteral("0");
    // Fifteen significant digits, as the general form always had, so that a sum such as
    // 0.1 + 0.2 prints as 0.3; then written out in full without an exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const std::string s(buf);
    const std::size_t e = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    const int exponent = std::atoi(s.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    // 1250 gives digits "125" and exponent 3, so intLen is 4 and one zero is padded; 12.5 has
    // exponent 1 and gets its point after two digits.
    if (exponent >= 0) {
        const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "." + digits.substr(intLen);
        }
    } else {
        // 0.05 has exponent -2, so one zero goes between the point and the 5.
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (value < 0) out.insert(out.begin(), '-');
    return QString::fromStdString(out);
}

QString numberItemText(double value) {
    const QString body = generalNumber(value);
    return (body.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ")) + body +
           QLatin1Char(' ');
}

}  // namespace tillora::devices
