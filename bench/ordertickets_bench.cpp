// Sending one order (its lines the argument) to three printers (the spool printers kitchen, bar and
// report), from the press of "Print Tickets/Order" to the last line marked sent and the bill read
// back, with the commits each database takes for it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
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

using namespace tillora;

namespace {

// The two arrays are paired by index: fill() sets kPrinters[d] for kDepartments[d], so Mains goes
// to kitchen and Drinks to bar. Its loops count to 3 and take k % 3, so a department added here
// must change those numbers too.
const char* const kDepartments[] = {"Mains", "Drinks", "Desserts"};
const char* const kPrinters[] = {"kitchen", "bar", "report"};

// SQLite calls this as a transaction is about to commit. Returning 0 lets the commit go on; any
// other value would turn it into a rollback.
int commitHook(void* counter) {
    ++*static_cast<int*>(counter);
    return 0;
}

struct Workplace : bench::Workstation {
    orderentry::enterceipt* screen = nullptr;

    // Must be set before fill(), which inserts this many lines; SendOrder later compares the lines
    // marked sent with it.
    int lines = 0;

    void fill() {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        local.execute("UPDATE setup SET datalocation = ?", {"\\\\HOST\\Tillora"});
        for (int d = 0; d < 3; ++d)
            local.execute(
                "INSERT INTO localprinters (category, catmenu, printername) "
                "VALUES (?, 'A', ?)",
                {kDepartments[d], kPrinters[d]});
        db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
        shared.execute("UPDATE setup SET staffsales = 1");
        // One transaction around the table and its lines, so that they are committed together
        // rather than line by line.
        db::Transaction unit(shared);
        shared.execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno) "
            "VALUES ('T1', 4, 'Sam', '12')");
        // The lines take the departments in turn, so each printer gets a share: 40 lines give 14
        // for Mains and 13 each for Drinks and Desserts. The category is the department followed
        // by the 'A' stored as catmenu, as in "MainsA".
        for (int k = 0; k < lines; ++k)
            shared.execute(
                "INSERT INTO tablecontent (TableId, recordid, itemname, category, "
                "origin, itemqty, itemordered, itemsaleprice, linetotal) "
                "VALUES ('T1', ?, ?, ?, 'm', 2, 0, 9.5, 19)",
                {k + 1, QString("Item %1").arg(k + 1), QString(kDepartments[k % 3]) + "A"});
        unit.commit();
    }

    // Puts the order back to unsent, since a pass leaves its lines marked, and empties the spool
    // folders so that printed files don't pile up from pass to pass.
    void unsend() {
        db::Database::open("\\\\HOST\\Tillora\\kel")
            .execute("UPDATE tablecontent SET itemordered = 0");
        for (const char* p : kPrinters) {
            QDir folder(devices::spoolFolder(p));
            for (const QString& f : folder.entryList(QDir::Files)) folder.remove(f);
        }
    }
};

// Made for the first size asked: its screens stay loaded for the whole run.
Workplace& workplace(int lines) {
    return bench::kept<Workplace>([lines](Workplace& made) {
        made.lines = lines;
        made.fill();
        made.screen = &forms::loaded<orderentry::enterceipt>();
        made.screen->serverallowed->setText("Sam");
        made.screen->show();
        made.dialogs.take();
    });
}

void SendOrder(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(19, 15)));
    Workplace& w = workplace(int(state.range(0)));
    around.enter(w.product, w.net);
    // A workplace made for 40 lines still holds 40 when 100 are asked for, so the run stops here
    // instead of reporting a time under the wrong size.
    if (w.lines != state.range(0)) {
        state.SkipWithError("one size of order a run");
        return;
    }
    orderentry::enterceipt& s = *w.screen;
    int sharedCommits = 0, localCommits = 0;
    // A commit hook belongs to one connection, so the counts cover only what is committed through
    // these two handles.
    sqlite3* sharedDb = db::Database::open("\\\\HOST\\Tillora\\kel").handle();
    sqlite3* localDb = db::Database::open("c:\\tillora\\kel").handle();
    for (auto _ : state) {
        state.PauseTiming();
        w.unsend();
        s.table->setText("T1");
        s.people->setText("4");
        s.service->setText("Sam");
        s.billno->setText("12");
        // Hooked after unsend(), whose own update would otherwise be counted as a commit of the
        // order.
        sqlite3_commit_hook(sharedDb, commitHook, &sharedCommits);
        sqlite3_commit_hook(localDb, commitHook, &localCommits);
        state.ResumeTiming();
        s.ordercheck();
        state.PauseTiming();
        // Unhooked before the next unsend(), and before the counters, which are locals of this
        // function, go out of scope.
        sqlite3_commit_hook(sharedDb, nullptr, nullptr);
        sqlite3_commit_hook(localDb, nullptr, nullptr);
        state.ResumeTiming();
    }
    // A double, so that the average keeps its fraction: 5 commits in 2 passes give 2.5.
    const double runs = static_cast<double>(state.iterations());
    state.counters["shared_commits"] = sharedCommits / runs;
    state.counters["local_commits"] = localCommits / runs;
    if (!w.dialogs.shown().isEmpty()) state.SkipWithError("the order showed a box");
    // unsend() sets every line to 0 before each pass, so this count judges the last pass alone: 39
    // lines at 2 out of 40 fail the run.
    if (db::Database::open("\\\\HOST\\Tillora\\kel")
            .scalar("SELECT count(*) FROM tablecontent WHERE itemordered = 2")
            .toInt() != w.lines)
        state.SkipWithError("not every line was marked sent");
}

}  // namespace

// Argument: the lines of the order.
BENCHMARK(SendOrder)->Unit(benchmark::kMillisecond)->Arg(40);
