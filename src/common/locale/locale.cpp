/*
 * Holds the locale settings in force and writes dates, times and money through them. The
 * formatting functions get their formats, names and symbol from current(), which gives the
 * settings passed to set() until reset() drops them, and otherwise a set built once from the
 * system's locale. Dates and times then go through formatPattern, and amounts through
 * format::format. storedText picks among these forms by looking at the stored value.
 */
#include "common/locale/locale.h"

#include <optional>

#include "common/format/format.h"
#include "common/locale/datepattern.h"

namespace tillora::locale {

namespace {
std::optional<Settings>& testSettings() {
    static std::optional<Settings> settings;
    return settings;
}

struct KnownLocale {
    QLocale::Language language;
    QLocale::Territory territory;
    int lcid;
};

constexpr KnownLocale kKnown[] = {
    {QLocale::English, QLocale::UnitedStates, 1033},
    {QLocale::English, QLocale::UnitedKingdom, 2057},
    {QLocale::English, QLocale::Australia, 3081},
    {QLocale::English, QLocale::Canada, 4105},
    {QLocale::English, QLocale::NewZealand, 5129},
    {QLocale::English, QLocale::Ireland, 6153},
    {QLocale::English, QLocale::SouthAfrica, 7177},
    {QLocale::English, QLocale::India, 16393},
    {QLocale::English, QLocale::Singapore, 18441},
    {QLocale::French, QLocale::France, 1036},
    {QLocale::French, QLocale::Canada, 3084},
    {QLocale::German, QLocale::Germany, 1031},
    {QLocale::Italian, QLocale::Italy, 1040},
    {QLocale::Spanish, QLocale::Spain, 3082},
    {QLocale::Spanish, QLocale::Mexico, 2058},
    {QLocale::Dutch, QLocale::Netherlands, 1043},
    {QLocale::Portuguese, QLocale::Brazil, 1046},
    {QLocale::Portuguese, QLocale::Portugal, 2070},
    {QLocale::Greek, QLocale::Greece, 1032},
};

// The workstation's time format shows the seconds: Qt's long form does, less its
// time zone.
QString timePattern(const QLocale& locale) {
    return fromQtPattern(locale.timeFormat(QLocale::LongFormat));
}
}  // namespace

int lcidOf(const QLocale& locale) {
    // Language and territory must both match, since Canada stands in the table twice: English
    // gives 4105 and French 3084.
    for (const KnownLocale& known : kKnown)
        if (known.language == locale.language() && known.territory == locale.territory())
            return known.lcid;
    return 0;
}

Settings fromQLocale(const QLocale& locale) {
    Settings s;
    s.lcid = lcidOf(locale);
    s.currencySymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    s.shortDateFormat = fromQtPattern(locale.dateFormat(QLocale::ShortFormat));
    s.longDateFormat = fromQtPattern(locale.dateFormat(QLocale::LongFormat));
    s.timeFormat = timePattern(locale);
    s.names = locale;
    return s;
}

const Settings& current() {
    // Tested on every call, so set() and reset() take effect at once. The reference returned here
    // points at the held settings and must not be used after reset().
    if (testSettings()) return *testSettings();
    // The system's locale is read on the first call that gets this far and kept until the program
    // ends.
    static const Settings system = fromQLocale(QLocale::system());
    return system;
}

void set(const Settings& settings) {
    testSettings() = settings;
}

void reset() {
    testSettings().reset();
}

// A date is written at midnight: its pattern reads the date's fields alone.
QString shortDate(const QDate& date) {
    return formatPattern(date, QTime(0, 0), current().shortDateFormat, current().names);
}

QString longDate(const QDate& date) {
    return formatPattern(date, QTime(0, 0), current().longDateFormat, current().names);
}

// Formatting only reads the fields back, so a zone without daylight saving keeps
// every time as given.
QString timeText(const QTime& time) {
    return formatPattern(QDateTime(QDate(2000, 1, 1), time, Qt::UTC), current().timeFormat,
                         current().names);
}

QString dateText(const QDate& date, const QString& pattern) {
    return formatPattern(date, QTime(0, 0), pattern, current().names);
}

QString mediumDate(const QDate& date) {
    return dateText(date, QStringLiteral("dd-MMM-yy"));
}

QString currency(double amount) {
    // The symbol becomes the front of the number pattern, so $ gives $#,##0.00.
    return format::format(amount, current().currencySymbol + QStringLiteral("#,##0.00"));
}

QString dateTimeText(const QDateTime& moment) {
    return shortDate(moment.date()) + QLatin1Char(' ') + timeText(moment.time());
}

QString storedText(const QVariant& value) {
    if (value.isNull()) return QString();
    QString text = value.toString();
    // The text must fit this form in full; a date without a time, such as 2026-12-05, is returned
    // as it stands.
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid()) return text;
    // The base day is tested before midnight: 1899-12-30 00:00:00 is the time midnight, and the
    // other order would show it as a date.
    if (moment.date() == QDate(1899, 12, 30)) return timeText(moment.time());
    if (moment.time() == QTime(0, 0)) return shortDate(moment.date());
    return dateTimeText(moment);
}

}  // namespace tillora::locale
