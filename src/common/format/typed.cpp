/*
 * Reads typed text strictly: a stray character refuses the whole text where val would stop and
 * keep what it had. plainNumber splits the trimmed text into a sign and strings of digits, and
 * both idNumber and readNumber decide from that split, the first on the digits themselves, the
 * second on a double held against a range. The refusal for a number is written from such a range
 * too, so passing the same one keeps the message true to the test.
 */
#include "common/format/typed.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "common/format/format.h"
#include "common/format/number.h"

namespace tillora::format {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// More whole digits than any range of the program reaches: the value is beyond it.
constexpr qsizetype kMostWholeDigits = 300;

// The most digits an id has: 18 of them always fit a 64-bit integer.
constexpr qsizetype kMostIdDigits = 18;

}  // namespace

// Relies on plainNumber having removed the leading zeros: any digit left in whole means the number
// is not zero.
bool PlainNumber::isZero() const {
    if (!whole.isEmpty()) return false;
    for (QChar c : fraction)
        if (c != QLatin1Char('0')) return false;
    return true;
}

double PlainNumber::value() const {
    // An infinity lies outside every finite limit, so readNumber answers too large or too small
    // without converting the digits.
    if (whole.size() > kMostWholeDigits)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    // The added zeros put a digit on both sides of the point: an empty whole with fraction 5 is
    // read as 0.50.
    const std::string text =
        (QStringLiteral("0") + whole + QLatin1Char('.') + fraction + QLatin1Char('0'))
            .toStdString();
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    if (v == 0) return 0;  // never -0
    return negative ? -v : v;
}

bool isBlank(const QString& text) {
    return trimBlanks(text).isEmpty();
}

std::optional<PlainNumber> plainNumber(const QString& text) {
    const QString t = trimBlanks(text);
    qsizetype i = 0;
    PlainNumber n;
    if (i < t.size() && t[i] == QLatin1Char('-')) {
        n.negative = true;
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    n.whole = t.mid(wholeStart, i - wholeStart);
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        n.point = true;
        const qsizetype fractionStart = ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
        n.fraction = t.mid(fractionStart, i - fractionStart);
    }
    // All of the trimmed text must be used and hold a digit: "12a", "+5", "1,250" and "-." are
    // refused, while "5." and ".5" pass.
    if (i != t.size() || (n.whole.isEmpty() && n.fraction.isEmpty())) return std::nullopt;
    qsizetype zeros = 0;
    while (zeros < n.whole.size() && n.whole[zeros] == QLatin1Char('0')) ++zeros;
    // "007" leaves "7" and "0" leaves nothing, so the length of whole tells the size of the number
    // and typed zeros do not count towards a limit.
    n.whole.remove(0, zeros);
    return n;
}

bool holdsDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), isDigit);
}

std::optional<qlonglong> idNumber(const QString& text) {
    const std::optional<PlainNumber> n = plainNumber(text);
    // The length is tested before the conversion, which therefore cannot overflow. "5." is refused
    // for its point and "-0" for its sign.
    if (!n || n->negative || n->point || n->whole.size() > kMostIdDigits) return std::nullopt;
    return n->whole.isEmpty() ? 0 : n->whole.toLongLong();
}

TypedNumber readNumber(const QString& text, const NumberRange& range) {
    using Kind = TypedNumber::Kind;
    if (isBlank(text)) return {};
    const std::optional<PlainNumber> n = plainNumber(text);
    if (!n) return {Kind::NotANumber, 0};
    const double value = n->value();
    // With aboveLeast the lower limit itself is refused: for a least of 0, a typed 0 is too small.
    // The limits come before the test for a point, so 2.5 in a whole range up to 2 is too large,
    // not NotANumber.
    if (value < range.least || (range.aboveLeast && value == range.least))
        return {Kind::TooSmall, value};
    if (value > range.most) return {Kind::TooLarge, value};
    // Within the range, a box of whole numbers takes no point: 2.5 guests are no guests.
    if (range.whole && n->point) return {Kind::NotANumber, 0};
    return {Kind::Number, value};
}

QString numberRefusal(const QString& box, const NumberRange& range) {
    const QString kind =
        range.whole ? QStringLiteral("a whole number") : QStringLiteral("a number");
    const QString span = range.aboveLeast ? QStringLiteral(" above ") + cstr(range.least) +
                                                QStringLiteral(" and at most ") + cstr(range.most)
                                          : QStringLiteral(" from ") + cstr(range.least) +
                                                QStringLiteral(" to ") + cstr(range.most);
    return QStringLiteral("The ") + box + QStringLiteral(" must be ") + kind + span +
           QStringLiteral(", please try again");
}

bool holdsControlCharacters(const QString& text) {
    for (QChar c : text) {
        // Unicode gives the line and paragraph separators categories of their own, outside the
        // control characters that hold tab and carriage return, so they are tested by name.
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

TypedName readName(const QString& text) {
    TypedName name;
    // Only blanks are trimmed, so a tab at either end is still there for the test below. The
    // trimmed text is returned even when it is refused.
    name.text = trimBlanks(text);
    if (holdsControlCharacters(name.text))
        name.kind = TypedName::Kind::ControlCharacters;
    else if (!name.text.isEmpty())
        name.kind = TypedName::Kind::Name;
    return name;
}

QString controlCharactersRefusal(const QString& box) {
    return QStringLiteral("The ") + box +
           QStringLiteral(
               " must not hold a tab, a line break or another control character, "
               "please try again");
}

}  // namespace tillora::format
