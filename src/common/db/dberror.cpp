#include "common/db/dberror.h"

#include <sqlite3.h>

#include <QFileInfo>

#include "common/db/errorlog.h"

namespace tillora::db {

namespace {
DbError busy() {
    return DbError(err::kLocked,
                   QStringLiteral("Couldn't update; currently locked by another user."));
}
DbError missingFile(const QString& fileName) {
    return DbError(err::kFileNotFound, QStringLiteral("Could not find file '%1'.").arg(fileName));
}
}  // namespace

DbError::DbError(int number, QString description)
    : number_(number), description_(std::move(description)), what_(description_.toStdString()) {}

DbError damagedFile(const QString& fileName) {
    return DbError(err::kNotADatabase,
                   QStringLiteral("Unrecognized database format '%1'.").arg(fileName));
}

DbError errorFromSqlite(int rc, sqlite3* handle, const QString& fileName) {
    const int primary = rc & 0xff;
    const QString engine =
        handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    switch (primary) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return damagedFile(fileName);
        case SQLITE_CANTOPEN:
            return missingFile(fileName);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return busy();
        case SQLITE_READONLY:
            // The file was moved away under this connection while a write waited for the lock
            // (the maintenance tool put its compacted copy in its place): the write meets a
            // busy file, and a new try opens the file that now stands there. With no file
            // there any more, the database is gone, and no try finds it.
            if (rc == SQLITE_READONLY_DBMOVED ||
                (handle && sqlite3_extended_errcode(handle) == SQLITE_READONLY_DBMOVED)) {
                if (!fileName.isEmpty() && !QFileInfo(fileName).isFile())
                    return missingFile(fileName);
                return busy();
            }
            return DbError(err::kReadOnly,
                           QStringLiteral("Cannot update. Database or object is read-only."));
        case SQLITE_FULL:
            return DbError(err::kDiskFull, QStringLiteral("Disk or network error."));
        case SQLITE_CONSTRAINT:
            return DbError(err::kDuplicateKey,
                           QStringLiteral("The changes you requested to the table were not "
                                          "successful because they would create duplicate values "
                                          "or break a rule of the table."));
        default:
            break;
    }
    // SQLite's own texts for these name a table or a field, never a value.
    if (engine.startsWith(QStringLiteral("duplicate column name")))
        return DbError(err::kFieldExists, QStringLiteral("Field already exists."));
    if (engine.startsWith(QStringLiteral("table ")) &&
        engine.endsWith(QStringLiteral("already exists")))
        return DbError(err::kTableExists, QStringLiteral("Table already exists."));
    if (engine.startsWith(QStringLiteral("no such table")))
        return DbError(err::kTableNotFound,
                       QStringLiteral("The database engine cannot find the input table (%1).")
                           .arg(engine.mid(15)));
    if (engine.startsWith(QStringLiteral("no such column")))
        return DbError(err::kFieldNotFound, QStringLiteral("Item not found in this collection."));
    if (engine.contains(QStringLiteral("syntax error")))
        return DbError(err::kSyntax, QStringLiteral("Syntax error in statement."));
    return DbError(err::kGeneral, engine);
}

void raise(const DbError& e, const QString& sql, const QString& field) {
    logError(e, sql, QString(), field);
    throw e;
}

void raiseFromSqlite(int rc, sqlite3* handle, const QString& fileName, const QString& sql) {
    const QString engine =
        handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    const DbError e = errorFromSqlite(rc, handle, fileName);
    logError(e, sql, engine);
    throw e;
}

}  // namespace tillora::db
