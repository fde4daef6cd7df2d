#pragma once

#include <QString>
#include <vector>

#include "common/db/database.h"

namespace tillora::tables {

// A table a workstation let go: its id as its bill spells it (else as the table names spell
// it, else as its lock file is named), and that bill's number (empty without one).
struct Released {
    QString table;
    QString billno;
};

// Releases every table this workstation holds in the shared folder: before the program ends
// where it stands, and at its next start for the tables a stop left held. Each lock file that
// names `me` goes, and its open bill's in-use fields are reset, so that no table stays refused
// to the other workstations; the bill and its lines stay as they are. Files of other
// workstations stay. Returns the tables let go, in the order of their files' names; reports
// nothing, whatever fails (a table whose lock file would not go is not among them).
std::vector<Released> releaseStationLocks(db::Database shared, const QString& sharedFolder,
                                          const QString& me);

}  // namespace tillora::tables
