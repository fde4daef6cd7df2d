#pragma once

#include <QString>

// The backup folder of this workstation (the local settings row's `backupstring`): the copy of
// the local database that the end of every shift leaves there, and the restore from it.
namespace tillora::preferences {

// The copy's name in the backup folder.
inline constexpr const char* kBackupFile = "kel.mdb";

// What makes a folder text unusable as a path, for a message that names it; empty when none
// does (an empty text, no folder, included). A text holding control characters, or ".." as one
// of its parts, is refused: it would reach a folder other than the one it seems to name; so is
// a folder that is not named from the root of its drive or share.
QString backuppathrefusal(const QString& folder);

// The local path of the copy in the folder that a stored or typed text names.
QString backupfile(const QString& folder);

// Copies the local database into the folder, replacing an older copy only by a checked one.
// A folder that is not set, is refused, does not exist or cannot be written is named in the
// error's description. Throws db::DbError.
void backuplocal(const QString& folder);

// Puts the copy in the folder in the place of the local database's content, once it has been
// checked; on any failure the local database stays as it was. Throws db::DbError.
void restorelocal(const QString& folder);

}  // namespace tillora::preferences
