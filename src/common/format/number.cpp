/*
 * Turns text into numbers and numbers into text. Reading stops at the first character that does
 * not fit and gives 0 when no digit came before it; writing goes through Decimal, and str only
 * adds to what cstr returns.
 */
#include "common/format/number.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "common/format/decimal.h"

namespace tillora::format {

double val(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) { return k < n ? text[k].unicode() : u'\0'; };
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    while (i < n && (at(i) == u' ' || at(i) == u'\t' || at(i) == u'\r' || at(i) == u'\n')) ++i;
    std::string number;
    if (at(i) == u'-' || at(i) == u'+') {
        // Only a minus is copied, as from_chars takes no leading plus.
        if (at(i) == u'-') number += '-';
        ++i;
    }
    bool anyDigit = false;
    for (; isDigit(at(i)); ++i, anyDigit = true) number += char(at(i));
    if (at(i) == u'.') {
        number += '.';
        for (++i; isDigit(at(i)); ++i, anyDigit = true) number += char(at(i));
    }
    if (!anyDigit) return 0;
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value == 0 ? 0 : value;  // never -0
}

QString cstr(double value) {
    const Decimal d = Decimal::fromDouble(value);
    if (d.isZero()) return QStringLiteral("0");
    // 1234.5 is 12345 x 10^-1, so its first digit stands at 10^3 and it is written plainly; 1 x
    // 10^15 has lead 15 and becomes 1E+15.
    const int lead = d.exponent + int(d.digits.size()) - 1;  // power of ten of the first digit
    if (lead > -5 && lead < 15) return d.toString();
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1) text += QLatin1Char('.') + QString::fromStdString(d.digits.substr(1));
    text += lead < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QStringLiteral("%1").arg(std::abs(lead), 2, 10, QLatin1Char('0'));
    return text;
}

QString str(double value) {
    const QString text = cstr(value);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
}

qlonglong leadingDigits(const QString& text) {
    qlonglong value = 0;
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    // Eighteen digits always fit 64 bits, so the sum cannot overflow; digits after them are
    // ignored, not refused.
    for (int digits = 0; i < text.size() && text[i] >= QLatin1Char('0') &&
                         text[i] <= QLatin1Char('9') && digits < 18;
         ++i, ++digits)
        value = value * 10 + text[i].digitValue();
    return value;
}

}  // namespace tillora::format
