// One whole cash payment of a bill of N lines (the argument) on separate local and shared
// databases, the bill held by the order screen as its table's opening leaves it, from the press
// of "OK /Process Payment" to the payment shown processed (the drawer log, the kick, the receipt
// and the recording), with the commits each database takes for it; side by side with "bare":
// the payment's own writes and commits, as it ran them on each file (its statements with their
// values, in their order), done again by plain SQLite on the same files with each statement
// prepared before it is timed: the least the payment's durable writes can cost.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "benchapp.h"
#include "common/db/transaction.h"
#include "common/forms/form.h"
#include "common/paths/paths.h"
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
    int lines = -1;

    Till() {
        // Its own folders, whatever ran before it.
        paths::setProductFolder(product);
        paths::setNetworkRoot(net);
        db::Database local = db::Database::open("c:\\tillora\\kel");
        local.execute(
            "UPDATE setup SET datalocation = ?, drawprinter = 'bill', billprinter = 'bill', "
            "cashdrawer = 1, cdstring = 'p', poleprinter = NULL",
            {"\\\\HOST\\Tillora"});
    }

    // Table T1's bill of `count` lines of 5.00, in place of the one before.
    void fill(int count) {
        db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
        db::Transaction unit(shared);
        shared.execute("DELETE FROM tables");
        shared.execute("DELETE FROM tablecontent");
        shared.execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno) VALUES ('T1', 4, 'Sam', "
            "'12')");
        for (int k = 0; k < count; ++k)
            shared.execute(
                "INSERT INTO tablecontent (TableId, recordid, itemname, category, origin, "
                "itemqty, itemordered, itemsaleprice, linetotal) VALUES ('T1', ?, ?, 'MainsA', "
                "'m', 1, 2, 5, 5)",
                {k + 1, QString("Item %1").arg(k + 1)});
        unit.commit();
        lines = count;
    }
};

// Made once for the whole run: its screens stay loaded.
Till& till() {
    return bench::kept<Till>([](Till&) {});
}

// The statements that write or end a unit of work, as a payment runs them on the program's
// connections, with their values.
struct Writes {
    struct Run {
        sqlite3* db;
        std::string sql;
    };
    std::vector<Run> runs;

    static int trace(unsigned, void* self, void* stmt, void*) {
        auto* s = static_cast<sqlite3_stmt*>(stmt);
        char* sql = sqlite3_expanded_sql(s);
        if (sql && (!sqlite3_stmt_readonly(s) || isTransaction(sql)))
            static_cast<Writes*>(self)->runs.push_back({sqlite3_db_handle(s), sql});
        sqlite3_free(sql);
        return 0;
    }
    static bool isTransaction(const char* sql) {
        for (const char* word : {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"})
            if (sqlite3_strnicmp(sql, word, int(std::strlen(word))) == 0) return true;
        return false;
    }
    void watch(sqlite3* db) { sqlite3_trace_v2(db, SQLITE_TRACE_STMT, trace, this); }
    static void stop(sqlite3* db) { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
};

// Plain SQLite on a database file, as durable as the program's connections.
class Bare {
  public:
    explicit Bare(const QString& file) {
        sqlite3_open_v2(file.toUtf8(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(h_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                     nullptr);
    }
    ~Bare() { sqlite3_close(h_); }
    sqlite3* handle() const { return h_; }

  private:
    sqlite3* h_ = nullptr;
};

// The statements of a payment prepared on the bare connections, ready to be run in their order.
class Prepared {
  public:
    Prepared(const Writes& writes, sqlite3* shared, const Bare& bareShared, const Bare& bareLocal) {
        for (const Writes::Run& w : writes.runs) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2((w.db == shared ? bareShared : bareLocal).handle(), w.sql.c_str(),
                               -1, &st, nullptr);
            if (st) statements_.push_back(st);
        }
    }
    ~Prepared() {
        for (sqlite3_stmt* st : statements_) sqlite3_finalize(st);
    }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    // Each statement stepped to its end; one the data refuses the second time (a key written
    // once) costs its try, as a write does.
    void run() {
        for (sqlite3_stmt* st : statements_) {
            while (sqlite3_step(st) == SQLITE_ROW) {
            }
            sqlite3_reset(st);
        }
    }

  private:
    std::vector<sqlite3_stmt*> statements_;
};

void CashPayment(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(19, 15)));
    Till& t = till();
    around.enter(t.product, t.net);
    if (t.lines != state.range(0)) t.fill(int(state.range(0)));
    const QString due = QString::number(5 * t.lines) + ".00";
    orderentry::enterceipt& order = forms::loaded<orderentry::enterceipt>();
    int sharedCommits = 0, localCommits = 0;
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    db::Database local = db::Database::open("c:\\tillora\\kel");
    Bare bareShared(shared.fileName()), bareLocal(local.fileName());
    bench::SideBySide sides("bare");
    size_t statements = 0;
    qlonglong recorded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shared.execute("UPDATE tables SET Billpaid = 0");
        // T1 opened on the order screen, and its bill handed over by Sam, as PAY hands it over.
        order.table->setText("T1");
        order.readbill("T1");
        payment::cashform& c = forms::loaded<payment::cashform>();
        c.open(test::request({"T1", due, "12", "", "Sam"}));
        c.cashbutt->click();
        c.cashreceivedtext->setText(due);
        const qlonglong soldBefore = shared.scalar("SELECT count(*) FROM savedbills").toLongLong();
        sqlite3_commit_hook(shared.handle(), commitHook, &sharedCommits);
        sqlite3_commit_hook(local.handle(), commitHook, &localCommits);
        Writes writes;
        writes.watch(shared.handle());
        writes.watch(local.handle());
        state.ResumeTiming();
        sides.run("payment", [&] { c.Command2->click(); });
        state.PauseTiming();
        Writes::stop(shared.handle());
        Writes::stop(local.handle());
        sqlite3_commit_hook(shared.handle(), nullptr, nullptr);
        sqlite3_commit_hook(local.handle(), nullptr, nullptr);
        const bool processed = c.printedtext->text() == QLatin1String("y");
        recorded = shared.scalar("SELECT count(*) FROM savedbills").toLongLong() - soldBefore;
        c.unload();
        // What the screens posted is handled between payments, as the program's event loop does.
        QCoreApplication::sendPostedEvents();
        statements = writes.runs.size();
        {
            Prepared bare(writes, shared.handle(), bareShared, bareLocal);
            sides.run("bare", [&] { bare.run(); });
        }
        state.ResumeTiming();
        if (!processed || recorded != 1) {
            state.SkipWithError("the payment was not recorded");
            break;
        }
    }
    sides.report(state);
    state.counters["bare_statements"] = double(statements);
    const double runs = static_cast<double>(state.iterations());
    state.counters["shared_commits"] = sharedCommits / runs;
    state.counters["local_commits"] = localCommits / runs;
    if (!t.dialogs.shown().isEmpty()) state.SkipWithError("the payment showed a box");
}

// What the event loop does next for a screen just shown: the events it posted handled, and the
// whole window painted.
void painted(forms::Form& screen) {
    QCoreApplication::sendPostedEvents();
    benchmark::DoNotOptimize(screen.window()->grab());
}

// "PAY " pressed on the order screen holding T1's bill of N lines (the argument), the drawer's
// member in charge taking it, up to the payment screen shown and painted; side by side with
// "paint": the same payment screen, shown, painted again: the least the screen can cost.
void PayToScreen(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(19, 15)));
    Till& t = till();
    around.enter(t.product, t.net);
    if (t.lines != state.range(0)) t.fill(int(state.range(0)));
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    db::Database local = db::Database::open("c:\\tillora\\kel");
    shared.execute("UPDATE tables SET Billpaid = 0");
    // Every bill counts as printed, and Sam is in charge of the drawer, for this run only.
    const QVariant printbill = shared.scalar("SELECT printbill FROM setup");
    const QVariant drawlive = local.scalar("SELECT drawlive FROM security");
    const QVariant incharge = local.scalar("SELECT drawincharge FROM security");
    shared.execute("UPDATE setup SET printbill = 0");
    local.execute("UPDATE security SET drawlive = 1, drawincharge = 'Sam'");
    orderentry::enterceipt& order = forms::loaded<orderentry::enterceipt>();
    order.show();
    payment::cashform& pay = forms::instance<payment::cashform>();
    const QString due = QString::number(5 * t.lines) + ".00";
    bench::SideBySide sides("paint");
    bool shown = true;
    for (auto _ : state) {
        state.PauseTiming();
        order.table->setText("T1");
        order.readbill("T1");
        state.ResumeTiming();
        sides.run("pay", [&] {
            order.openbutt->click();
            painted(pay);
        });
        state.PauseTiming();
        shown = shown && pay.isActive() && pay.balancetext->text() == due;
        sides.run("paint", [&] { painted(pay); });
        pay.unload();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        if (!shown) break;
    }
    sides.report(state);
    shared.execute("UPDATE setup SET printbill = ?", {printbill});
    local.execute("UPDATE security SET drawlive = ?, drawincharge = ?", {drawlive, incharge});
    if (!shown) state.SkipWithError("the payment screen was not shown with the bill");
    if (!t.dialogs.shown().isEmpty()) state.SkipWithError("PAY showed a box");
}

}  // namespace

BENCHMARK(PayToScreen)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(100);
// Argument: the lines of the bill paid.
BENCHMARK(CashPayment)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(20)->Arg(100);
