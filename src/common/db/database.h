#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "common/db/dberror.h"

struct sqlite3;

namespace tillora::db {

class Connection;

// How long a statement waits for another workstation's lock on a file before it fails.
inline constexpr int kBusyTimeoutMs = 15000;

// A database file as the system names it. Copies share one connection: every name of
// one file in this process reaches the same connection, so that on the host, where the
// local and the shared database are one file, both see one state.
class Database {
  public:
    // Opens "c:\tillora\kel", "\\PC2\Tillora\kel", "c:\tillora\trainingkel": ".db" is added
    // when the last part of the name has no extension. Never creates a file: a missing file
    // (or an empty name) is error 3024, a damaged one 3343, a busy one is waited for.
    static Database open(const QString& name);

    // Creates a new database file at a local path and runs `sql` in it (the installer and
    // the tests build databases so). The file is readable and writable by its owner only.
    static Database create(const QString& localPath, const QString& sql);

    // The local path the name maps to (with the extension added).
    static QString localFileFor(const QString& name);

    const QString& fileName() const;

    // Runs one statement with bound parameters; returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs several statements without parameters (schema scripts).
    void executeScript(const QString& sql);
    // The first column of the first row, or a null value when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    bool inTransaction() const;
    bool sameFileAs(const Database& other) const { return c_ == other.c_; }
    sqlite3* handle() const;
    const std::shared_ptr<Connection>& connection() const { return c_; }

  private:
    explicit Database(std::shared_ptr<Connection> c) : c_(std::move(c)) {}
    std::shared_ptr<Connection> c_;
};

// Throws 3343 (the file needs repair) when the file on `handle` does not hold the system's
// schema: every database of the system has its table `setup` from the first build, so a file
// without it (an empty file, an empty database, another program's database) cannot be used.
void requireSchema(sqlite3* handle, const QString& fileName);

// Closes every connection of this process (before a file is replaced, and between tests).
void closeAll();

// True while any unit of work (transaction) is open; timers skip their database work then.
bool unitOfWorkOpen();

// Quotes a table or field name for SQL text (names come from code, never from users).
QString quoteName(const QString& name);

// How a value is bound to a statement: nothing, a yes/no (as 0 or 1), a whole number, a
// number, a date or time (as its stored text), bytes, or text.
enum class Bound { Null, YesNo, Whole, Number, Moment, Bytes, Text };
Bound boundAs(const QVariant& value);

// Text for a date/time value as it is stored: "YYYY-MM-DD HH:MM:SS".
QString storedDateTime(const QVariant& value);
// A stored date/time text (or its date alone) read back, without a format parser (lists read
// many); an invalid QDateTime for any other text.
QDateTime storedMoment(const QString& text);

}  // namespace tillora::db
