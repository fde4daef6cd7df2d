// A report of 100,000 rows (the tickets of a busy year, grouped by order) read and rendered to a
// PDF file, against running its query alone through the record-set layer, side by side in one
// run: "query" the rows selected and walked, "read" the rows laid out with their groups, "pdf"
// read, laid out and written as a PDF file, "qt" the same pages painted through Qt's own PDF
// writer, as the printers and the preview draw them. Also reports the PDF's size and the peak
// resident memory of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "benchapp.h"
#include "common/db/recordset.h"
#include "common/paths/paths.h"
#include "reports/catalogue.h"
#include "reports/report.h"
#include "sidebyside.h"

using namespace tillora;

namespace {

db::Database created(const QTemporaryDir& dir) {
    bench::ensureApplication();
    paths::setProductFolder(dir.path());
    return db::Database::create(dir.path() + "/kel.db",
                                "CREATE TABLE setup (header1 TEXT);"
                                "CREATE TABLE shiftorders (orderid TEXT, odate TEXT, otime TEXT, "
                                "TableId TEXT, billno TEXT, targetprinter TEXT, stafforder TEXT, "
                                "people REAL, specialname TEXT, server TEXT, detailline TEXT)");
}

// `rows` tickets in a folder of their own, removed with the fixture.
struct Fixture {
    QTemporaryDir dir;
    db::Database db = created(dir);
    explicit Fixture(int rows) {
        db.execute("INSERT INTO setup VALUES ('CAFE ROMA')");
        db.execute("BEGIN");
        for (int i = 0; i < rows; ++i)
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

QByteArray qtPdf(const reports::Laid& report) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        if (!reports::paint(report, writer)) return QByteArray();
    }
    return bytes;
}

void BM_ReportOfRows(benchmark::State& state) {
    Fixture f(int(state.range(0)));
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
        ways.run("qt", [&] { benchmark::DoNotOptimize(qtPdf(reports::read(d, f.db, bill))); });
    }
    ways.report(state);
    state.counters["pdf_bytes"] = double(bytes);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ReportOfRows)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
