// One whole cash payment of a bill (its lines the argument) on separate local and shared
// databases, from the press of "OK /Process Payment" to the payment shown processed (the drawer
// log, the kick, the receipt and the recording), with the commits each database takes for it;
// side by side with "bare": the same number of commits on the same files done by plain SQLite,
// a row written in each, the least a payment's durable writes can cost.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "benchapp.h"
#include "common/db/transaction.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "sidebyside.h"
#include "support/handover.h"

using namespace tillora;

namespace {

int commitHook(void* counter) {
    ++*static_cast<int*>(counter);
    return 0;
}

struct Till : bench::Workstation {
    int lines = 0;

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
        for (int k = 0; k < lines; ++k)
            shared.execute(
                "INSERT INTO tablecontent (TableId, recordid, itemname, category, origin, "
                "itemqty, itemordered, itemsaleprice, linetotal) VALUES ('T1', ?, ?, 'MainsA', "
                "'m', 1, 2, 5, 5)",
                {k + 1, QString("Item %1").arg(k + 1)});
        unit.commit();
        for (db::Database* d : {&local, &shared}) d->execute("CREATE TABLE bare (n INTEGER)");
    }
};

// Made for the first size asked: its screens stay loaded for the whole run.
Till& till(int lines) {
    return bench::kept<Till>([lines](Till& made) {
        made.lines = lines;
        made.fill();
    });
}

// Plain SQLite on a database file, as durable as the program's connections.
class Bare {
  public:
    explicit Bare(const QString& file) {
        sqlite3_open_v2(file.toUtf8(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(h_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                     nullptr);
        sqlite3_prepare_v2(h_, "INSERT INTO bare VALUES (1)", -1, &insert_, nullptr);
    }
    ~Bare() {
        sqlite3_finalize(insert_);
        sqlite3_close(h_);
    }
    // `n` transactions of a row each.
    void commits(int n) {
        for (int i = 0; i < n; ++i) {
            sqlite3_exec(h_, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_step(insert_);
            sqlite3_reset(insert_);
            sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr);
        }
    }

  private:
    sqlite3* h_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

void CashPayment(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(19, 15)));
    Till& t = till(int(state.range(0)));
    around.enter(t.product, t.net);
    if (t.lines != state.range(0)) {
        state.SkipWithError("one size of bill a run");
        return;
    }
    orderentry::enterceipt& order = forms::loaded<orderentry::enterceipt>();
    int sharedCommits = 0, localCommits = 0;
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    db::Database local = db::Database::open("c:\\tillora\\kel");
    Bare bareShared(shared.fileName()), bareLocal(local.fileName());
    bench::SideBySide sides("bare");
    for (auto _ : state) {
        state.PauseTiming();
        shared.execute("UPDATE tables SET Billpaid = 0");
        order.billtotal->setText("100.00");
        payment::cashform& c = forms::loaded<payment::cashform>();
        // T1's bill of 100.00 handed over by Sam, as PAY hands it over.
        c.open(test::request({"T1", "100.00", "12", "", "Sam"}));
        c.cashbutt->click();
        c.cashreceivedtext->setText("100");
        const int sharedBefore = sharedCommits, localBefore = localCommits;
        sqlite3_commit_hook(shared.handle(), commitHook, &sharedCommits);
        sqlite3_commit_hook(local.handle(), commitHook, &localCommits);
        state.ResumeTiming();
        sides.run("payment", [&] { c.Command2->click(); });
        state.PauseTiming();
        sqlite3_commit_hook(shared.handle(), nullptr, nullptr);
        sqlite3_commit_hook(local.handle(), nullptr, nullptr);
        const bool processed = c.printedtext->text() == QLatin1String("y");
        c.unload();
        sides.run("bare", [&] {
            bareLocal.commits(localCommits - localBefore);
            bareShared.commits(sharedCommits - sharedBefore);
        });
        state.ResumeTiming();
        if (!processed) {
            state.SkipWithError("the payment was not recorded");
            break;
        }
    }
    sides.report(state);
    const double runs = static_cast<double>(state.iterations());
    state.counters["shared_commits"] = sharedCommits / runs;
    state.counters["local_commits"] = localCommits / runs;
    if (!t.dialogs.shown().isEmpty()) state.SkipWithError("the payment showed a box");
}

}  // namespace

// Argument: the lines of the bill paid.
BENCHMARK(CashPayment)->Unit(benchmark::kMillisecond)->Arg(20);
