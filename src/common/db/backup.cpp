/*
 * Copies a whole database out to a file or back in through SQLite's online backup, and lets no
 * content replace the old before it has passed requireSound(). backupTo() therefore checks the
 * fresh copy before the rename, while restoreFrom() checks the given file before it touches the
 * open connection. Failures leave as exceptions, and the handles, statement and temporary file are
 * released by their owners on the way out.
 */
#include "common/db/backup.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

#include "common/db/database.h"
#include "common/db/dberror.h"

namespace tillora::db {

namespace {

using Handle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Handle openFile(const QString& path, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // Owned before the result is looked at, since SQLite usually hands out a handle even when
    // opening fails, and that one must be closed too.
    Handle handle(raw, sqlite3_close);
    if (rc != SQLITE_OK) raiseFromSqlite(rc, raw, QFileInfo(path).fileName());
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return handle;
}

// The file is a sound database of the system: the integrity check finds nothing and the
// schema holds the settings table.
void requireSound(sqlite3* handle, const QString& name) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) raiseFromSqlite(rc, handle, name);
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) raiseFromSqlite(rc, handle, name);
    // A sound file gives the single row "ok"; otherwise the rows describe problems, so the first
    // row is enough to decide.
    const bool ok = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0))) ==
                    QLatin1String("ok");
    stmt.reset();
    if (!ok) raise(damagedFile(name));
    requireSchema(handle, name);
}

// Copies the whole of `from` into `to` in one step of the online backup.
void copyDatabase(sqlite3* to, sqlite3* from, const QString& name) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) raiseFromSqlite(sqlite3_errcode(to), to, name);
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finished before either result is raised, so that a failed step does not leave the backup
    // object open.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) raiseFromSqlite(stepped, to, name);
    if (finished != SQLITE_OK) raiseFromSqlite(finished, to, name);
}

}  // namespace

void backupTo(const Database& source, const QString& file) {
    const QFileInfo target(file);
    const QString name = target.fileName();
    // Created in the target's own folder, so that the rename stays within one file system. Until
    // it is renamed, the temporary file is removed when this object goes.
    QTemporaryFile copy(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        raise(DbError(err::kDiskFull,
                      QStringLiteral("Could not write '%1': %2").arg(name, copy.errorString())));
    copy.close();
    {
        // The inner block closes this connection before the file is renamed.
        Handle written = openFile(copy.fileName(), SQLITE_OPEN_READWRITE);
        copyDatabase(written.get(), source.handle(), name);
        requireSound(written.get(), name);
    }
    if (std::rename(QFile::encodeName(copy.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        raise(DbError(err::kDiskFull, QStringLiteral("Could not write '%1'.").arg(name)));
}

void restoreFrom(const Database& target, const QString& file) {
    const QFileInfo backup(file);
    const QString name = backup.fileName();
    if (!backup.isFile())
        raise(DbError(err::kFileNotFound, QStringLiteral("Could not find file '%1'.").arg(file)));
    // A target with an open transaction is refused before the backup file is opened.
    if (target.inTransaction())
        raise(DbError(err::kFileInUse, QStringLiteral("Could not use '%1'; file already in use.")
                                           .arg(QFileInfo(target.fileName()).fileName())));
    // Opened read-only, so that neither the check nor the copying can alter the backup.
    Handle copy = openFile(backup.absoluteFilePath(), SQLITE_OPEN_READONLY);
    requireSound(copy.get(), name);
    copyDatabase(target.handle(), copy.get(), QFileInfo(target.fileName()).fileName());
}

}  // namespace tillora::db
