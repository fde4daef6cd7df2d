#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace tillora::endofshift {

// A date as the time sheet, the Z-read times and the screens hold it: the workstation's short
// date form, or the stored form "YYYY-MM-DD HH:MM:SS"; none when it is neither.
std::optional<QDate> storeddate(const QString& text);

}  // namespace tillora::endofshift
