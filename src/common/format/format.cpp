#include "common/format/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/format/decimal.h"
#include "common/format/number.h"

namespace tillora::format {

namespace {
bool isPlaceholder(QChar c) {
    return c == QLatin1Char('#') || c == QLatin1Char('0');
}

// The whole part, filled from the right: each placeholder takes one digit, the
// leftmost takes all that are left over.
QString wholePart(QStringView pattern, std::string digits) {
    const bool grouping = pattern.contains(QLatin1Char(','));
    int places = 0;
    int zeroPlaces = 0;  // places from the leftmost "0" on, always filled
    for (QChar c : pattern) {
        if (!isPlaceholder(c)) continue;
        ++places;
        if (c == QLatin1Char('0') && zeroPlaces == 0)
            zeroPlaces = 1;
        else if (zeroPlaces > 0)
            ++zeroPlaces;
    }
    if (int(digits.size()) < zeroPlaces) digits.insert(0, zeroPlaces - digits.size(), '0');

    QString reversed;
    reversed.reserve(pattern.size() + qsizetype(digits.size()) * 4 / 3 + 1);
    int written = 0;
    auto next = digits.rbegin();
    auto writeDigit = [&] {
        if (grouping && written > 0 && written % 3 == 0) reversed += QLatin1Char(',');
        reversed += QLatin1Char(*next++);
        ++written;
    };
    if (places == 0)
        while (next != digits.rend()) writeDigit();
    int seen = 0;
    for (auto c = pattern.crbegin(); c != pattern.crend(); ++c) {
        if (*c == QLatin1Char(',')) continue;
        if (!isPlaceholder(*c)) {
            reversed += *c;
            continue;
        }
        if (++seen == places)
            while (next != digits.rend()) writeDigit();
        else if (next != digits.rend())
            writeDigit();
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

// The fraction, filled from the left; trailing zeros are dropped where the
// pattern has "#" after its last "0".
QString fractionPart(QStringView pattern, const std::string& digits) {
    int keep = 0;
    int places = 0;
    for (QChar c : pattern) {
        if (!isPlaceholder(c)) continue;
        ++places;
        if (c == QLatin1Char('0')) keep = places;
    }
    int shown = int(digits.size());
    while (shown > keep && digits[shown - 1] == '0') --shown;
    QString out;
    out.reserve(pattern.size());
    int place = 0;
    for (QChar c : pattern) {
        if (!isPlaceholder(c))
            out += c;
        else if (place++ < shown)
            out += QLatin1Char(digits[place - 1]);
    }
    return out;
}
}  // namespace

QString format(const Decimal& value, const QString& pattern) {
    if (pattern.isEmpty()) return value.toString();
    qsizetype start = -1;
    qsizetype end = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (start < 0 && (isPlaceholder(c) || c == QLatin1Char('.'))) start = i;
        if (start >= 0 && (isPlaceholder(c) || c == QLatin1Char('.') || c == QLatin1Char(',')))
            end = i;
    }
    if (start < 0) return pattern;
    const QStringView numberPattern = QStringView(pattern).mid(start, end - start + 1);
    const qsizetype point = numberPattern.indexOf(QLatin1Char('.'));
    const QStringView wholePattern = point < 0 ? numberPattern : numberPattern.left(point);
    const QStringView fractionPattern = point < 0 ? QStringView() : numberPattern.mid(point + 1);
    const int decimals = int(std::count_if(fractionPattern.begin(), fractionPattern.end(),
                                           [](QChar c) { return isPlaceholder(c); }));

    const Decimal r = value.rounded(decimals);
    QString text;
    text.reserve(pattern.size() + qsizetype(r.digits.size()) * 2 + 2);
    if (r.negative) text += QLatin1Char('-');
    text += QStringView(pattern).left(start);
    text += wholePart(wholePattern, r.integerDigits());
    if (point >= 0) {
        text += QLatin1Char('.');
        text += fractionPart(fractionPattern, r.fractionDigits(decimals));
    }
    text += QStringView(pattern).mid(end + 1);
    return text;
}

namespace {
// A pattern of placeholders with one point at most and nothing else ("###0.00", "0.##"), the
// form of every amount in the lists and reports: read once into the places it fills.
struct Plain {
    int wholeZeros = 0;  // whole places always filled, from the leftmost "0"
    int decimals = 0;    // places after the point
    int keep = 0;        // of them, those always filled, up to the last "0"
    bool point = false;
};

bool plainPattern(const QString& pattern, Plain& plain) {
    if (pattern.size() > 30) return false;
    bool zero = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('.')) {
            if (plain.point) return false;
            plain.point = true;
        } else if (!isPlaceholder(c)) {
            return false;
        } else if (plain.point) {
            ++plain.decimals;
            if (c == QLatin1Char('0')) plain.keep = plain.decimals;
        } else {
            zero = zero || c == QLatin1Char('0');
            if (zero) ++plain.wholeZeros;
        }
    }
    return plain.decimals + plain.wholeZeros > 0 || plain.point;
}

// The value through a plain pattern, as the decimal path writes it: the 15 significant digits
// of the double rounded to the pattern's decimals, halves away from zero, on the stack.
QString formatPlain(double value, const Plain& plain) {
    // The rounded digits, the first at place 10^top, the last at 10^-decimals.
    char digits[48];
    int count = 0;
    int top = 0;
    bool negative = false;
    if (std::abs(value) < 1e15 && value == std::trunc(value) && value != 0) {
        // A whole number below 10^15 is its own 15 digits: nothing to round.
        negative = value < 0;
        const auto units = qint64(std::abs(value));
        count = int(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
        top = count - 1;
    } else if (std::isfinite(value) && value != 0) {
        char text[40];
        *std::to_chars(text, text + sizeof text - 1, value, std::chars_format::scientific, 14).ptr =
            '\0';
        const char* p = text;
        negative = *p == '-';
        if (negative) ++p;
        char mantissa[15];
        int m = 0;
        for (; *p != 'e'; ++p)
            if (*p != '.') mantissa[m++] = *p;
        top = std::atoi(p + 1);
        const int keep = top + 1 + plain.decimals;  // the digits at or above the last place
        if (keep >= m) {
            std::copy(mantissa, mantissa + m, digits);
            count = m;
        } else if (keep >= 0) {
            std::copy(mantissa, mantissa + keep, digits);
            count = keep;
            if (mantissa[keep] >= '5') {
                int i = keep - 1;
                for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
                if (i >= 0) {
                    ++digits[i];
                } else {
                    std::copy_backward(digits, digits + count, digits + count + 1);
                    digits[0] = '1';
                    ++count;
                    ++top;
                }
            }
        }
        if (std::all_of(digits, digits + count, [](char c) { return c == '0'; })) count = 0;
    }
    // The digit at place 10^place, "0" where there is none.
    auto at = [&](int place) {
        const int i = top - place;
        return count > 0 && i >= 0 && i < count ? digits[i] : '0';
    };
    char out[96];
    int n = 0;
    if (negative && count > 0) out[n++] = '-';
    const int whole = count > 0 && top >= 0 ? top + 1 : 0;
    for (int i = whole; i < plain.wholeZeros; ++i) out[n++] = '0';
    if (whole + plain.wholeZeros + plain.decimals + 2 > int(sizeof out)) return QString();
    for (int place = whole - 1; place >= 0; --place) out[n++] = at(place);
    if (plain.point) {
        out[n++] = '.';
        int shown = plain.decimals;
        while (shown > plain.keep && at(-shown) == '0') --shown;
        for (int place = 1; place <= shown; ++place) out[n++] = at(-place);
    }
    return QString::fromLatin1(out, n);
}
}  // namespace

QString format(double value, const QString& pattern) {
    if (pattern.isEmpty()) return cstr(value);
    if (Plain plain; plainPattern(pattern, plain)) {
        QString text = formatPlain(value, plain);
        if (!text.isEmpty()) return text;
    }
    return format(Decimal::fromDouble(value), pattern);
}

QString date(const QDate& day) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!day.isValid()) return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(day.day())
        .arg(QLatin1String(kMonths[day.month() - 1]))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
}

QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

}  // namespace tillora::format
