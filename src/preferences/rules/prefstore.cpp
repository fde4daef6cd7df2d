#include "preferences/rules/prefstore.h"

#include <QJsonArray>
#include <QUuid>

#include "common/db/securityrow.h"
#include "common/db/unitofwork.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/registry/registry.h"

namespace tillora::preferences {

namespace {

// This workstation's part of a save, as its unit of work carries it: each record's values in
// their order, each bound as it was given.
const QString kStationPreferences = QStringLiteral("preferences");

QJsonArray carry(const Values& values) {
    QJsonArray list;
    for (const auto& [field, value] : values) list.append(QJsonArray{field, db::carried(value)});
    return list;
}

Values uncarry(const QJsonValue& list) {
    Values values;
    for (const auto& pair : list.toArray())
        values << std::pair{pair.toArray().at(0).toString(), db::uncarried(pair.toArray().at(1))};
    return values;
}

void storestation(db::Database& local, const QJsonObject& v) {
    writeFirstRow(local, QStringLiteral("setup"), uncarry(v.value(QStringLiteral("setup"))),
                  Missing::Skip);
    db::addshippedsecurityrow(local);
    writeFirstRow(local, QStringLiteral("security"), uncarry(v.value(QStringLiteral("security"))),
                  Missing::Skip);
}

const bool kRegistered = [] {
    db::registerLocalChange(kStationPreferences, storestation);
    return true;
}();

}  // namespace

void storepreferences(db::Database shared, db::Database local, const PreferenceValues& values) {
    (void)kRegistered;
    // One recorded event: a stop between the two commits leaves this workstation's part to the
    // next start, and a local database that refuses it leaves both as they were. On the host
    // both parts are one transaction.
    db::UnitOfWork unit(
        shared, local,
        {QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("preferences"),
         registry::readComputerName(), QString(), QString()});
    unit.localFirst();
    writeFirstRow(shared, QStringLiteral("intranet"), values.intranet, Missing::Add);
    writeFirstRow(shared, QStringLiteral("setup"), values.shared, Missing::Add);
    unit.changeLocal(kStationPreferences, {{QStringLiteral("setup"), carry(values.local)},
                                           {QStringLiteral("security"), carry(values.security)}});
    unit.commit();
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
