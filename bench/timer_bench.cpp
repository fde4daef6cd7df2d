// One pass of the order entry screen's 200 ms timer on a busy evening: open bills at tables (the
// argument), 48 of them on table buttons, and 10 take-away orders, each with its lines and a
// customer name, 50 served tables and the lock files of 8 workstations.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "benchapp.h"
#include "common/clock/clock.h"
#include "common/db/transaction.h"
#include "common/devices/printers.h"
#include "common/devices/spoolprinters.h"
#include "common/devices/systembackend.h"
#include "common/dialogs/dialogdouble.h"
#include "common/forms/form.h"
#include "common/paths/paths.h"
#include "common/shell/shelldouble.h"
#include "orderentry/enterceipt.h"
#include "startup/rules/install.h"
#include "tables/rules/tablelock.h"

using namespace tillora;

namespace {

int dineIn = 0;  // the tables with an open bill, made once for the first size asked
constexpr int kTakeAway = 10;
constexpr int kLinesPerBill = 8;
constexpr int kServed = 50;
constexpr int kWorkstations = 8;

QString tableId(int i) {
    return i < dineIn ? QString("T%1").arg(i + 1) : QString("Take Out-%1").arg(i - dineIn + 1);
}

// The product folder, the host's share and the screen, built once; the folders of the other
// benchmarks are put back after each run.
struct Workplace : bench::Workstation {
    orderentry::enterceipt* screen = nullptr;

    Workplace() {
        QFile gif(product + "/serveme.GIF");
        gif.open(QIODevice::WriteOnly);
        gif.write(
            QByteArray::fromHex("47494638396101000100800000ffffff00000021f904010000000"
                                "02c00000000010001000002024401003b"));
    }

    void fill() {
        db::Database shared = bench::eveningShared();
        db::Transaction unit(shared);
        for (int i = 0; i < dineIn + kTakeAway; ++i)
            bench::addEveningBill(shared, tableId(i), i, kLinesPerBill);
        for (int i = 0; i < kServed; ++i)
            shared.execute("INSERT INTO active (\"table\", lastserviced) VALUES (?, ?)",
                           {tableId(i), QDateTime(clock::today(), QTime(18, i % 60))});
        unit.commit();
        bench::holdTables(kWorkstations, tableId);
    }
};

// Made for the first size asked: its screens stay loaded for the whole run.
Workplace& workplace(int tables) {
    return bench::kept<Workplace>([tables](Workplace& made) {
        dineIn = tables;
        made.fill();
        made.screen = &forms::loaded<orderentry::enterceipt>();
        for (int i = 0; i < 48; ++i) {
            made.screen->Command1[i]->setProperty("tag", tableId(i));
            made.screen->Command1[i]->setText(tableId(i));
            made.screen->Command1[i]->setVisible(true);
        }
        for (int i = 0; i < kTakeAway; ++i) {
            made.screen->takebutt[i]->setProperty("tag", tableId(dineIn + i));
            made.screen->takebutt[i]->setVisible(true);
        }
        made.screen->serverallowed->setText("all");
        made.dialogs.take();  // what the load had to say
    });
}

void TimerPass(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(19, 15)));
    Workplace& w = workplace(int(state.range(0)));
    around.enter(w.product, w.net);
    if (dineIn != state.range(0)) {
        state.SkipWithError("one size of evening a run");
        return;
    }
    w.screen->Timer1_Timer();  // the first pass paints every button
    for (auto _ : state) w.screen->Timer1_Timer();
    if (!w.dialogs.shown().isEmpty()) state.SkipWithError("the pass showed a box");
}

}  // namespace

// Argument: the tables with an open bill.
BENCHMARK(TimerPass)->Unit(benchmark::kMicrosecond)->Arg(190);
