#pragma once

#include <QString>
#include <initializer_list>

// The texts of messages, composed where they are decided and shown by the screens.
namespace tillora::format {

// Joins lines with the carriage return that separates the lines of a box.
QString lines(std::initializer_list<QString> parts);

// The text of a task that failed where no message of its own is set: the system's advice and
// the error's description.
QString unableToCompleteText(const QString& description);

}  // namespace tillora::format
