/*
 * Runs SQL on SQLite files through one shared connection per file, held in a process-wide map
 * keyed by the file's identity, not its path. Database::open turns a name into a path, stats it,
 * drops outdated map entries and then finds or opens the connection. A statement goes through
 * Connection::run, which leases a prepared statement from the connection's cache, binds the
 * values, steps to the end and hands the statement back. Failed prepares and steps leave as a
 * DbError. Dates travel as fixed-form text, written and read back by the helpers at the end.
 */
#include "common/db/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>
#include <algorithm>
#include <map>
#include <memory>

#include "common/db/connection.h"
#include "common/db/writehooks.h"
#include "common/diag/diag.h"
#include "common/paths/paths.h"

namespace tillora::db {

namespace {

// Device and inode together name a file, so two paths that lead to one file, such as a link and
// its target, find the same connection.
struct FileId {
    dev_t dev;
    ino_t ino;
    bool operator<(const FileId& o) const { return dev != o.dev ? dev < o.dev : ino < o.ino; }
};

// The map holds a reference of its own, so a connection stays open between uses even when no
// Database holds it.
std::map<FileId, std::shared_ptr<Connection>>& registry() {
    static std::map<FileId, std::shared_ptr<Connection>> connections;
    return connections;
}

}  // namespace

Bound boundAs(const QVariant& v) {
    // Tested before the type, because a null QVariant can still carry one: a null of type Int
    // would otherwise be bound as 0.
    if (!v.isValid() || v.isNull()) return Bound::Null;
    switch (v.typeId()) {
        case QMetaType::Bool:
            return Bound::YesNo;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::ULongLong:
            return Bound::Whole;
        case QMetaType::Double:
        case QMetaType::Float:
            return Bound::Number;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            return Bound::Moment;
        case QMetaType::QByteArray:
            return Bound::Bytes;
        default:
            return Bound::Text;
    }
}

// `index` counts from 1, as SQLite does. SQLITE_TRANSIENT makes the engine copy the bytes during
// the call, which is needed because each local QByteArray is gone before the statement is stepped.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v) {
    switch (boundAs(v)) {
        case Bound::Null:
            sqlite3_bind_null(stmt, index);
            return;
        case Bound::YesNo:
            sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
            return;
        case Bound::Whole:
            sqlite3_bind_int64(stmt, index, v.toLongLong());
            return;
        case Bound::Number:
            sqlite3_bind_double(stmt, index, v.toDouble());
            return;
        case Bound::Moment: {
            const QByteArray text = storedDateTime(v).toUtf8();
            sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case Bound::Bytes: {
            const QByteArray bytes = v.toByteArray();
            sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            return;
        }
        case Bound::Text: {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            return;
        }
    }
}

namespace {

// Raises the error of a failed open, built while the handle still tells its cause, and closes
// the handle the engine gives even then.
[[noreturn]] void failOpen(int rc, sqlite3* handle, const QString& path) {
    try {
        raiseFromSqlite(rc, handle, path);
    } catch (...) {
        sqlite3_close(handle);
        throw;
    }
}

std::shared_ptr<Connection> openConnection(const QString& path, const FileId& id) {
    auto& reg = registry();
    auto it = reg.find(id);
    // `path` plays no part in a hit: the connection keeps the name it was first opened by, and its
    // errors show that one.
    if (it != reg.end()) return it->second;
    // Before the engine's first use: it keeps no memory statistics, which would take a lock at
    // every allocation (a no-op when something else used the engine first).
    static const int unmetered = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)unmetered;

    const diag::Stopwatch took;
    sqlite3* handle = nullptr;
    // The connections are the program's main thread's alone (the registry above is not shared
    // between threads either), so the engine need not lock each connection at every call.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) failOpen(rc, handle, path);
    // From here the Connection owns the handle, so a throw from one of the statements below closes
    // it.
    auto c = std::make_shared<Connection>(handle, path);
    // Set before the first statement, so that even the first read waits for a lock instead of
    // failing at once.
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // The first read shows a damaged file or one that is no database at all.
    c->run(QStringLiteral("SELECT count(*) FROM sqlite_master"), {});
    // A rollback journal, not WAL: the shared file may lie on a network share.
    c->run(QStringLiteral("PRAGMA journal_mode=DELETE"), {}, [](sqlite3_stmt*) {});
    // SQLite does not store this setting in the file, so every new connection has to ask for it.
    c->run(QStringLiteral("PRAGMA synchronous=FULL"), {});
    // Entered last: a file that fails one of the steps above leaves no entry, and the next open
    // starts afresh.
    reg.emplace(id, c);
    // A slow share shows here first: each file is opened once a run.
    qCInfo(diag::database).noquote() << "opened" << path << "in" << took.ms() << "ms";
    return c;
}

// False for a path that is missing or is no regular file, such as a folder; `id` is then left as
// it was.
bool statFile(const QString& path, FileId& id) {
    struct stat st {};
    if (::stat(path.toLocal8Bit().constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id = FileId{st.st_dev, st.st_ino};
    return true;
}

// Forgets connections whose file no longer stands at the path it was opened with.
void dropStale(const QString& path) {
    // A file put in another's place keeps the path but has a new inode: an entry under inode 40
    // whose path now leads to inode 52 is erased. A Database that still holds the old connection
    // keeps it alive until it goes itself.
    auto& reg = registry();
    for (auto it = reg.begin(); it != reg.end();) {
        FileId id{};
        // FileId has only `<`, so "less or greater" stands for "not the same file".
        if (it->second->fileName() == path &&
            (!statFile(path, id) || id < it->first || it->first < id))
            it = reg.erase(it);
        else
            ++it;
    }
}

}  // namespace

Connection::~Connection() {
    // The statements go first, because sqlite3_close_v2 puts off the real closing while any of
    // them is left.
    for (auto& [sql, kept] : kept_) sqlite3_finalize(kept.stmt);
    sqlite3_close_v2(handle_);
}

namespace {
// Finalises a statement however its run ends.
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Statements kept per connection: the program runs a few hundred texts in all, most of them
// again and again; a text built with values in it (which the program avoids) would only take
// a place until it is the longest unused.
constexpr size_t kKeptStatements = 256;
}  // namespace

// Takes the kept statement for this text if it is free. When a row callback runs the same text
// again, the kept one is still being stepped, so the inner lease prepares a statement of its own
// and finalises it at its end.
Connection::Lease::Lease(Connection& c, const QString& sql) {
    auto it = c.kept_.find(sql);
    if (it != c.kept_.end() && !it->second.leased) {
        kept_ = &it->second;
        kept_->leased = true;
        // The counter serves as a clock: the higher `used`, the more recent the lease.
        kept_->used = ++c.leases_;
        stmt_ = kept_->stmt;
        return;
    }
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(c.handle_, text.constData(), int(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // A constructor that throws gets no destructor call, so the statement is released here.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        raiseFromSqlite(rc, c.handle_, c.fileName_, sql);
    }
    if (it != c.kept_.end() || !stmt_) return;  // leased already, or blank: used once
    c.makeRoom();
    // The -1 equals no real re-prepare count, so the first call of columns() sets the count.
    kept_ = &c.kept_.emplace(sql, KeptStatement{stmt_, true, ++c.leases_, {}, -1}).first->second;
}

Connection::Lease::~Lease() {
    if (!kept_) {
        sqlite3_finalize(stmt_);
        return;
    }
    // The reset ends the statement's hold on the file. It leaves the bindings in place, so they
    // are cleared separately; otherwise a later run with fewer parameters would meet the old
    // values.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    kept_->leased = false;
}

// A place to keep what a caller worked out about the result's columns. SQLite prepares a statement
// anew by itself after a schema change and counts that: with 0 noted and 1 reported, the old
// content is dropped. This happens inside sqlite3_step, so ask only after the first step, as run
// does.
std::shared_ptr<const void>& Connection::Lease::columns() {
    if (!kept_) return once_;
    const int prepared = sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (kept_->columnsPrepared != prepared) {
        kept_->columns.reset();
        kept_->columnsPrepared = prepared;
    }
    return kept_->columns;
}

// Drops the free statement with the lowest `used`: of two free ones at 3 and 7, the one at 3.
// Leased ones are passed over because a Lease points into their entry; if all are leased, nothing
// goes and the cache grows past its limit.
void Connection::makeRoom() {
    if (kept_.size() < kKeptStatements) return;
    auto oldest = kept_.end();
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if (!it->second.leased && (oldest == kept_.end() || it->second.used < oldest->second.used))
            oldest = it;
    if (oldest == kept_.end()) return;
    sqlite3_finalize(oldest->second.stmt);
    kept_.erase(oldest);
}

void Connection::run(const QString& sql, const QVariantList& params,
                     const std::function<void(sqlite3_stmt*)>& row, const Prepared& prepared) {
    Lease lease(*this, sql);
    sqlite3_stmt* raw = lease.get();
    // Blank text or a lone comment prepares without an error but gives no statement, so it is made
    // an error here.
    if (!raw) raiseFromSqlite(SQLITE_MISUSE, handle_, fileName_, sql);
    for (int i = 0; i < params.size(); ++i) bindValue(raw, i + 1, params[i]);
    // Placed after the binding and before the first step, so the hook meets the statement with its
    // values while nothing has run yet.
    if (writehooks::armed()) writehooks::beforeWrite(raw, sql, fileName_);
    int rc = sqlite3_step(raw);
    if (prepared && (rc == SQLITE_ROW || rc == SQLITE_DONE)) prepared(raw, lease.columns());
    for (; rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
        // Without a callback the rows are still stepped through, because only SQLITE_DONE proves
        // that the statement succeeded. A callback that throws is fine for the cache: the lease's
        // destructor resets the statement.
        if (row) row(raw);
    }
    if (rc != SQLITE_DONE) raiseFromSqlite(rc, handle_, fileName_, sql);
}

// Prepares and runs one statement at a time, since a later one may need a table that an earlier
// one creates. It opens no transaction itself, so what ran before a failure stays unless the
// script began one.
void Connection::runScript(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    const char* next = text.constData();
    const char* const end = next + text.size();
    while (next < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(handle_, next, int(end - next), &raw, &tail);
        // Takes ownership before the result is checked, so that every way out of this pass
        // finalises the statement.
        Statement stmt(raw, sqlite3_finalize);
        if (rc != SQLITE_OK) {
            // The statement that failed runs to its end, or to the script's.
            const char* stop = std::find(next, end, ';');
            raiseFromSqlite(rc, handle_, fileName_, QString::fromUtf8(next, stop - next));
        }
        // Copied before `next` moves on, so that a failing step is logged with its own statement
        // and not the whole script.
        const QString statement = QString::fromUtf8(next, tail - next);
        next = tail;
        if (!raw) continue;  // blanks or a comment
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) raiseFromSqlite(rc, handle_, fileName_, statement);
    }
}

// Goes by the type of the value in this row, not the column's declared type. A yes/no therefore
// comes back as the whole number 0 or 1 and a date as text; NULL gives an invalid QVariant, which
// boundAs binds as NULL again.
QVariant columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt, column));
        case SQLITE_TEXT:
            return QVariant(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                  sqlite3_column_bytes(stmt, column)));
        case SQLITE_BLOB:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                                       sqlite3_column_bytes(stmt, column)));
        default:
            return QVariant();
    }
}

QString Database::localFileFor(const QString& name) {
    QString path = paths::toLocal(name);
    if (path.isEmpty()) return path;
    // Only the last part counts: "/data/v1.2/kel" becomes "/data/v1.2/kel.db", while
    // "/data/kel.bak" stays as it is.
    const QString last = path.section(QLatin1Char('/'), -1);
    if (!last.contains(QLatin1Char('.'))) path += QStringLiteral(".db");
    return path;
}

Database Database::open(const QString& name) {
    const QString path = localFileFor(name);
    FileId id{};
    if (path.isEmpty() || !statFile(path, id)) {
        dropStale(path);
        raise(DbError(err::kFileNotFound, QStringLiteral("Could not find file '%1'.").arg(name)));
    }
    // The lookup by identity would pass a replaced file's entry by, but that entry would go on
    // holding the old file open.
    dropStale(path);
    return Database(openConnection(path, id));
}

Database Database::create(const QString& localPath, const QString& sql) {
    if (QFileInfo::exists(localPath))
        raise(DbError(err::kDatabaseExists, QStringLiteral("Database already exists.")));
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(localPath.toUtf8().constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) failOpen(rc, handle, localPath);
    ::chmod(localPath.toLocal8Bit().constData(), S_IRUSR | S_IWUSR);
    // This handle only brought the file into being. The regular open then gives it the same
    // settings and map entry as any other file.
    sqlite3_close(handle);
    Database db = open(localPath);
    db.executeScript(sql);
    return db;
}

const QString& Database::fileName() const {
    return c_->fileName();
}

int Database::execute(const QString& sql, const QVariantList& params) {
    c_->run(sql, params);
    // SQLite counts the rows of the connection's latest INSERT, UPDATE or DELETE; other statements
    // leave that count unchanged.
    return sqlite3_changes(c_->handle());
}

void Database::executeScript(const QString& sql) {
    c_->runScript(sql);
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    QVariant result;
    // A flag, not a test of `result`, because the first value may itself be NULL: for the rows
    // NULL and 5 the answer is NULL.
    bool first = true;
    c_->run(sql, params, [&](sqlite3_stmt* stmt) {
        if (first) result = columnValue(stmt, 0);
        first = false;
    });
    return result;
}

bool Database::inTransaction() const {
    return c_->depth > 0;
}

sqlite3* Database::handle() const {
    return c_->handle();
}

void requireSchema(sqlite3* handle, const QString& fileName) {
    // Asked of the schema the connection has read: no statement runs for it.
    const int rc = sqlite3_table_column_metadata(handle, "main", "setup", nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return;
    if (rc == SQLITE_ERROR) raise(damagedFile(fileName));  // no such table
    raiseFromSqlite(rc, handle, fileName);
}

void closeAll() {
    // Gives up the map's references; a connection that a Database still shares closes when the
    // last of them goes.
    registry().clear();
}

bool unitOfWorkOpen() {
    for (const auto& [id, c] : registry())
        if (c->depth > 0) return true;
    return false;
}

QString quoteName(const QString& name) {
    QString q = name;
    // A quote inside the name is doubled so that it does not end the name: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

namespace {
// The number in a piece of a stored moment, as QStringView::toInt reads it (0 for none); plain
// digits, as every stored moment has them, are read by hand.
int storedPiece(QStringView text, qsizetype from, qsizetype size) {
    const QStringView piece = text.sliced(from, size);
    int value = 0;
    for (const QChar c : piece) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return piece.toInt();
        // "07" gives 0, then 0 * 10 + 7 = 7.
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
}  // namespace

QDateTime storedMoment(const QString& text) {
    // The length is tested first, which keeps at() and the pieces below, the last ending at 17 + 2
    // = 19, within the text.
    if ((text.size() != 19 && text.size() != 10) || text.at(4) != QLatin1Char('-') ||
        text.at(7) != QLatin1Char('-'))
        return {};
    const QDate day(storedPiece(text, 0, 4), storedPiece(text, 5, 2), storedPiece(text, 8, 2));
    // A date alone means midnight, spelled out because a default QTime is invalid and would fail
    // the check below.
    const QTime time = text.size() == 19 ? QTime(storedPiece(text, 11, 2), storedPiece(text, 14, 2),
                                                 storedPiece(text, 17, 2))
                                         : QTime(0, 0);
    // Catches digits that form no real date or time, such as "2024-02-30".
    if (!day.isValid() || !time.isValid()) return {};
    return QDateTime(day, time);
}

// Dates and times get the same 19-character form, so storedMoment can read them and their text
// sorts in time order. A date gets midnight, and a time alone gets a fixed day: 14:30 becomes
// "1899-12-30 14:30:00". Fractions of a second are dropped.
QString storedDateTime(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("yyyy-MM-dd")) +
                   QStringLiteral(" 00:00:00");
        case QMetaType::QTime:
            return QStringLiteral("1899-12-30 ") +
                   value.toTime().toString(QStringLiteral("HH:mm:ss"));
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        default:
            return value.toString();
    }
}

}  // namespace tillora::db
