/*
 * Turns text into a date by trying the stored moment, the bare stored day and the workstation's
 * short form in that order; the first that parses wins, and a time of day is discarded.
 */
#include "endofshift/rules/storeddate.h"

#include <QDateTime>

#include "common/locale/locale.h"

namespace tillora::endofshift {

std::optional<QDate> storeddate(const QString& text) {
    const QString t = text.trimmed();
    for (const QString& form : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd"),
                                locale::shortDateFormat()}) {
        const QDateTime moment = QDateTime::fromString(t, form);
        if (moment.isValid()) return moment.date();
        const QDate day = QDate::fromString(t, form);
        if (day.isValid()) return day;
    }
    return std::nullopt;
}

}  // namespace tillora::endofshift
