#pragma once

#include <QString>

#include "common/db/locations.h"

namespace tillora::app {

// The screens' way to the databases: the locations of db/locations.h with the notices of a
// local database that is missing or damaged. A missing one shows its notice and gives "";
// a damaged one starts the maintenance tool and ends the program; any other error ends it.
// Code without widgets uses db::sharedLocation, db::openShared and db::openLocal, which throw.

// The path of the shared database without extension (db::sharedPath), with the notices.
QString glopath();

// The path and the shared folder (lock files, report files), read at once, with the notices;
// both empty after the notice of a missing local database.
db::SharedLocation sharedlocation();

// The shared and the local database, opened as glopath finds them, with its notices.
db::Database sharedDatabase();
db::Database localDatabase();

}  // namespace tillora::app
