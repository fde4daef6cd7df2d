#pragma once

#include <QString>

#include "common/db/database.h"

namespace tillora::tables {

// Releases every table this workstation holds in the shared folder, before the program ends
// where it stands: each lock file that names `me` goes, and its open bill's in-use fields are
// reset, so that no table stays refused to the other workstations. Files of other workstations
// stay. Reports nothing, whatever fails: the program is ending.
void releaseStationLocks(db::Database shared, const QString& sharedFolder, const QString& me);

}  // namespace tillora::tables
