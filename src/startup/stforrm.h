#pragma once

#include <QString>

namespace tillora::startup {

// The local database, always at this stored path, and the practice database that
// `datalocation` may name instead of a folder.
inline constexpr const char* kLocalDatabase = "c:\\tillora\\kel";
inline constexpr const char* kPracticeDatabase = "c:\\tillora\\trainingkel";

// The path of the shared database without extension, read from the local `setup` row at
// every call; sets glopathsimple. A missing local database shows its notice and gives "";
// a damaged one starts the maintenance tool and ends the program; any other error ends it.
QString glopath();

// The shared folder of the last glopath call (lock files, report files).
QString glopathsimple();

}  // namespace tillora::startup
