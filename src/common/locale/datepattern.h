#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Date and time patterns in the workstation's letters:
//   d dd ddd dddd   day, day with a leading zero, short and full weekday name
//   M MM MMM MMMM   month, with a leading zero, short and full month name
//   y yy yyyy       year in the century, two digits, the full year
//   h hh H HH       hour of 12 / of 24, with a leading zero when doubled
//   m mm s ss       minutes, seconds
//   t tt            first letter of / whole AM or PM text
//   g gg            era, left out
// Text between single quotes is written as it stands ('' is one quote); any
// other character is written as it stands.
namespace tillora::locale {

// The names and AM/PM texts come from `names`.
QString formatPattern(const QDateTime& moment, const QString& pattern, const QLocale& names);
// The same for a date and a time given apart, as a moment's date() and time() give them.
QString formatPattern(QDate date, QTime time, const QString& pattern, const QLocale& names);

// A Qt date or time format in the workstation's letters: AP/ap become tt, a
// 24-hour h without AP becomes H, and the time zone and milliseconds, which the
// workstation formats do not have, are left out.
QString fromQtPattern(const QString& qtPattern);

}  // namespace tillora::locale
