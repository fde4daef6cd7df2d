// The record-set layer against plain SQLite doing the same work on the same file, side by side
// in one run (each reports both times and the layer's ratio to plain SQLite) on a table of
// rows (the argument):
// - walk: open the rows and walk them all, reading a number of each, with a record set
//   ("layer"), with a record set of the one field read ("named", against plain SQLite reading
//   that field alone, "plain_named") and with a forward set ("forward");
// - find: find one row by its name, by a bound condition;
// - find in the set: open the rows and find one by its name (the set's own find; plain SQLite
//   walks the rows comparing the name and stops at the match), and the program's way of it,
//   the first row asked for by a bound condition, the search stopping at it ("bound");
// - update: change one field of a row found before, written back by rowid.
// Walk and find in the set also time "copy": plain SQLite copying every field of every row into
// flat arrays, the least that reading a whole set at open can cost.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "common/db/recordset.h"
#include "common/paths/paths.h"
#include "sidebyside.h"

using namespace tillora;

namespace {

struct Fixture {
    QTemporaryDir dir;
    QString file;
    int rows;
    explicit Fixture(int count) : rows(count) {
        paths::setProductFolder(dir.path());
        file = dir.path() + "/kel.db";
        db::Database db = db::Database::create(
            file,
            "CREATE TABLE stock (productid INTEGER, productname TEXT COLLATE NOCASE, "
            "saleprice REAL, catname TEXT COLLATE NOCASE, servesonhand REAL)");
        db.execute("BEGIN");
        for (int i = 0; i < rows; ++i)
            db.execute(
                "INSERT INTO stock VALUES (?, ?, ?, ?, ?)",
                {i, QString("Item %1").arg(i), 2.5 + i % 7, QString("Dept %1").arg(i % 20), 10});
        db.execute("COMMIT");
    }
};

// The fixture of the benchmark running; one per size, removed when the program ends.
Fixture* current = nullptr;

Fixture& fixture() {
    return *current;
}

void useFixture(int rows) {
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& f = fixtures[rows];
    if (!f) f = std::make_unique<Fixture>(rows);
    current = f.get();
}

// A connection of plain SQLite to the fixture's file, as safe as the layer's.
class Plain {
  public:
    Plain() {
        sqlite3_open_v2(fixture().file.toUtf8(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_exec(h_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    ~Plain() { sqlite3_close(h_); }
    sqlite3* operator*() const { return h_; }

  private:
    sqlite3* h_ = nullptr;
};

// Plain SQLite copying every field of every row into flat arrays, as tight as it gets; calls
// `row` with the row's fields.
template <class Row>
void copyAll(sqlite3* h, Row&& row) {
    static std::vector<int> kinds;
    static std::vector<qint64> values;
    static std::vector<char> bytes;
    kinds.clear();
    values.clear();
    bytes.clear();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT rowid, * FROM stock ORDER BY rowid", -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const size_t first = kinds.size();
        for (int i = 0; i < n; ++i) {
            sqlite3_value* v = sqlite3_column_value(st, i);
            const int kind = sqlite3_value_type(v);
            qint64 value = 0;
            if (kind == SQLITE_INTEGER) {
                value = sqlite3_value_int64(v);
            } else if (kind == SQLITE_FLOAT) {
                const double d = sqlite3_value_double(v);
                std::memcpy(&value, &d, sizeof d);
            } else if (kind == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
                value = qint64(bytes.size());
                bytes.insert(bytes.end(), text, text + sqlite3_value_bytes(v) + 1);  // and its end
            }
            kinds.push_back(kind);
            values.push_back(value);
        }
        row(values.data() + first, bytes.data());
    }
    sqlite3_finalize(st);
}

db::Database layer(const benchmark::State& state) {
    useFixture(int(state.range(0)));
    paths::setProductFolder(fixture().dir.path());
    return db::Database::open("c:\\tillora\\kel");
}

// The name of the row a pass looks for: spread over the table.
QString nameFor(int pass) {
    return QString("Item %1").arg((pass * 7919) % fixture().rows);
}

void Walk(benchmark::State& state) {
    db::Database db = layer(state);
    Plain h;
    bench::SideBySide sides("plain");
    for (auto _ : state) {
        sides.run("layer", [&] {
            db::Recordset rs = db::Recordset::table(db, "stock");
            double sum = 0;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) sum += rs.number("saleprice");
            benchmark::DoNotOptimize(sum);
        });
        sides.run("named", [&] {
            db::Recordset rs = db::Recordset::table(db, "stock", {"saleprice"});
            double sum = 0;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) sum += rs.number("saleprice");
            benchmark::DoNotOptimize(sum);
        });
        sides.run("forward", [&] {
            double sum = 0;
            for (db::ForwardSet rs(db, "SELECT rowid, * FROM stock ORDER BY rowid"); !rs.eof();
                 rs.moveNext())
                sum += rs.number("saleprice");
            benchmark::DoNotOptimize(sum);
        });
        sides.run("plain", [&] {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(*h, "SELECT rowid, * FROM stock ORDER BY rowid", -1, &st, nullptr);
            const int col = 3;  // saleprice, after the rowid
            double sum = 0;
            while (sqlite3_step(st) == SQLITE_ROW) sum += sqlite3_column_double(st, col);
            sqlite3_finalize(st);
            benchmark::DoNotOptimize(sum);
        });
        sides.run("plain_named", [&] {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(*h, "SELECT rowid, saleprice FROM stock ORDER BY rowid", -1, &st,
                               nullptr);
            double sum = 0;
            while (sqlite3_step(st) == SQLITE_ROW) sum += sqlite3_column_double(st, 1);
            sqlite3_finalize(st);
            benchmark::DoNotOptimize(sum);
        });
        sides.run("copy", [&] {
            double sum = 0;
            copyAll(*h, [&](const qint64* fields, const char*) {
                double d = 0;
                std::memcpy(&d, &fields[3], sizeof d);
                sum += d;
            });
            benchmark::DoNotOptimize(sum);
        });
    }
    sides.report(state);
    sides.reportAgainst(state, "named", "plain_named");
}

void Find(benchmark::State& state) {
    db::Database db = layer(state);
    Plain h;
    bench::SideBySide sides("plain");
    int pass = 0;
    for (auto _ : state) {
        const QString name = nameFor(pass++);
        sides.run("layer", [&] {
            db::Recordset rs = db::Recordset::where(db, "stock", "productname = ?", {name});
            benchmark::DoNotOptimize(rs.number("servesonhand"));
        });
        sides.run("plain", [&] {
            const QByteArray utf8 = name.toUtf8();
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(*h,
                               "SELECT rowid, * FROM stock WHERE productname = ? ORDER BY rowid",
                               -1, &st, nullptr);
            sqlite3_bind_text(st, 1, utf8.constData(), -1, SQLITE_TRANSIENT);
            double onHand = 0;
            while (sqlite3_step(st) == SQLITE_ROW) onHand = sqlite3_column_double(st, 5);
            sqlite3_finalize(st);
            benchmark::DoNotOptimize(onHand);
        });
    }
    sides.report(state);
}

void FindInSet(benchmark::State& state) {
    db::Database db = layer(state);
    Plain h;
    bench::SideBySide sides("plain");
    int pass = 0;
    for (auto _ : state) {
        const QString name = nameFor(pass++);
        sides.run("layer", [&] {
            db::Recordset rs = db::Recordset::table(db, "stock");
            if (rs.findFirst("productname", name))
                benchmark::DoNotOptimize(rs.number("servesonhand"));
        });
        sides.run("bound", [&] {
            db::Recordset rs = db::Recordset::first(db, "stock", "productname = ?", {name});
            if (!rs.isEmpty()) benchmark::DoNotOptimize(rs.number("servesonhand"));
        });
        sides.run("plain", [&] {
            const QByteArray utf8 = name.toUtf8();
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(*h, "SELECT rowid, * FROM stock ORDER BY rowid", -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                if (text && sqlite3_stricmp(text, utf8.constData()) == 0) {
                    benchmark::DoNotOptimize(sqlite3_column_double(st, 5));
                    break;
                }
            }
            sqlite3_finalize(st);
        });
        sides.run("copy", [&] {
            const QByteArray utf8 = name.toUtf8();
            bool found = false;
            copyAll(*h, [&](const qint64* fields, const char* bytes) {
                if (!found && sqlite3_stricmp(bytes + fields[2], utf8.constData()) == 0)
                    found = true;
            });
            benchmark::DoNotOptimize(found);
        });
    }
    sides.report(state);
}

void Update(benchmark::State& state) {
    db::Database db = layer(state);
    Plain h;
    bench::SideBySide sides("plain");
    int pass = 0;
    for (auto _ : state) {
        db::Recordset rs = db::Recordset::where(db, "stock", "productname = ?", {nameFor(pass++)});
        const qint64 rowid =
            db.scalar("SELECT rowid FROM stock WHERE productname = ?", {rs.text("productname")})
                .toLongLong();
        const double onHand = rs.number("servesonhand");
        sides.run("layer", [&] {
            rs.edit();
            rs.setValue("servesonhand", onHand - 1);
            rs.update();
        });
        sides.run("plain", [&] {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(*h, "UPDATE stock SET servesonhand = ? WHERE rowid = ?", -1, &st,
                               nullptr);
            sqlite3_bind_double(st, 1, onHand - 2);
            sqlite3_bind_int64(st, 2, rowid);
            sqlite3_step(st);
            sqlite3_finalize(st);
        });
    }
    sides.report(state);
}

}  // namespace

// Argument: the rows of the table.
BENCHMARK(Walk)->Unit(benchmark::kMillisecond)->Arg(10000);
BENCHMARK(Find)->Unit(benchmark::kMillisecond)->Arg(10000);
BENCHMARK(FindInSet)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(100000);
BENCHMARK(Update)->Unit(benchmark::kMillisecond)->Arg(10000);
