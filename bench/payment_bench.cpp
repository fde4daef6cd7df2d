// One whole cash payment of a bill of 20 lines on separate local and shared databases, from
// the press of "OK /Process Payment" to the payment shown processed (the drawer log, the kick,
// the receipt and the recording), with the commits each database takes for it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "benchapp.h"
#include "common/db/transaction.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "support/handover.h"

using namespace tillora;

namespace {

constexpr int kLines = 20;

int commitHook(void* counter) {
    ++*static_cast<int*>(counter);
    return 0;
}

struct Till : bench::Workstation {
    void fill() {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        local.execute(
            "UPDATE setup SET datalocation = ?, drawprinter = 'bill', billprinter = 'bill', "
            "cashdrawer = 1, cdstring = 'p', poleprinter = NULL",
            {"\\\\HOST\\Tillora"});
        db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
        db::Transaction unit(shared);
        shared.execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno) VALUES ('T1', 4, 'Sam', "
            "'12')");
        for (int k = 0; k < kLines; ++k)
            shared.execute(
                "INSERT INTO tablecontent (TableId, recordid, itemname, category, origin, "
                "itemqty, itemordered, itemsaleprice, linetotal) VALUES ('T1', ?, ?, 'MainsA', "
                "'m', 1, 2, 5, 5)",
                {k + 1, QString("Item %1").arg(k + 1)});
        unit.commit();
    }
};

Till& till() {
    return bench::kept<Till>([](Till& made) { made.fill(); });
}

void CashPayment(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(19, 15)));
    Till& t = till();
    around.enter(t.product, t.net);
    orderentry::enterceipt& order = forms::loaded<orderentry::enterceipt>();
    int sharedCommits = 0, localCommits = 0;
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    db::Database local = db::Database::open("c:\\tillora\\kel");
    for (auto _ : state) {
        state.PauseTiming();
        shared.execute("UPDATE tables SET Billpaid = 0");
        order.billtotal->setText("100.00");
        payment::cashform& c = forms::loaded<payment::cashform>();
        // T1's bill of 100.00 handed over by Sam, as PAY hands it over.
        c.open(test::request({"T1", "100.00", "12", "", "Sam"}));
        c.cashbutt->click();
        c.cashreceivedtext->setText("100");
        sqlite3_commit_hook(shared.handle(), commitHook, &sharedCommits);
        sqlite3_commit_hook(local.handle(), commitHook, &localCommits);
        state.ResumeTiming();
        c.Command2->click();
        state.PauseTiming();
        sqlite3_commit_hook(shared.handle(), nullptr, nullptr);
        sqlite3_commit_hook(local.handle(), nullptr, nullptr);
        const bool processed = c.printedtext->text() == QLatin1String("y");
        c.unload();
        state.ResumeTiming();
        if (!processed) {
            state.SkipWithError("the payment was not recorded");
            break;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["shared_commits"] = sharedCommits / runs;
    state.counters["local_commits"] = localCommits / runs;
    if (!t.dialogs.shown().isEmpty()) state.SkipWithError("the payment showed a box");
}

}  // namespace

BENCHMARK(CashPayment)->Unit(benchmark::kMillisecond);
