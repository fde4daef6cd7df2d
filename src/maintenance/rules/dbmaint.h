#pragma once

#include <QString>

namespace tillora::maintenance {

// Repairs a database file in place: takes sole use of it (fails at once when any other
// connection holds it), rebuilds its indexes when the integrity check finds fault with them,
// and fails when the file is still not sound. Throws db::DbError.
void repairDatabase(const QString& path);

// Writes a compacted copy of `source` to `target`, readable and writable by its owner only,
// and puts it in the place of `source` (replaceDatabase), holding sole use of `source` from
// before the copy until after the swap. Fails when `target` exists or `source` is in use.
// Throws db::DbError.
void compactDatabase(const QString& source, const QString& target);

// Puts the compacted copy in the place of the database without ever leaving no copy: the
// database is set aside, the copy moved into place and opened as a check, and only then is
// the set-aside file removed. On failure the original is put back. Throws db::DbError.
void replaceDatabase(const QString& database, const QString& compacted);

// Where replaceDatabase sets the database aside while it swaps the files.
QString setAsideFile(const QString& database);
// Puts a set-aside database back when an interrupted swap left none in its place; true when
// it did.
bool recoverSetAside(const QString& database);

}  // namespace tillora::maintenance
