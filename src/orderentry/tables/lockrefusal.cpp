/*
 * Turns the result of a table lock check into a yes or no, showing the reason for each listed
 * refusal itself, so a caller only has to stop on false.
 */
#include "orderentry/tables/lockrefusal.h"

#include "common/dialogs/dialogs.h"

namespace tillora::tables {

bool heldHere(const LockCheck& check) {
    switch (check.result) {
        case LockResult::Taken:
        case LockResult::AlreadyMine:
            return true;
        case LockResult::HeldElsewhere:
            dialogs::msgBox(heldMessage(check.holder), dialogs::Icon::Exclamation);
            return false;
        case LockResult::BadId:
            dialogs::msgBox(badIdMessage(), dialogs::Icon::Critical);
            return false;
        case LockResult::FileError:
            dialogs::unableToComplete(check.error);
            return false;
    }
    // A result outside the listed ones counts as refused.
    return false;
}

}  // namespace tillora::tables
