#pragma once

#include <QDate>
#include <QString>

namespace tillora::format {

struct Decimal;

// A number shown through a pattern such as "###0.00" or "$###,###,##0.00":
//   0  a digit, a zero when there is none
//   #  a digit when there is one
//   .  the decimal point (always written when the pattern has it)
//   ,  in the whole part: thousands separated by ","
// Any other character is written as it stands; a negative amount starts with
// "-", before the pattern's own text ("-$1.50"). The value is rounded to the
// pattern's decimals, halves away from zero, on its decimal value: 1.005 shows
// as "1.01" and 2.675 as "2.68". An amount that rounds to zero shows no sign.
// Whole digits beyond the pattern's places are all written. An empty pattern
// gives the shortest form (cstr).
QString format(double value, const QString& pattern);
QString format(const Decimal& value, const QString& pattern);

// The text without the blanks at both ends, as the system trims: only blanks, so tabs, line
// breaks and other codes stay (a drawer kick string may begin with any code).
QString trimBlanks(const QString& text);

// A date as the system shows it, "d mmm yyyy": "5 Mar 2024" (English month
// abbreviations). An invalid date gives "".
QString date(const QDate& day);

}  // namespace tillora::format
