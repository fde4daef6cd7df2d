// One pass of the table plan's 100 ms refresh on a busy evening: a plan of tables (the argument),
// each with its open bill and a name line, and the lock files of 8 workstations. The pass's
// share of its interval is reported as "interval_pct" (the goal: below 1 %).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "benchapp.h"
#include "common/db/transaction.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "tables/seltable.h"

using namespace tillora;

namespace {

constexpr int kLinesPerBill = 8;
constexpr int kWorkstations = 8;
constexpr double kIntervalMs = 100;

QString tableId(int i) {
    return QString("T%1").arg(i + 1);
}

struct Floor : bench::Workstation {
    tables::seltable* plan = nullptr;
    int tables = 0;

    void fill() {
        db::Database shared = bench::eveningShared();
        db::Transaction unit(shared);
        for (int i = 0; i < tables; ++i) {
            const QString id = tableId(i);
            shared.execute(
                "INSERT INTO tablenames (id, TableId, \"left\", top) VALUES (?, ?, ?, ?)",
                {i, id, 300 + (i % 16) * 900, 300 + (i / 16) * 740});
            bench::addEveningBill(shared, id, i, kLinesPerBill);
        }
        unit.commit();
        bench::holdTables(kWorkstations, tableId);
    }
};

// Made for the first size asked: its screens stay loaded for the whole run.
Floor& floorOfTables(int tables) {
    return bench::kept<Floor>([tables](Floor& made) {
        made.tables = tables;
        made.fill();
        forms::loaded<orderentry::enterceipt>().serverallowed->setText("all");
        made.plan = &forms::loaded<tables::seltable>();
        made.plan->Timer1->stop();  // the passes measured are the only ones
        made.plan->show();
        made.dialogs.take();  // what the loads had to say
    });
}

void TablePlanRefresh(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(19, 15)));
    Floor& f = floorOfTables(int(state.range(0)));
    around.enter(f.product, f.net);
    if (f.plan->globcount != state.range(0)) {
        state.SkipWithError("the plan is not the one measured");
        return;
    }
    f.plan->Timer1_Timer();  // the first pass paints every button
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) f.plan->Timer1_Timer();
    const double perPassMs = double(clock.nsecsElapsed()) / 1e6 / double(state.iterations());
    state.counters["interval_pct"] = perPassMs / kIntervalMs * 100.0;
    if (!f.dialogs.shown().isEmpty()) state.SkipWithError("the pass showed a box");
}

}  // namespace

// Argument: the tables of the plan.
BENCHMARK(TablePlanRefresh)->Unit(benchmark::kMicrosecond)->Arg(200);
