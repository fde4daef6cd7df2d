#include "preferences/rules/prefstore.h"

#include "common/db/securityrow.h"
#include "common/db/transaction.h"
#include "common/format/number.h"
#include "common/format/typed.h"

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
    const format::TypedNumber typed =
        format::readNumber(text, {.least = rule.lowest, .most = rule.highest, .whole = rule.whole});
    TypedNumber result;
    result.value = typed.value;
    const bool fits = typed.isNumber() || (typed.kind == format::TypedNumber::Kind::Empty &&
                                           rule.lowest <= 0 && rule.highest >= 0);
    if (!fits)
        result.refusal = rule.field + QLatin1Char('\r') +
                         (rule.whole ? QStringLiteral("Please enter a whole number from %1 to %2")
                                     : QStringLiteral("Please enter a number from %1 to %2"))
                             .arg(format::cstr(rule.lowest), format::cstr(rule.highest));
    return result;
}

}  // namespace tillora::preferences
