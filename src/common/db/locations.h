#pragma once

#include <QString>

#include "common/db/database.h"

namespace tillora::db {

// The local database, always at this stored path, and the practice database that
// `datalocation` may name instead of a folder.
inline constexpr const char* kLocalDatabase = "c:\\tillora\\kel";
inline constexpr const char* kPracticeDatabase = "c:\\tillora\\trainingkel";

// The stored path of the shared database without extension, read from the local `setup` row
// at every call, and remembered as the shared folder. Shows nothing: a missing local database
// is DbError 3024, a damaged one 3343, any other failure its own number.
QString sharedPath();

// The shared folder of the last sharedPath call (lock files, report files).
QString sharedFolder();

// The local and the shared database, opened; they throw as sharedPath does.
Database openLocal();
Database openShared();

}  // namespace tillora::db
