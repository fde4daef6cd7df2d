#pragma once

#include <QString>

#include "common/db/locations.h"

namespace tillora::startup {

inline constexpr const char* kLocalDatabase = db::kLocalDatabase;
inline constexpr const char* kPracticeDatabase = db::kPracticeDatabase;

// The path of the shared database without extension (db::sharedPath), with the notices of a
// local database that is missing or damaged: a missing one shows its notice and gives "";
// a damaged one starts the maintenance tool and ends the program; any other error ends it.
QString glopath();

// The shared folder of the last glopath call (lock files, report files).
QString glopathsimple();

// The shared and the local database, opened as glopath finds them, with its notices.
db::Database sharedDatabase();
db::Database localDatabase();

}  // namespace tillora::startup
