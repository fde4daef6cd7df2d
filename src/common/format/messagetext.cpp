/*
 * Composes message texts whose lines are parted by a carriage return alone.
 */
#include "common/format/messagetext.h"

namespace tillora::format {

QString lines(std::initializer_list<QString> parts) {
    QString out;
    // A flag, not a test for empty text, so that an empty first part still gets its own line.
    bool first = true;
    for (const QString& p : parts) {
        if (!first) out += QLatin1Char('\r');
        out += p;
        first = false;
    }
    return out;
}

QString unableToCompleteText(const QString& description) {
    return QStringLiteral(
               "Tillora was unable to complete the task due to the following reason:\r") +
           description;
}

}  // namespace tillora::format
