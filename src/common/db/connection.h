#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace tillora::db {

// One open SQLite file. Internal to the layer: use Database.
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

    // Prepares, binds and steps a statement; `prepared` is called once before the first step
    // (the result's columns are known then, rows or none), `row` for each result row.
    // Throws DbError. The statement is finalised before returning.
    void run(const QString& sql, const QVariantList& params,
             const std::function<void(sqlite3_stmt*)>& row = {},
             const std::function<void(sqlite3_stmt*)>& prepared = {});
    // Runs statement after statement without parameters, as they stand in `sql`.
    void runScript(const QString& sql);

  private:
    sqlite3* handle_;
    QString fileName_;
};

QVariant columnValue(sqlite3_stmt* stmt, int column);

}  // namespace tillora::db
