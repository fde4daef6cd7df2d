#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace tillora::db {

// One open SQLite file. Internal to the layer: use Database.
// A statement the connection keeps for its next run.
struct KeptStatement {
    sqlite3_stmt* stmt = nullptr;
    bool leased = false;
    quint64 used = 0;  // when it was last leased, to let go of the longest unused
    // What a reader made of the statement's result columns, while the statement stands as it
    // was prepared then (a change of the schema prepares it anew).
    std::shared_ptr<const void> columns;
    int columnsPrepared = -1;
};

class Connection {
  public:
    Connection(sqlite3* handle, QString fileName)
        : handle_(handle), fileName_(std::move(fileName)) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return handle_; }
    const QString& fileName() const { return fileName_; }
    int depth = 0;  // open transactions and savepoints

    // A statement of the connection for one run: prepared the first time its text is run and
    // kept, reset, for the next run of the same text. It is reset and its parameters let go
    // when the lease ends, so nothing stays open after the run (a reset statement holds no
    // lock and no row). A text already leased (a run inside another run's row) gets a
    // statement of its own, finalised at the end.
    class Lease {
      public:
        Lease(Connection& c, const QString& sql);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        sqlite3_stmt* get() const { return stmt_; }
        // Where a reader keeps what it made of the result's columns for the statement's next
        // runs: empty at the first run and after the schema changed. Call after the first step.
        std::shared_ptr<const void>& columns();

      private:
        sqlite3_stmt* stmt_ = nullptr;
        KeptStatement* kept_ = nullptr;     // where the connection keeps it, if it does
        std::shared_ptr<const void> once_;  // the columns of a statement not kept
    };

    // Prepares (or takes the kept statement), binds and steps a statement; `row` is called for
    // each result row, `prepared` once after the first step, before the first row's call (the
    // result's columns are known then, rows or none, as the statement stands after any change
    // of the schema), with the lease's place for what it makes of them. Throws DbError.
    using Prepared = std::function<void(sqlite3_stmt*, std::shared_ptr<const void>& columns)>;
    void run(const QString& sql, const QVariantList& params,
             const std::function<void(sqlite3_stmt*)>& row = {}, const Prepared& prepared = {});
    // Runs statement after statement without parameters, as they stand in `sql`.
    void runScript(const QString& sql);

    // Statements kept for their next run.
    int keptStatements() const { return int(kept_.size()); }

  private:
    void makeRoom();

    sqlite3* handle_;
    QString fileName_;
    std::unordered_map<QString, KeptStatement> kept_;
    quint64 leases_ = 0;
};

// Binds a value to a statement's parameter as the layer stores it.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v);

QVariant columnValue(sqlite3_stmt* stmt, int column);

}  // namespace tillora::db
