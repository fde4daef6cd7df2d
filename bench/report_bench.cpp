// A report of 100,000 rows (the tickets of a busy year, grouped by order) read and rendered to a
// PDF file, against running its query alone with plain SQLite, side by side in one run: "query"
// plain SQLite running the report's own query and copying every field of its rows into texts,
// the floor; "read" the rows laid out with their groups, "pdf" read, laid out and written as a
// PDF file, "qt" the same pages painted through Qt's own PDF writer, as the printers and the
// preview draw them, "qt_lean" the same pages through Qt's PDF writer with each distinct text
// shaped once into glyph runs and only those drawn (what Qt at its leanest would cost as the
// report's writer). Also reports the PDF's size and the peak resident memory of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <functional>

#include "benchapp.h"
#include "common/paths/paths.h"
#include "plainsqlite.h"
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

// The bytes of a PDF file that `draw` writes through Qt's PDF writer; empty when it fails.
QByteArray throughQt(const std::function<bool(QPdfWriter&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        if (!draw(writer)) return QByteArray();
    }
    return bytes;
}

QByteArray qtPdf(const reports::Laid& report) {
    return throughQt([&](QPdfWriter& writer) { return reports::paint(report, writer); });
}

// A text shaped once in one font: its glyph runs, set on the baseline, and its width.
struct Shaped {
    QList<QGlyphRun> runs;
    double width = 0;
};

class ShapedTexts {
  public:
    explicit ShapedTexts(const QFont& font) : font_(font) {}
    const Shaped& operator[](const QString& text) {
        auto it = shaped_.find(text);
        if (it != shaped_.end()) return *it;
        QTextLayout layout(text, font_);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        Shaped s;
        s.width = line.naturalTextWidth();
        const double ascent = line.ascent();
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> at = run.positions();
            for (QPointF& p : at) p.ry() -= ascent;
            run.setPositions(at);
            s.runs << run;
        }
        return *shaped_.insert(text, s);
    }

  private:
    QFont font_;
    QHash<QString, Shaped> shaped_;
};

// The report's row pages laid out as the report's own pages are (a chart left out), each text
// drawn as the glyph runs it was shaped into.
bool drawLean(const reports::Laid& report, QPdfWriter& writer) {
    writer.setPageLayout(reports::pageLayout(*report.definition));
    const reports::Pages pages = reports::paginate(report);
    ShapedTexts body(pages.body), bold(pages.bold), title(pages.title);
    const QFontMetricsF bodyMetrics(pages.body), boldMetrics(pages.bold), titleMetrics(pages.title);
    const auto& columns = report.definition->columns;
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const double scale =
        std::min(writer.width() / pages.size.width(), writer.height() / pages.size.height());
    for (int p = 0; p * pages.rowsPerPage < report.rows.size(); ++p) {
        if (p > 0 && !writer.newPage()) return false;
        painter.save();
        painter.scale(scale, scale);
        // In a band of `height` from `top`, at its left, right or middle.
        const auto put = [&](ShapedTexts& shaped, const QFontMetricsF& fm, const QString& text,
                             double left, double width, double top, double height, int side) {
            const Shaped& t = shaped[text];
            const double x = side < 0   ? left
                             : side > 0 ? left + width - t.width
                                        : left + (width - t.width) / 2;
            const QPointF at(x, top + (height + fm.ascent() - fm.descent()) / 2);
            for (const QGlyphRun& run : t.runs) painter.drawGlyphRun(at, run);
        };
        const double w = pages.size.width();
        put(title, titleMetrics, report.business, 0, w, 0, pages.titleLine, -1);
        put(title, titleMetrics, report.definition->title, 0, w, pages.titleLine, pages.titleLine,
            -1);
        put(body, bodyMetrics, report.caption, 0, w, pages.titleLine * 2, pages.line, -1);
        put(body, bodyMetrics, "Printed " + report.printed, 0, w, pages.titleLine * 2, pages.line,
            1);
        put(body, bodyMetrics, QString("Page %1 of %2").arg(p + 1).arg(pages.count), 0, w,
            pages.size.height() - pages.line, pages.line, 0);
        const double y0 = pages.titleLine * 2 + pages.line * 1.5;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const bool right = columns[i].kind == reports::Column::Kind::Number ||
                               columns[i].kind == reports::Column::Kind::Money;
            put(bold, boldMetrics, columns[i].heading, pages.columns[i].left(),
                pages.columns[i].width(), y0, pages.line, right ? 1 : -1);
        }
        painter.drawLine(QPointF(0, y0 + pages.line), QPointF(pages.size.width(), y0 + pages.line));
        const qsizetype first = qsizetype(p) * pages.rowsPerPage;
        const qsizetype last = std::min<qsizetype>(report.rows.size(), first + pages.rowsPerPage);
        for (qsizetype r = first; r < last; ++r) {
            const reports::Laid::Row& row = report.rows[r];
            const double y = pages.top + double(r - first) * pages.line;
            const bool strong = row.kind != reports::Laid::Row::Kind::Detail;
            const QFontMetricsF& fm = strong ? boldMetrics : bodyMetrics;
            const double baseline = y + (pages.line + fm.ascent() - fm.descent()) / 2;
            for (qsizetype i = 0; i < row.cells.size() && i < pages.columns.size(); ++i) {
                if (row.cells[i].isEmpty()) continue;
                const QRectF& c = pages.columns[i];
                const bool whole = strong && i == 0;
                const Shaped& text =
                    (strong ? bold : body)[whole ? row.cells[i]
                                                 : reports::fitted(pages, row.cells[i], i, strong)];
                const bool right = !whole && (columns[i].kind == reports::Column::Kind::Number ||
                                              columns[i].kind == reports::Column::Kind::Money);
                const QPointF at(right ? c.right() - text.width : c.left(), baseline);
                for (const QGlyphRun& run : text.runs) painter.drawGlyphRun(at, run);
            }
        }
        painter.restore();
    }
    return painter.end();
}

QByteArray qtLeanPdf(const reports::Laid& report) {
    return throughQt([&](QPdfWriter& writer) { return drawLean(report, writer); });
}

void BM_ReportOfRows(benchmark::State& state) {
    Fixture f(int(state.range(0)));
    const reports::Definition d = reports::reprinticket();
    const reports::Selection bill = reports::Selection::equal("billno", "1045", "Bill 1045");
    const bench::Plain plain(f.db.fileName());
    bench::SideBySide ways("query");
    qsizetype bytes = 0;
    for (auto _ : state) {
        ways.run("query", [&] {
            benchmark::DoNotOptimize(
                plain
                    .rows("SELECT * FROM (SELECT rowid AS line, orderid, odate, otime, TableId, "
                          "targetprinter, stafforder, detailline, billno FROM shiftorders) WHERE "
                          "billno = ? ORDER BY odate DESC, CAST(orderid AS INTEGER) DESC, "
                          "targetprinter, line",
                          "1045")
                    .size());
        });
        ways.run("read",
                 [&] { benchmark::DoNotOptimize(reports::read(d, f.db, bill).rows.size()); });
        ways.run("pdf", [&] { bytes = reports::pdf(reports::read(d, f.db, bill)).size(); });
        ways.run("qt", [&] { benchmark::DoNotOptimize(qtPdf(reports::read(d, f.db, bill))); });
        ways.run("qt_lean",
                 [&] { benchmark::DoNotOptimize(qtLeanPdf(reports::read(d, f.db, bill))); });
    }
    ways.report(state);
    state.counters["pdf_bytes"] = double(bytes);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ReportOfRows)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
