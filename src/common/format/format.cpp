#include "common/format/format.h"

#include <algorithm>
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

QString format(double value, const QString& pattern) {
    if (pattern.isEmpty()) return cstr(value);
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
