// The raw stock screen's list as the name search box fills it with each letter typed: the raw
// products whose name begins with the typed text, each value shown as the list shows it, on a
// table of raw products (the argument), against plain SQLite copying the same rows as texts.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>

#include "benchapp.h"
#include "common/db/transaction.h"
#include "plainsqlite.h"
#include "sidebyside.h"
#include "stock/rules/rawstock.h"

using namespace tillora;

namespace {

const QStringList kProducts = {"Bun",     "Beef",  "Cheese", "Tomato", "Lettuce", "Onion",
                               "Chicken", "Flour", "Sugar",  "Butter", "Milk",    "Cream",
                               "Coke",    "Lemon", "Lime",   "Mint",   "Basil",   "Garlic"};

struct RawStock : bench::Workstation {
    int products = 0;

    void fill() {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        local.execute("UPDATE setup SET datalocation = ?", {"\\\\HOST\\Tillora"});
        db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
        db::Transaction unit(shared);
        for (int i = 0; i < products; ++i)
            shared.execute(
                "INSERT INTO bulkstock (stockname, qty, unit, lastpurchprice, reorder, vendorid, "
                "barcode) VALUES (?, ?, 'KG', ?, 5, 'Fresh Foods', ?)",
                {QString("%1 %2").arg(kProducts[i % kProducts.size()]).arg(i), (i % 400) * 0.25,
                 (i % 90) * 0.35, QString("93%1").arg(i, 10, 10, QChar('0'))});
        unit.commit();
    }
};

void StockSearch(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    RawStock& r = bench::kept<RawStock>([&](RawStock& made) {
        made.products = int(state.range(0));
        made.fill();
    });
    around.enter(r.product, r.net);
    if (r.products != state.range(0)) {
        state.SkipWithError("one size of raw stock table a run");
        return;
    }
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    bench::Plain plain(shared.fileName());
    bench::SideBySide sides("plain");
    int pass = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        const QString typed = kProducts[pass++ % kProducts.size()].left(3).toLower();
        sides.run("layer", [&] {
            found = stock::listByName(shared, typed).rows.size();
            benchmark::DoNotOptimize(found);
        });
        sides.run("plain", [&] {
            const auto rows = plain.rows(
                "SELECT stockname, qty, unit, lastpurchprice, reorder, vendorid, barcode FROM "
                "bulkstock WHERE stockname LIKE ? ESCAPE '\\' ORDER BY stockname",
                (typed + "%").toUtf8());
            benchmark::DoNotOptimize(rows.size());
        });
    }
    sides.report(state);
    state.counters["products_listed"] = double(found);
}

}  // namespace

// Argument: the raw products of the table.
BENCHMARK(StockSearch)->Unit(benchmark::kMillisecond)->Arg(20000);
