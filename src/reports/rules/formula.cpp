/*
 * Makes the pieces of a selection formula, a day range, one day or a quoted text, from the
 * arguments alone.
 */
#include "reports/rules/formula.h"

namespace tillora::reports {

QString periodformula(const QString& field, const QDate& start, const QDate& finish) {
    // Month and day take two digits here: 5 March 2024 gives "2024, 03, 05".
    const QString form = QStringLiteral("yyyy, MM, dd");
    return field + QStringLiteral(" in Date(") + start.toString(form) +
           QStringLiteral(") to Date (") + finish.toString(form) + QStringLiteral(")");
}

QString dayexpression(const QDate& day) {
    return QStringLiteral("Date ( %1, %2, %3)").arg(day.year()).arg(day.month()).arg(day.day());
}

QString quotedtext(const QString& text) {
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

}  // namespace tillora::reports
