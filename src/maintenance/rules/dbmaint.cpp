#include "maintenance/rules/dbmaint.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "common/db/database.h"
#include "common/db/dberror.h"

namespace tillora::maintenance {

namespace {

// One connection of the tool's own, outside the main program's shared connections.
class Exclusive {
  public:
    explicit Exclusive(const QString& path) : path_(path) {
        if (!QFileInfo(path).isFile())
            throw db::DbError(
                db::err::kFileNotFound,
                QStringLiteral("Could not find file '%1'.").arg(QFileInfo(path).fileName()));
        const int rc =
            sqlite3_open_v2(path.toUtf8().constData(), &h_, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) {
            const db::DbError e = db::errorFromSqlite(rc, h_, QFileInfo(path).fileName());
            sqlite3_close_v2(h_);
            throw e;
        }
    }
    ~Exclusive() { sqlite3_close_v2(h_); }

    void exec(const char* sql) {
        const int rc = sqlite3_exec(h_, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(rc);
    }

    // Takes the write lock with no wait: another user of the file is a failure, not a delay.
    void lockAlone() {
        const int rc = sqlite3_exec(h_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            throw db::DbError(db::err::kFileInUse,
                              QStringLiteral("Could not use '%1'; file already "
                                             "in use.")
                                  .arg(QFileInfo(path_).fileName()));
        if (rc != SQLITE_OK) fail(rc);
    }

    // The first line of the integrity check: "ok" for a sound file.
    QString check() {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(h_, "PRAGMA integrity_check", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) fail(rc);
        QString first;
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            first = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
        return first;
    }

    void vacuumInto(const QString& target) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(h_, "VACUUM INTO ?", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) fail(rc);
        const QByteArray t = target.toUtf8();
        sqlite3_bind_text(stmt, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) fail(rc);
    }

    // A file that holds none of the system's tables (an empty file) is no database to repair.
    void requireSchema() { db::requireSchema(h_, QFileInfo(path_).fileName()); }

    [[noreturn]] void fail(int rc) {
        throw db::errorFromSqlite(rc, h_, QFileInfo(path_).fileName());
    }

  private:
    QString path_;
    sqlite3* h_ = nullptr;
};

void requireSound(Exclusive& db, const QString& path) {
    const QString result = db.check();
    if (result != QLatin1String("ok")) throw db::damagedFile(QFileInfo(path).fileName());
    db.requireSchema();
}

}  // namespace

void repairDatabase(const QString& path) {
    Exclusive db(path);
    db.exec("PRAGMA busy_timeout=0");
    db.lockAlone();
    if (db.check() != QLatin1String("ok")) {
        // Damaged indexes are rebuilt from their tables; damaged tables cannot be.
        db.exec("REINDEX");
        requireSound(db, path);
    } else {
        db.requireSchema();
    }
    db.exec("COMMIT");
}

void compactDatabase(const QString& source, const QString& target) {
    if (QFileInfo::exists(target))
        throw db::DbError(db::err::kDatabaseExists, QStringLiteral("Database already exists."));
    Exclusive db(source);
    db.exec("PRAGMA busy_timeout=0");
    // The lock taken stays until the file has been replaced: nobody may write to the original
    // between the copy and the swap, or that write would be lost with it.
    db.exec("PRAGMA locking_mode=EXCLUSIVE");
    db.lockAlone();
    db.exec("COMMIT");
    const mode_t previous = ::umask(S_IRWXG | S_IRWXO);  // the copy is the owner's from the start
    try {
        db.vacuumInto(target);
    } catch (const db::DbError&) {
        ::umask(previous);
        throw;
    }
    ::umask(previous);
    replaceDatabase(source, target);
}

QString setAsideFile(const QString& database) {
    return database + QStringLiteral(".replaced");
}

bool recoverSetAside(const QString& database) {
    const QString aside = setAsideFile(database);
    if (QFileInfo::exists(database) || !QFileInfo::exists(aside)) return false;
    return QFile::rename(aside, database);
}

void replaceDatabase(const QString& database, const QString& compacted) {
    const QString aside = setAsideFile(database);
    QFile::remove(aside);
    if (!QFile::rename(database, aside))
        throw db::DbError(db::err::kFileInUse,
                          QStringLiteral("Could not use '%1'; file already in use.")
                              .arg(QFileInfo(database).fileName()));
    auto putBack = [&] {
        QFile::remove(database);
        QFile::rename(aside, database);
    };
    if (!QFile::rename(compacted, database)) {
        putBack();
        throw db::DbError(db::err::kDiskFull, QStringLiteral("Disk or network error."));
    }
    try {
        Exclusive check(database);
        requireSound(check, database);
    } catch (const db::DbError&) {
        putBack();
        throw;
    }
    QFile::remove(aside);
}

}  // namespace tillora::maintenance
