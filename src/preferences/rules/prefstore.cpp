#include "preferences/rules/prefstore.h"

#include <QRegularExpression>
#include <cmath>

#include "common/db/securityrow.h"
#include "common/db/transaction.h"
#include "common/format/number.h"

namespace tillora::preferences {

void storepreferences(db::Database shared, db::Database local, const PreferenceValues& values) {
    // On the host both are one file: the second unit is a savepoint inside the first.
    db::Transaction sharedUnit(shared);
    db::Transaction localUnit(local);
    writeFirstRow(shared, QStringLiteral("intranet"), values.intranet, Missing::Add);
    writeFirstRow(shared, QStringLiteral("setup"), values.shared, Missing::Add);
    writeFirstRow(local, QStringLiteral("setup"), values.local, Missing::Skip);
    db::addshippedsecurityrow(local);
    writeFirstRow(local, QStringLiteral("security"), values.security, Missing::Skip);
    localUnit.commit();
    sharedUnit.commit();
}

TypedNumber typednumber(const QString& text, const NumberRule& rule) {
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString typed = text.trimmed();
    TypedNumber result;
    bool fits = typed.isEmpty() || number.match(typed).hasMatch();
    if (fits) {
        result.value = typed.isEmpty() ? 0 : format::val(typed);
        fits = result.value >= rule.lowest && result.value <= rule.highest &&
               (!rule.whole || result.value == std::floor(result.value));
    }
    if (!fits)
        result.refusal = rule.field + QLatin1Char('\r') +
                         (rule.whole ? QStringLiteral("Please enter a whole number from %1 to %2")
                                     : QStringLiteral("Please enter a number from %1 to %2"))
                             .arg(format::cstr(rule.lowest), format::cstr(rule.highest));
    return result;
}

}  // namespace tillora::preferences
