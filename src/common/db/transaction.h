#pragma once

#include "common/db/database.h"

namespace tillora::db {

// One unit of work on one database: BEGIN IMMEDIATE (the write lock is taken at once, so a
// read-modify-write cannot interleave with another workstation's), or a savepoint when a
// unit is already open on that connection. Rolls back unless committed; never commits by
// itself. An inner unit's commit only releases its savepoint.
class Transaction {
  public:
    explicit Transaction(Database db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool nested() const { return level_ > 1; }

  private:
    Database db_;
    int level_;
    bool done_ = false;
};

}  // namespace tillora::db
