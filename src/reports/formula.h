#pragma once

#include <QString>

#include "reports/report.h"

namespace tillora::reports {

// A selection formula (rules/formula.h) turned into the conditions a report's query takes
// bound: every value becomes a parameter, never text of the query. It takes what the screens
// build:
//   {t.f} in Date(y, m, d) to Date (y, m, d)    the days from the first to the last, both in
//   {t.f} = Date (y, m, d)                       that day, whatever the time stored with it
//   {t.f} = 'text'   {t.f} = 12   {t.f} <= 0     comparisons (= <> < <= > >=); texts compare
//                                                without letter case, as the lists show them
// joined with "and", blanks free between the parts. A field belongs to a table the report
// reads. A formula it cannot read, a day that does not exist, or a field of another table is a
// DbError (kPunctuation) naming what is wrong: the report then prints nothing.
Selection selectionOf(const Definition& definition, const QString& formula);

}  // namespace tillora::reports
