#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QVariant>

// The workstation's locale as the system reads it: the locale id, the currency
// symbol and the short date, long date and time formats, the formats written in
// the workstation's pattern letters (see datepattern.h).
namespace tillora::locale {

inline constexpr int kUnitedStates = 1033;
inline constexpr int kAustralia = 3081;
inline constexpr int kUnitedKingdom = 2057;

struct Settings {
    int lcid = kUnitedStates;
    QString currencySymbol = QStringLiteral("$");
    QString shortDateFormat = QStringLiteral("M/d/yyyy");
    QString longDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
    QString timeFormat = QStringLiteral("h:mm:ss tt");
    // Day and month names and the AM/PM texts.
    QLocale names = QLocale(QLocale::English, QLocale::UnitedStates);
};
// A default Settings is a United States workstation.

// The settings in force: those set by a test, else the system locale's.
const Settings& current();
void set(const Settings& settings);
void reset();

// What a workstation with this locale reports. The locale id comes from a table
// of the usual locales; one not in it reports 0, so that no caller mistakes it
// for a country whose rules it applies (1033 US defaults, 3081 Australian texts).
Settings fromQLocale(const QLocale& locale);
int lcidOf(const QLocale& locale);

inline int lcid() {
    return current().lcid;
}
inline QString currencySymbol() {
    return current().currencySymbol;
}
inline QString shortDateFormat() {
    return current().shortDateFormat;
}
inline QString longDateFormat() {
    return current().longDateFormat;
}
inline QString timeFormat() {
    return current().timeFormat;
}

// A date, a time, a moment in the workstation's formats.
QString shortDate(const QDate& date);
QString longDate(const QDate& date);
QString timeText(const QTime& time);
// The short date, a blank, the time: how the workstation writes a moment.
QString dateTimeText(const QDateTime& moment);
// A date in a pattern of the workstation's letters ("d MMM yyyy"), with its month names.
QString dateText(const QDate& date, const QString& pattern);

// The database's named formats, as the lists bound to a query show a value: 'medium date'
// ("05-Dec-26") and 'currency' (the currency symbol, thousands separated, two decimals, a
// minus sign first: "$1,234.50", "-$5.00").
QString mediumDate(const QDate& date);
QString currency(double amount);

// A stored date or time (db::storedDateTime) as the workstation shows it: a time alone (on the
// base day) in the time form, a date alone in the short date form, a moment as both. Text that
// is no stored moment shows as it stands; no value shows nothing.
QString storedText(const QVariant& value);

}  // namespace tillora::locale
