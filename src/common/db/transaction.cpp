#include "common/db/transaction.h"

#include <sqlite3.h>

#include "common/db/connection.h"

namespace tillora::db {

namespace {
QString savepointName(int level) {
    return QStringLiteral("unit%1").arg(level);
}
}  // namespace

Transaction::Transaction(Database db) : db_(std::move(db)), level_(db_.connection()->depth + 1) {
    if (level_ == 1)
        db_.execute(QStringLiteral("BEGIN IMMEDIATE"));
    else
        db_.execute(QStringLiteral("SAVEPOINT ") + savepointName(level_));
    db_.connection()->depth = level_;
}

Transaction::~Transaction() {
    if (done_) return;
    try {
        rollback();
    } catch (const DbError&) {
        // The engine has already rolled back what it could; nothing more to do here.
        db_.connection()->depth = level_ - 1;
    }
}

void Transaction::commit() {
    if (done_) return;
    // Units close in the order they opened: a savepoint begun inside this one has ended.
    Q_ASSERT(db_.connection()->depth == level_);
    if (level_ == 1)
        db_.execute(QStringLiteral("COMMIT"));
    else
        db_.execute(QStringLiteral("RELEASE ") + savepointName(level_));
    done_ = true;
    db_.connection()->depth = level_ - 1;
}

void Transaction::rollback() {
    if (done_) return;
    done_ = true;
    db_.connection()->depth = level_ - 1;
    if (level_ == 1) {
        if (!sqlite3_get_autocommit(db_.handle())) db_.execute(QStringLiteral("ROLLBACK"));
    } else {
        db_.execute(QStringLiteral("ROLLBACK TO ") + savepointName(level_));
        db_.execute(QStringLiteral("RELEASE ") + savepointName(level_));
    }
}

}  // namespace tillora::db
