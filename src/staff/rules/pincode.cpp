#include "staff/rules/pincode.h"

#include <QRegularExpression>

#include "common/format/format.h"

namespace tillora::staff {

bool isPincode(const QString& trimmed) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(trimmed).hasMatch();
}

std::optional<qlonglong> pincodeOf(const QString& typed) {
    // Blanks around it alone, as around every number typed: a tab or a line break is no digit.
    const QString pincode = format::trimBlanks(typed);
    if (!isPincode(pincode) || pincode.size() > kLongestPincode) return std::nullopt;
    return pincode.toLongLong();
}

std::optional<db::Recordset> memberByPincode(const db::Database& shared, const QString& typed) {
    const std::optional<qlonglong> pincode = pincodeOf(typed);
    if (!pincode) return std::nullopt;
    db::Recordset member = db::Recordset::where(shared, QStringLiteral("stafflist"),
                                                QStringLiteral("pincode = ?"), {*pincode});
    if (member.isEmpty()) return std::nullopt;
    return member;
}

}  // namespace tillora::staff
