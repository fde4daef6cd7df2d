// The floor the list benchmarks are measured against: plain SQLite on the same file, running the
// same query and copying every field of every row into texts, as a list holds them.
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "plainrows.h"

namespace tillora::bench {

class Plain {
  public:
    explicit Plain(const QString& file) {
        sqlite3_open_v2(file.toUtf8(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    ~Plain() { sqlite3_close(h_); }
    Plain(const Plain&) = delete;
    Plain& operator=(const Plain&) = delete;

    // The rows of `sql`, with `bound` as its one parameter when given.
    QList<QStringList> rows(const QByteArray& sql,
                            const std::optional<QByteArray>& bound = std::nullopt) const {
        QList<QByteArray> values;
        if (bound) values << *bound;
        return plainRows(h_, sql.constData(), values);
    }
    sqlite3* handle() const { return h_; }

  private:
    sqlite3* h_ = nullptr;
};

}  // namespace tillora::bench
