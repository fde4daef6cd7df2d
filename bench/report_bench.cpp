// A report of 100,000 rows (the tickets of a busy year, grouped by order) read and rendered to a
// PDF file, against running its query alone through the record-set layer, side by side in one
// run: "query" the rows selected and walked, "read" the rows laid out with their groups, "pdf"
// read, laid out and painted as PDF pages. Also reports the pages and the PDF's size, and the
// peak resident memory of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QTemporaryDir>

#include "benchapp.h"
#include "common/db/recordset.h"
#include "common/paths/paths.h"
#include "reports/catalogue.h"
#include "reports/report.h"
#include "sidebyside.h"

using namespace tillora;

namespace {

constexpr int kRows = 100000;

db::Database created(const QTemporaryDir& dir) {
    bench::ensureApplication();
    paths::setProductFolder(dir.path());
    return db::Database::create(dir.path() + "/kel.db",
                                "CREATE TABLE setup (header1 TEXT);"
                                "CREATE TABLE shiftorders (orderid TEXT, odate TEXT, otime TEXT, "
                                "TableId TEXT, billno TEXT, targetprinter TEXT, stafforder TEXT, "
                                "people REAL, specialname TEXT, server TEXT, detailline TEXT)");
}

struct Fixture {
    QTemporaryDir dir;
    db::Database db = created(dir);
    Fixture() {
        db.execute("INSERT INTO setup VALUES ('CAFE ROMA')");
        db.execute("BEGIN");
        for (int i = 0; i < kRows; ++i)
            db.execute(
                "INSERT INTO shiftorders (orderid, odate, otime, TableId, billno, targetprinter, "
                "stafforder, detailline) VALUES (?, ?, '1899-12-30 12:30:00', ?, '1045', ?, "
                "'Sam', ?)",
                {QString::number(i / 4),
                 QDate(2026, 1, 1).addDays(i % 365).toString(Qt::ISODate) + " 00:00:00",
                 QString("T%1").arg(i % 48), i % 2 ? "kitchen" : "bar",
                 QString(" %1 x Item number %2").arg(1 + i % 3).arg(i % 500)});
        db.execute("COMMIT");
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ReportOf100000Rows(benchmark::State& state) {
    Fixture& f = fixture();
    const reports::Definition d = reports::reprinticket();
    const reports::Selection bill = reports::Selection::equal("billno", "1045", "Bill 1045");
    bench::SideBySide ways("query");
    qsizetype bytes = 0;
    for (auto _ : state) {
        ways.run("query", [&] {
            const db::Recordset rs = db::Recordset::select(
                f.db,
                "SELECT * FROM (SELECT rowid AS line, orderid, odate, otime, TableId, "
                "targetprinter, stafforder, detailline, billno FROM shiftorders) WHERE billno = ? "
                "ORDER BY odate DESC, CAST(orderid AS INTEGER) DESC, targetprinter, line",
                {"1045"});
            qsizetype n = 0;
            for (db::Recordset r = rs; !r.eof(); r.moveNext()) n += r.text("detailline").size();
            benchmark::DoNotOptimize(n);
        });
        ways.run("read",
                 [&] { benchmark::DoNotOptimize(reports::read(d, f.db, bill).rows.size()); });
        ways.run("pdf", [&] { bytes = reports::pdf(reports::read(d, f.db, bill)).size(); });
    }
    ways.report(state);
    state.counters["pdf_bytes"] = double(bytes);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ReportOf100000Rows)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
