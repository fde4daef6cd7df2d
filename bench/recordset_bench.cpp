// The record-set layer against plain SQLite on the same work: opening and walking a table of
// 10,000 rows, and finding one row and updating it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "common/db/recordset.h"
#include "common/paths/paths.h"

using namespace tillora;

namespace {

constexpr int kRows = 10000;

struct Fixture {
    QTemporaryDir dir;
    QString file;
    Fixture() {
        paths::setProductFolder(dir.path());
        file = dir.path() + "/kel.db";
        db::Database db = db::Database::create(
            file,
            "CREATE TABLE stock (productid INTEGER, productname TEXT COLLATE NOCASE, "
            "saleprice REAL, catname TEXT COLLATE NOCASE, servesonhand REAL)");
        db.execute("BEGIN");
        for (int i = 0; i < kRows; ++i)
            db.execute(
                "INSERT INTO stock VALUES (?, ?, ?, ?, ?)",
                {i, QString("Item %1").arg(i), 2.5 + i % 7, QString("Dept %1").arg(i % 20), 10});
        db.execute("COMMIT");
        // Plain SQLite and the layer both pay for a safe write; the file is the same.
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void LayerWalk(benchmark::State& state) {
    db::Database db = db::Database::open("c:\\tillora\\kel");
    for (auto _ : state) {
        db::Recordset rs = db::Recordset::table(db, "stock");
        double sum = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) sum += rs.number("saleprice");
        benchmark::DoNotOptimize(sum);
    }
}

void PlainWalk(benchmark::State& state) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(fixture().file.toUtf8(), &h, SQLITE_OPEN_READWRITE, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT rowid, * FROM stock ORDER BY rowid", -1, &st, nullptr);
        const int col = 3;  // saleprice, after the rowid
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) sum += sqlite3_column_double(st, col);
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close(h);
}

void LayerFindAndUpdate(benchmark::State& state) {
    db::Database db = db::Database::open("c:\\tillora\\kel");
    int n = 0;
    for (auto _ : state) {
        db::Recordset rs = db::Recordset::where(db, "stock", "productname = ?",
                                                {QString("Item %1").arg(n++ % kRows)});
        rs.edit();
        rs.setValue("servesonhand", rs.number("servesonhand") - 1);
        rs.update();
    }
}

void PlainFindAndUpdate(benchmark::State& state) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(fixture().file.toUtf8(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(h, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    int n = 0;
    for (auto _ : state) {
        const QByteArray name = QString("Item %1").arg(n++ % kRows).toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "SELECT rowid, servesonhand FROM stock WHERE productname = ?", -1,
                           &st, nullptr);
        sqlite3_bind_text(st, 1, name.constData(), -1, SQLITE_TRANSIENT);
        qint64 rowid = 0;
        double onHand = 0;
        if (sqlite3_step(st) == SQLITE_ROW) {
            rowid = sqlite3_column_int64(st, 0);
            onHand = sqlite3_column_double(st, 1);
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(h, "UPDATE stock SET servesonhand = ? WHERE rowid = ?", -1, &st,
                           nullptr);
        sqlite3_bind_double(st, 1, onHand - 1);
        sqlite3_bind_int64(st, 2, rowid);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
}

}  // namespace

int main(int argc, char** argv) {
    fixture();
    BENCHMARK(LayerWalk)->Unit(benchmark::kMillisecond);
    BENCHMARK(PlainWalk)->Unit(benchmark::kMillisecond);
    BENCHMARK(LayerFindAndUpdate)->Unit(benchmark::kMicrosecond);
    BENCHMARK(PlainFindAndUpdate)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
