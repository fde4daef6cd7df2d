#pragma once

#include <QString>

#include "common/db/database.h"

namespace tillora::db {

// The local database, always at this stored path, and the practice database that
// `datalocation` may name instead of a folder.
inline constexpr const char* kLocalDatabase = "c:\\tillora\\kel";
inline constexpr const char* kPracticeDatabase = "c:\\tillora\\trainingkel";

// Where the shared database is: its stored path without extension, and the shared folder
// (lock files, report files) that path lies in.
struct SharedLocation {
    QString path;
    QString folder;
};

// The shared location, read from the local `setup` row at every call. Shows nothing: a missing
// local database is DbError 3024, a damaged one 3343, any other failure its own number.
SharedLocation sharedLocation();

// The path of sharedLocation.
QString sharedPath();

// The local and the shared database, opened; they throw as sharedPath does.
Database openLocal();
Database openShared();

}  // namespace tillora::db
