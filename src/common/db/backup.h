#pragma once

#include <QString>

#include "common/db/database.h"

namespace tillora::db {

// Copies the open database into `file` with the engine's online backup, so that the copy is
// the database at one moment however it is being used. The copy is written to a new file
// beside `file`, readable and writable by its owner only, checked (it opens, passes the
// integrity check and holds the system's schema) and only then renamed into place: an older
// copy is replaced only by a checked one and is kept when anything fails. Throws DbError.
void backupTo(const Database& source, const QString& file);

// Replaces the content of the open database with the database in `file`, once that file has
// opened, passed the integrity check and shown the system's schema. The copy is written by the
// engine's online backup into the open connection, as one write: on any failure the database
// is left as it was, and every user of the connection sees the restored content after it.
// Throws DbError.
void restoreFrom(const Database& target, const QString& file);

}  // namespace tillora::db
