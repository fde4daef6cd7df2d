/*
 * Builds a LIKE prefix pattern by putting the escape character before each special one: 5%_
 * becomes 5\%\_%.
 */
#include "common/db/likepattern.h"

namespace tillora::db {

QString beginsWith(const QString& typed) {
    QString pattern;
    pattern.reserve(typed.size() + 1);
    for (const QChar c : typed) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char(kLikeEscape))
            pattern += QLatin1Char(kLikeEscape);
        pattern += c;
    }
    return pattern + QLatin1Char('%');
}

}  // namespace tillora::db
