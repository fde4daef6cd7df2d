#pragma once

#include <QDate>
#include <QString>

// The selection formulas the screens hand to the report runner, in the report engine's
// language: `{table.field}` references, day ranges, equalities, joined with "and". A text
// value has its single quotes doubled, so that no value can change the formula.
namespace tillora::reports {

// "{t.f} in Date(2024, 12, 05) to Date (2024, 12, 09)": both days included.
QString periodformula(const QString& field, const QDate& start, const QDate& finish);

// A day as the drawer log writes it: "Date ( 2024, 1, 12)", each number without leading
// zeros after a blank.
QString dayexpression(const QDate& day);

// A text between single quotes, each quote inside doubled: 'O''Brien'.
QString quotedtext(const QString& text);

}  // namespace tillora::reports
