// The end-of-shift report of one shift of a restaurant: paid bills of 20 lines each, the items
// sold over a menu of 300 items, a tip each bill, the shift's cash movements and taxes, on a
// workstation that is its own host (the shift and the history in one database file), with and
// without a year of history (the item sales of the completed shifts, the Z-reads and the daily
// figures of a year). The records hold what the sales leave: the shift one row an item, its
// quantity and value the sums of its lines; the history one row an item a completed shift. Each
// run times, side by side:
// - figures: the shift's records read and the report's figures formed;
// - report: the same and every line of both documents laid out through the printers' line model;
// - print: the whole print of the report, the day's sales recorded (a durable write) and the cut.
// The shift of half the size is timed too, so that the runs show the time growing with the shift
// and not with the history. Each case also reports the peak resident memory of one whole print,
// made in a process of its own so that no other case's peak hides it.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/devices/printerbackend.h"
#include "common/devices/printers.h"
#include "common/paths/paths.h"
#include "endofshift/rules/shiftfigures.h"
#include "endofshift/rules/shiftrecords.h"
#include "endofshift/rules/shiftreport.h"
#include "sidebyside.h"
#include "startup/rules/install.h"

using namespace tillora;

namespace {

constexpr int kLinesPerBill = 20;

// A printer that takes every document and keeps nothing: the line model's work alone is timed.
class NullPrinter : public devices::PrinterBackend {
  public:
    QList<devices::PrinterInfo> installed() override { return {{"report", "null", "null:"}}; }
    void endDoc(const devices::PrinterInfo&, const devices::Document& d) override {
        lines += d.lines.size();
    }
    void write(const QString&, const QByteArray&) override {}
    qsizetype lines = 0;
};

constexpr int kHistoryShifts = 730;  // two a day for a year

// The lines 1..`lines` sold, the i-th of item i % 300 (its group i % 5), 1 + i % 3 units at
// 2.5 + i % 17, as `columns` SQL over them.
QString linesSold(const QString& columns) {
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
               "i < :lines) SELECT %1 FROM n")
        .arg(columns);
}

// An item's row as the sales of its lines leave it: its name, units, group and value.
const QString kItemRow = QStringLiteral(
    "'Menu item ' || (i % 300), total(1 + i % 3), 'ea', CASE i % 300 % 5 WHEN 0 THEN 'MEALS SOLD' "
    "WHEN 1 THEN 'DRINKS SOLD' WHEN 2 THEN 'BEER SOLD' WHEN 3 THEN 'WINE SOLD' ELSE 'MIXED SOLD' "
    "END, total(2.5 + i % 17)");

// The shift's item sales after `lines` lines sold: a row an item, in the order the items were
// first sold.
void shiftsales(db::Database& db, int lines) {
    db.execute(QStringLiteral("INSERT INTO shiftstocksales (item, qty, unit, ori, sval, ldate) ") +
                   linesSold(kItemRow + QStringLiteral(", '2026-12-15 00:00:00'")) +
                   QStringLiteral(" GROUP BY i % 300 ORDER BY min(i)"),
               {lines});
}

// The item sales the completions of the year kept after `lines` lines sold in it, spread evenly
// over its shifts: a row an item a shift, dated the shift's day, shift after shift.
void historysales(db::Database& db, int lines) {
    const QString shift = QStringLiteral("(i - 1) * %1 / :lines").arg(kHistoryShifts);
    db.execute(QStringLiteral("INSERT INTO valuestocksales (item, qty, unit, ori, sval, ldate) ") +
                   linesSold(kItemRow + QStringLiteral(", date('2025-12-15', '+' || (%1 / 2) || ' "
                                                       "days') || ' 00:00:00'")
                                            .arg(shift)) +
                   QStringLiteral(" GROUP BY %1, i % 300 ORDER BY min(i)").arg(shift),
               {lines});
}

// The shop's folder and database for one case; its connection is closed and its folder removed
// when the case ends, and the product folder of the run is put back.
struct Shop {
    QString before = paths::productFolder();
    QTemporaryDir dir;
    db::Database db;

    Shop(int lines, int history) : db(open(dir)) {
        db.execute(QStringLiteral("BEGIN"));
        const int bills = lines / kLinesPerBill;
        db.execute(QStringLiteral(
            "INSERT INTO zreadtimes (lastzreaddate, lastzreadtime) VALUES ('2026-12-14 00:00:00', "
            "'1899-12-30 23:05:10')"));
        db.execute(
            QStringLiteral("INSERT INTO dailytrans (cashpaid, cardpaid, voucherpaid, "
                           "chequepaid, guests, cashreceived) VALUES (?, ?, ?, ?, ?, ?)"),
            {bills * 21.5, bills * 40.25, bills * 1.5, bills * 2.0, bills * 3, bills * 23.0});
        db.execute(QStringLiteral("INSERT INTO vouchershifttotals (avouchertotal) VALUES (?)"),
                   {bills * 1.5});
        db.execute(QStringLiteral("INSERT INTO startingfloat (amount) VALUES (200)"));
        for (int i = 0; i < 40; ++i)
            db.execute(QStringLiteral("INSERT INTO shiftaddexp (staffname, cashadded, expenses, "
                                      "reason) VALUES ('Ann', ?, ?, 'Supplies')"),
                       {i % 2 ? QVariant(20.0) : QVariant(), i % 2 ? QVariant() : QVariant(7.5)});
        for (const char* tax : {"GST", "City Tax", "Liquor Tax"})
            db.execute(QStringLiteral("INSERT INTO shifttax (taxname, taxvalue) VALUES (?, ?)"),
                       {QString::fromLatin1(tax), bills * 0.75});
        shiftsales(db, lines);
        // A tip each bill, every third on a card: a payment writes a cash tip and a card tip
        // in rows of their own.
        db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                                  "n WHERE i < ?) INSERT INTO tips (staff, tvalue, cardtip, "
                                  "ldate) SELECT 'Waiter ' || (i % 12), CASE WHEN i % 3 THEN 1 + "
                                  "i % 4 END, CASE WHEN i % 3 = 0 THEN 1 + i % 4 END, "
                                  "'2026-12-15 00:00:00' FROM n"),
                   {bills});
        if (history > 0) {
            historysales(db, history);
            db.execute(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 730) "
                "INSERT INTO profitloss (ldate, totalsales, stationid, shiftstart) SELECT "
                "date('2025-12-15', '+' || (i / 2) || ' days'), 4000 + i, 'TILL1', "
                "datetime('2025-12-15', '+' || (i * 12) || ' hours') FROM n"));
            db.execute(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 730) "
                "INSERT INTO zread (ldate, staffdone, cashpaid, totalsales, workstationid) SELECT "
                "date('2025-12-15', '+' || (i / 2) || ' days'), 'Ann', 2000, 4000, 'TILL1' "
                "FROM n"));
        }
        db.execute(QStringLiteral("COMMIT"));
    }

    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;
    ~Shop() {
        // The last copy, `db`, goes before the folder does, and the connection with it.
        db::closeAll();
        paths::setProductFolder(before);
    }

    static db::Database open(const QTemporaryDir& dir) {
        paths::setProductFolder(dir.path());
        startup::buildDatabase(dir.path() + "/kel.db");
        return db::Database::open(QStringLiteral("c:\\tillora\\kel"));
    }
};

// The count screen of the shift, as the report reads it.
endofshift::CountScreen screenOf(int lines) {
    const int bills = lines / kLinesPerBill;
    endofshift::CountScreen s;
    s.cashdockets = QString::number(bills * 21.5);
    s.cardtext = QString::number(bills * 40.25);
    s.chequetext = QString::number(bills * 2.0);
    s.gifttext = QString::number(bills * 1.5);
    s.floattext = "200";
    s.floatleft = "200.00";
    s.shouldtotaltext = QString::number(bills * 21.5 + 200);
    s.cashtotal = s.shouldtotaltext;
    s.balance = "0.00";
    s.cashtotake = QString::number(bills * 21.5);
    s.usertext = "Ann";
    s.shiftcashreceived = bills * 23.0;
    return s;
}

double residentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

// Runs `work` once in a child process, which starts with this one's memory and fixture, and
// books the child's peak resident memory and the peak's growth over what it started with. The
// child first hands back the heap this process freed and starts its peak afresh, so that what an
// earlier case left behind neither hides the growth nor stands for it.
void peakOf(benchmark::State& state, const std::function<void()>& work) {
    int pipefd[2];
    if (pipe(pipefd) != 0) {
        state.SkipWithError("no pipe to the print's process");
        return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipefd[0]);
        malloc_trim(0);
        QFile peak(QStringLiteral("/proc/self/clear_refs"));
        if (peak.open(QIODevice::WriteOnly)) peak.write("5");
        peak.close();
        double mb[2] = {residentMb(), 0};
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        mb[1] = double(usage.ru_maxrss) / 1024.0;
        const bool written = write(pipefd[1], mb, sizeof mb) == ssize_t(sizeof mb);
        _exit(written ? 0 : 1);
    }
    close(pipefd[1]);
    double mb[2] = {0, 0};
    const bool read = pid > 0 && ::read(pipefd[0], mb, sizeof mb) == ssize_t(sizeof mb);
    close(pipefd[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || !read) {
        state.SkipWithError("the print in a process of its own failed");
        return;
    }
    state.counters["peak_rss_mb"] = mb[1];
    state.counters["peak_growth_mb"] = mb[1] - mb[0];
}

void EndOfShiftReport(benchmark::State& state) {
    const int lines = int(state.range(0));
    Shop shop(lines, int(state.range(1)));
    auto printer = std::make_shared<NullPrinter>();
    devices::setBackend(printer);
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(23, 40, 0)));
    const endofshift::CountScreen screen = screenOf(lines);
    // Before the timed runs, whose freed memory the child would otherwise start with.
    peakOf(state,
           [&] { endofshift::printendofshift(screen, QString(), shop.db, shop.db, clock::now()); });
    bench::SideBySide sides("figures");
    for (auto _ : state) {
        sides.run("figures", [&] {
            const endofshift::ShiftRecords r = endofshift::readshiftrecords(shop.db, shop.db);
            benchmark::DoNotOptimize(endofshift::reportfigures(screen, r).gross);
        });
        sides.run("report", [&] {
            const endofshift::ShiftRecords r = endofshift::readshiftrecords(shop.db, shop.db);
            const endofshift::ReportFigures f = endofshift::reportfigures(screen, r);
            devices::Printers& p = devices::printers();
            endofshift::printsales(p, screen, r, f, clock::now());
            p.endDoc();
            endofshift::printtips(p, r, f);
            p.endDoc();
        });
        sides.run("print", [&] {
            endofshift::printendofshift(screen, QString(), shop.db, shop.db, clock::now());
        });
    }
    sides.report(state);
    // Each pass lays the report out twice: once for "report", once for "print".
    state.counters["report_lines"] = double(printer->lines) / double(2 * state.iterations());
    devices::setBackend(nullptr);
    clock::reset();
}

}  // namespace

// Arguments: lines of items sold in the shift, lines of items sold in the year of history.
BENCHMARK(EndOfShiftReport)
    ->Args({50'000, 0})
    ->Args({100'000, 0})
    ->Args({100'000, 1'000'000})
    ->Args({1'000'000, 1'000'000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
