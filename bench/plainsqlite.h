// The floor the list benchmarks are measured against: plain SQLite on the same file, running the
// same query and copying every field of every row into texts, as a list holds them.
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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
        QList<QStringList> rows;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h_, sql.constData(), -1, &st, nullptr);
        if (bound) sqlite3_bind_text(st, 1, bound->constData(), -1, SQLITE_TRANSIENT);
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                         sqlite3_column_bytes(st, i));
            rows << row;
        }
        sqlite3_finalize(st);
        return rows;
    }

  private:
    sqlite3* h_ = nullptr;
};

}  // namespace tillora::bench
