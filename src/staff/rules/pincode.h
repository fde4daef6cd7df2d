#pragma once

#include <QString>
#include <optional>

#include "common/db/recordset.h"

namespace tillora::staff {

// A pincode longer than any number the staff list can hold belongs to nobody.
inline constexpr int kLongestPincode = 15;

// A pincode as a member keys it: a whole number made of digits, blanks around it allowed
// (`trimmed` has them taken off); anything else never reaches the database.
bool isPincode(const QString& trimmed);

// The number a typed pincode is: digits only, blanks (and no other spaces) around them allowed,
// at most kLongestPincode of them; none for any other text.
std::optional<qlonglong> pincodeOf(const QString& typed);

// The member (a stafflist row, the first in table order) whose pincode the typed text is;
// none for a text that is no pincode or that is longer than any pincode. The pincode is given
// to the lookup as a value. Throws db::DbError.
std::optional<db::Recordset> memberByPincode(const db::Database& shared, const QString& typed);

}  // namespace tillora::staff
