#pragma once

#include <QString>

#include "common/db/database.h"

namespace tillora::tables {

// Where the move of a bill to another table ended.
enum class MoveResult {
    Moved,        // the bill is under the target's id, held by this workstation
    TargetHeld,   // another workstation holds the target: nothing changed
    TargetInUse,  // the target has a bill of its own (or is the source): nothing changed
    BadId,        // the target's id cannot name a lock file, or the shared folder is not there
    FileError,    // the target's lock file could not be read or made
};

struct MoveOutcome {
    MoveResult result;
    QString holder;  // TargetHeld: the workstation named in the target's lock file
    QString error;   // FileError: the file and what failed
};

// Moves the bill of table `from` to table `to` for workstation `me`, the lock with it: the
// target is held first (it may be held already by `me`), then the bill moves in one unit of
// work, then the source is released, so at no moment is the bill held by nobody. A target
// this move took and then could not use is let go again. Throws db::DbError for a failure of
// the database, with nothing moved.
MoveOutcome movebill(db::Database shared, const QString& sharedFolder, const QString& from,
                     const QString& to, const QString& me);

}  // namespace tillora::tables
