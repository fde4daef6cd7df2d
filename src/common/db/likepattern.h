#pragma once

#include <QString>

namespace tillora::db {

// The escape character of the patterns below, for the statement's "LIKE ? ESCAPE '\'".
inline constexpr char kLikeEscape = '\\';

// A LIKE pattern that matches the texts beginning with `typed`: the typed "%", "_" and escape
// characters stand for themselves, and only the "%" added at the end matches any characters.
// An empty `typed` matches every text (never NULL).
QString beginsWith(const QString& typed);

}  // namespace tillora::db
