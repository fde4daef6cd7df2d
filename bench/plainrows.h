// Plain SQLite's side of a list: a query's every field of every row copied into texts.
#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace tillora::bench {

// Runs `sql` on `h` with the texts `bound` (1, 2, ...) and copies every field into a text, as a
// list holds them.
inline QList<QStringList> plainRows(sqlite3* h, const char* sql, const QList<QByteArray>& bound) {
    QList<QStringList> rows;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    for (int i = 0; i < bound.size(); ++i)
        sqlite3_bind_text(st, i + 1, bound[i].constData(), -1, SQLITE_TRANSIENT);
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

}  // namespace tillora::bench
