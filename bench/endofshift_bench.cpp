// The end-of-shift report of one shift of a restaurant: 5,000 paid bills, 100,000 lines of items
// sold, a tip each bill, the shift's cash movements and taxes, on a workstation that is its own
// host (the shift and the history in one database file), with and without a year of history
// (1,000,000 lines of item sales of completed shifts, the Z-reads and the daily figures of a
// year). Each run times, side by side:
// - figures: the shift's records read and the report's figures formed;
// - report: the same and every line of both documents laid out through the printers' line model;
// - print: the whole print of the report, the day's sales recorded (a durable write) and the cut.
// The shift of half the size is timed too, so that the runs show the time growing with the shift
// and not with the history.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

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

// The item sales of `lines` lines in `table`, spread over 300 items and the five groups.
void itemsales(db::Database& db, const char* table, int lines, const char* day) {
    db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ?) INSERT INTO %1 (id, item, qty, unit, ori, sval, ldate) "
                              "SELECT i, 'Menu item ' || (i % 300), 1 + i % 3, 'ea', CASE i % 5 "
                              "WHEN 0 THEN 'MEALS SOLD' WHEN 1 THEN 'DRINKS SOLD' WHEN 2 THEN "
                              "'BEER SOLD' WHEN 3 THEN 'WINE SOLD' ELSE 'MIXED SOLD' END, "
                              "2.5 + i % 17, ? FROM n")
                   .arg(QString::fromLatin1(table)),
               {lines, QString::fromLatin1(day)});
}

struct Shop {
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
        itemsales(db, "shiftstocksales", lines, "2026-12-15 00:00:00");
        db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                                  "n WHERE i < ?) INSERT INTO tips (staff, tvalue, cardtip) "
                                  "SELECT 'Waiter ' || (i % 12), i % 4, i % 3 FROM n"),
                   {bills});
        if (history > 0) {
            itemsales(db, "valuestocksales", history, "2026-06-15 00:00:00");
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

void EndOfShiftReport(benchmark::State& state) {
    const int lines = int(state.range(0));
    Shop shop(lines, int(state.range(1)));
    auto printer = std::make_shared<NullPrinter>();
    devices::setBackend(printer);
    clock::set(QDateTime(QDate(2026, 12, 15), QTime(23, 40, 0)));
    const endofshift::CountScreen screen = screenOf(lines);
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

// Arguments: lines of items sold in the shift, lines of item sales in the history.
BENCHMARK(EndOfShiftReport)
    ->Args({50'000, 0})
    ->Args({100'000, 0})
    ->Args({100'000, 1'000'000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
