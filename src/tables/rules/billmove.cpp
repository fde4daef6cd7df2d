#include "tables/rules/billmove.h"

#include "bill/openbill.h"
#include "tables/rules/tablelock.h"

namespace tillora::tables {

MoveOutcome movebill(db::Database shared, const QString& sharedFolder, const QString& from,
                     const QString& to, const QString& me) {
    bill::OpenBill moving(from);
    // An empty target (the take-out list) or the source itself takes no bill: no lock either.
    if (to.trimmed().isEmpty() || to.trimmed().toCaseFolded() == moving.tableId().toCaseFolded())
        return {MoveResult::TargetInUse, QString(), QString()};

    const LockCheck target = openingCheck(sharedFolder, to, me);
    switch (target.result) {
        case LockResult::Taken:
        case LockResult::AlreadyMine:
            break;
        case LockResult::HeldElsewhere:
            return {MoveResult::TargetHeld, target.holder, QString()};
        case LockResult::BadId:
            return {MoveResult::BadId, QString(), QString()};
        case LockResult::FileError:
            return {MoveResult::FileError, QString(), target.error};
    }
    bill::OpenBill::Move moved = bill::OpenBill::Move::TargetInUse;
    try {
        moved = moving.moveTo(shared, to);
    } catch (const db::DbError&) {
        if (target.result == LockResult::Taken) releaseLockFile(sharedFolder, to, me);
        throw;
    }
    if (moved == bill::OpenBill::Move::TargetInUse) {
        if (target.result == LockResult::Taken) releaseLockFile(sharedFolder, to, me);
        return {MoveResult::TargetInUse, QString(), QString()};
    }
    // The source has no header left to mark as in use by nobody: its file is all to release.
    releaseLockFile(sharedFolder, from, me);
    return {MoveResult::Moved, QString(), QString()};
}

}  // namespace tillora::tables
