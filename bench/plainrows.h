#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tillora::bench {

// Plain SQLite on a database file, the floor a list is measured against: runs `sql` with one
// bound text and copies every field of every row into texts, as a list holds them.
class PlainRows {
  public:
    explicit PlainRows(const QString& file) {
        sqlite3_open_v2(file.toUtf8(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    ~PlainRows() { sqlite3_close(h_); }
    PlainRows(const PlainRows&) = delete;
    PlainRows& operator=(const PlainRows&) = delete;

    QList<QStringList> rows(const char* sql, const QByteArray& bound) const {
        QList<QStringList> rows;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h_, sql, -1, &st, nullptr);
        sqlite3_bind_text(st, 1, bound.constData(), -1, SQLITE_TRANSIENT);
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
