// The journals over a year of a restaurant: the shop of the end-of-shift benchmark with a year
// of sales (two shifts a day, 1,000,000 bill lines sold, kept as the completed shifts' item
// sales) and the records the journals read, kept for years (the second argument: 1 keeps the
// year alone, 10 and 100 keep that many years up to it): the Z-reads, the day figures, the
// expenses, the taxes collected and the drawer events. Each journal (the first argument) is
// listed and printed for the last year, side by side in one run:
// - query: plain SQLite running the journal's own query (its rows and total) and copying the
//   fields of each row into texts, the floor;
// - report_query: plain SQLite running the report's own query over the same days, its rows in
//   the report's order, copied into texts: the floor its PDF is measured against
//   (pdf_ratio_report_query), as the other reports' PDFs are;
// - grid: the journal's read (each value shown as its list shows it) put into its grid;
// - read: the journal's report of the same year read and laid out, its formula read into its
//   selection;
// - pdf: the journal's report of the same year, its formula read into its selection, laid out
//   and written as a PDF file.
// The cost of each should follow the rows of the year, not the years kept.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "benchapp.h"
#include "common/forms/controls.h"
#include "common/paths/paths.h"
#include "plainsqlite.h"
#include "reports/catalogue.h"
#include "reports/formula.h"
#include "reports/report.h"
#include "reports/rules/formula.h"
#include "reports/rules/journalread.h"
#include "sidebyside.h"
#include "startup/rules/install.h"

using namespace tillora;

namespace {

using Show = reports::JournalColumn::Show;

// The days of the year: 16 December 2025 to 15 December 2026.
const QDate kFirst(2025, 12, 16);
const QDate kLast(2026, 12, 15);
constexpr int kDays = 365;

// A recursive count 1..n for the inserts below.
QString counted(const QString& insert, int n) {
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
               "i < %1) ")
               .arg(n) +
           insert;
}

// The day i of the year (0 = the first, below 0 the years before it), as stored.
QString dayOf(const QString& i) {
    return QStringLiteral("date('2025-12-16', (%1) || ' days') || ' 00:00:00'").arg(i);
}

// The day of the i-th of `perDay` records a day (i = 1 ...) over `years` years ending with the
// year's last day.
QString dayOf(int perDay, int years) {
    return dayOf(QStringLiteral("(i - 1) / %1 - %2").arg(perDay).arg((years - 1) * kDays));
}

struct Shop {
    QString before = paths::productFolder();
    QTemporaryDir dir;
    db::Database db;

    explicit Shop(int years) : db(open(dir)) {
        db.execute(QStringLiteral("BEGIN"));
        db.execute(QStringLiteral("UPDATE setup SET header1 = 'CAFE ROMA'"));
        // The item sales the completed shifts kept of 1,000,000 lines: 300 items a shift.
        db.execute(counted(QStringLiteral("INSERT INTO valuestocksales (item, qty, unit, ori, "
                                          "sval, ldate) SELECT 'Menu item ' || (i % 300), "
                                          "1 + i % 40, 'ea', 'MEALS SOLD', 2.5 * (1 + i % 40), ") +
                               dayOf(600, 1) + QStringLiteral(" FROM n"),
                           730 * 300));
        // Over the years kept: two Z-reads and two day figures of sales a day, five expenses a
        // day with their own day figure each, three taxes a day, twenty drawer events a day.
        db.execute(counted(QStringLiteral("INSERT INTO zread (ldate, timedone, staffdone, "
                                          "balance, workstationid, cashpaid, cardpaid, "
                                          "totalsales, totalguests) SELECT ") +
                               dayOf(2, years) +
                               QStringLiteral(", '1899-12-30 23:05:10', 'Ann', (i % 7) - 3.5, "
                                              "'TILL' || (i % 2), 1500, 2100, 3600, 120 FROM n"),
                           730 * years));
        db.execute(counted(QStringLiteral("INSERT INTO profitloss (ldate, totalsales) SELECT ") +
                               dayOf(2, years) + QStringLiteral(", 3600 FROM n"),
                           730 * years));
        db.execute(counted(QStringLiteral("INSERT INTO expenserecords (ldate, rname, reason, "
                                          "amount, method) SELECT ") +
                               dayOf(5, years) +
                               QStringLiteral(", 'Supplier ' || (i % 40), 'Weekly order', 10 + i "
                                              "% 90, 'Cheque' FROM n"),
                           1825 * years));
        db.execute(counted(QStringLiteral("INSERT INTO profitloss (ldate, expensespaid) SELECT ") +
                               dayOf(5, years) + QStringLiteral(", 10 + i % 90 FROM n"),
                           1825 * years));
        db.execute(counted(QStringLiteral("INSERT INTO taxcollected (datecollected, taxname, "
                                          "\"Value\", billnumber) SELECT ") +
                               dayOf(3, years) +
                               QStringLiteral(", 'Tax ' || (i % 3), 120.5, 1000 + i FROM n"),
                           1095 * years));
        db.execute(counted(QStringLiteral("INSERT INTO cashdrawerlog (ldate, ltime, staffname, "
                                          "comment1, comment2, comment3, stationid) SELECT ") +
                               dayOf(20, years) +
                               QStringLiteral(", '1899-12-30 12:00:00', 'Ann', 'Added Cash', "
                                              "'0', '$20.00', 'TILL1' FROM n"),
                           7300 * years));
        db.execute(QStringLiteral("COMMIT"));
    }
    ~Shop() {
        db::closeAll();
        paths::setProductFolder(before);
    }
    static db::Database open(const QTemporaryDir& dir) {
        bench::ensureApplication();
        paths::setProductFolder(dir.path());
        startup::buildDatabase(dir.path() + "/kel.db");
        return db::Database::open(QStringLiteral("c:\\tillora\\kel"));
    }
};

struct Journal {
    const char* name;
    reports::JournalSource source;
    reports::Definition (*report)();
    const char* dateField;  // the report's
};

const Journal kJournals[] = {
    {"expenses",
     {"expenserecords",
      "ldate",
      {{"ldate", Show::MediumDate},
       {"rname", Show::AsStored},
       {"reason", Show::AsStored},
       {"amount", Show::Currency},
       {"method", Show::AsStored}},
      "amount"},
     reports::expense,
     "{expenserecords.ldate}"},
    {"zread",
     {"zread",
      "ldate",
      {{"workstationid", Show::AsStored},
       {"ldate", Show::MediumDate},
       {"timedone", Show::Time},
       {"staffdone", Show::AsStored},
       {"balance", Show::Currency}},
      "balance",
      true},
     reports::zread,
     "{zread.ldate}"},
    {"tax",
     {"taxcollected",
      "datecollected",
      {{"datecollected", Show::MediumDate},
       {"billnumber", Show::AsStored},
       {"taxname", Show::AsStored},
       {"Value", Show::Currency}},
      "Value"},
     reports::taxcollected,
     "{taxcollected.datecollected}"},
    {"profitloss",
     {"profitloss",
      "ldate",
      {{"ldate", Show::MediumDate},
       {"totalsales", Show::Currency},
       {"expensespaid", Show::Currency},
       {"wagespaid", Show::Currency}}},
     reports::profitloss,
     "{profitloss.ldate}"},
};

// Plain SQLite's side: `sql` with the period's bounds, every field of every row copied into
// texts; the number of rows.
qsizetype plainWalk(const bench::Plain& file, const QString& sql) {
    return bench::plainRows(file.handle(), sql.toUtf8().constData(),
                            {kFirst.toString(Qt::ISODate).toUtf8(),
                             kLast.addDays(1).toString(Qt::ISODate).toUtf8()})
        .size();
}

void JournalOfAYear(benchmark::State& state) {
    Shop shop(int(state.range(1)));
    const Journal& j = kJournals[state.range(0)];
    state.SetLabel(j.name);
    const reports::Definition definition = j.report();
    const QString formula = reports::periodformula(QString::fromLatin1(j.dateField), kFirst, kLast);
    // The queries the floors run, as the journal and the report run them.
    QStringList fields;
    for (const reports::JournalColumn& c : j.source.columns) fields << c.field;
    const QString from = QStringLiteral(" FROM \"") + j.source.table + QStringLiteral("\" WHERE ") +
                         j.source.dateField + QStringLiteral(" >= ? AND ") + j.source.dateField +
                         QStringLiteral(" < ?");
    const QString order = j.source.storedOrder ? QStringLiteral(" ORDER BY rowid")
                                               : QStringLiteral(" ORDER BY ") + j.source.dateField +
                                                     QStringLiteral(", rowid");
    const QString listQuery =
        QStringLiteral("SELECT rowid, ") + fields.join(QStringLiteral(", ")) + from + order;
    const QString totalQuery =
        j.source.totalField.isEmpty()
            ? QString()
            : QStringLiteral("SELECT sum(\"") + j.source.totalField + QStringLiteral("\")") + from;
    const QString day = QStringLiteral("\"") + j.source.dateField + QStringLiteral("\"");
    const QString reportQuery = QStringLiteral("SELECT * FROM (") + definition.query +
                                QStringLiteral(") WHERE ") + day + QStringLiteral(" >= ? AND ") +
                                day + QStringLiteral(" < ? ORDER BY ") + definition.order;
    const bench::Plain plain(shop.db.fileName());
    forms::Grid grid;
    bench::SideBySide ways("query");
    qsizetype rows = 0;
    for (auto _ : state) {
        ways.run("query", [&] {
            qsizetype n = plainWalk(plain, listQuery);
            if (!totalQuery.isEmpty()) n += plainWalk(plain, totalQuery);
            benchmark::DoNotOptimize(n);
        });
        ways.run("report_query", [&] { benchmark::DoNotOptimize(plainWalk(plain, reportQuery)); });
        ways.run("grid", [&] {
            const reports::JournalRead read =
                reports::readJournal(shop.db, j.source, reports::Period{kFirst, kLast});
            grid.setRows(read.rows);
            rows = read.rows.size();
        });
        ways.run("read", [&] {
            benchmark::DoNotOptimize(
                reports::read(definition, shop.db, reports::selectionOf(definition, formula))
                    .rows.size());
        });
        ways.run("pdf", [&] {
            const reports::Laid laid =
                reports::read(definition, shop.db, reports::selectionOf(definition, formula));
            benchmark::DoNotOptimize(reports::pdf(laid).size());
        });
    }
    ways.report(state);
    ways.reportAgainst(state, "pdf", "report_query", "pdf_ratio_report_query");
    state.counters["rows"] = double(rows);
}

}  // namespace

// Arguments: the journal (expenses, Z-reads, taxes, profit and loss) and the years kept.
BENCHMARK(JournalOfAYear)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
