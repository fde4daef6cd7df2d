// The sales journals on a busy year, each side by side with plain SQLite running the same query
// on the same file and copying the same fields into texts ("plain", the floor):
// - PaidBillsYear: the paid bills of a year (the argument) listed as the journal lists them
//   ("list"), on the screen from a pick of the year's first day ("screen"), and the sales
//   summary of the year read with its totals ("summary") and written as a PDF file ("pdf");
// - ItemSalesCycle: the meals and the drinks of each of the five yearly item-sales tables, as
//   "+" steps through them ("list"), each table holding the argument's items, and the month
//   report of one table written as a PDF file ("pdf").
#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>

#include "benchapp.h"
#include "common/db/transaction.h"
#include "plainsqlite.h"
#include "reports/catalogue.h"
#include "reports/report.h"
#include "reports/rules/salesjournals.h"
#include "reports/savedbills.h"
#include "sidebyside.h"

using namespace tillora;

namespace {

const QDate kFirstDay(2026, 1, 1);
const char* const kOrigins[] = {"MEALS SOLD", "DRINKS SOLD", "BEER SOLD", "WINE SOLD",
                                "MIXED SOLD"};

struct Sales : bench::Workstation {
    int bills = 0;
    int items = 0;

    void fill() {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        local.execute("UPDATE setup SET datalocation = ?", {"\\\\HOST\\Tillora"});
        db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
        db::Transaction unit(shared);
        for (int t = 1; t <= 5; ++t)
            for (int i = 0; i < items; ++i)
                shared.execute(
                    QString("INSERT INTO stocksales%1 (ProductName, currentyear, datesoldlast, "
                            "origin, jan, feb, mar, apr, may, jun, jul, aug, sep, Oct, nov, dec, "
                            "soldtotal) VALUES (?, ?, '2026-12-14 00:00:00', ?, 10, 11, 12, 13, "
                            "14, 15, 16, 17, 18, 19, 20, 21, 186)")
                        .arg(t),
                    {QString("Menu item %1").arg(i), 2021 + t, kOrigins[i % 5]});
        shared.execute("UPDATE security SET interval = 5, cldate = '2026-12-01 00:00:00'");
        unit.commit();
    }

    // The year's paid bills made `count`, over every day of it.
    void paidBills(int count) {
        if (count == bills) return;
        db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
        db::Transaction unit(shared);
        shared.execute("DELETE FROM savedbills");
        for (int i = 0; i < count; ++i)
            shared.execute(
                "INSERT INTO savedbills (ldate, \"Time\", \"table\", stafftookpay, guests, "
                "billnumber, cashpaid, cardpaid, tips, total) VALUES (?, ?, ?, 'Sam', ?, ?, ?, "
                "?, 0, ?)",
                {kFirstDay.addDays(i % 365).toString("yyyy-MM-dd 00:00:00"),
                 QString("1899-12-30 %1:%2:00").arg(11 + i % 12).arg(i % 60, 2, 10, QChar('0')),
                 QString("T%1").arg(i % 40), 1 + i % 6, 1000 + i, 20 + i % 30, 15 + i % 20,
                 35 + i % 30 + i % 20});
        unit.commit();
        bills = count;
    }
};

// Made for the first items asked, once for the whole run; entered, its paid bills made anew for
// each count asked.
Sales& salesOf(int items) {
    return bench::kept<Sales>([=](Sales& made) {
        made.items = items;
        made.fill();
    });
}

void PaidBillsYear(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 31), QTime(23, 0)));
    Sales& s = salesOf(500);
    around.enter(s.product, s.net);
    s.paidBills(int(state.range(0)));
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    bench::Plain plain(shared.fileName());
    const reports::Period year{kFirstDay, QDate(2026, 12, 31)};
    const reports::JournalSource bills = reports::paidbillsSource();
    const reports::Definition summary = reports::salessummery();
    const reports::Selection days = reports::Selection::days("ldate", year.first, year.last);
    reports::savedbills& screen = forms::instance<reports::savedbills>();
    screen.show();
    bench::SideBySide sides("plain");
    qsizetype listed = 0;
    QList<QStringList> rows;
    for (auto _ : state) {
        sides.run("plain", [&] {
            benchmark::DoNotOptimize(
                plain
                    .rows(
                        "SELECT ldate, \"Time\", \"table\", stafftookpay, guests, billnumber FROM "
                        "savedbills WHERE ldate >= '2026-01-01 00:00:00' AND ldate < '2027-01-01 "
                        "00:00:00' ORDER BY ldate, rowid")
                    .size());
        });
        sides.run("list", [&] {
            rows = reports::readJournal(shared, bills, year).rows;
            listed = rows.size();
        });
        sides.run("screen", [&] {
            emit screen.sMonthView->clicked(kFirstDay);
            benchmark::DoNotOptimize(screen.vengrid->rowCount());
        });
        sides.run("summary", [&] {
            benchmark::DoNotOptimize(reports::read(summary, shared, days).rows.size());
        });
        sides.run("pdf", [&] {
            benchmark::DoNotOptimize(reports::pdf(reports::read(summary, shared, days)).size());
        });
    }
    sides.report(state);
    state.counters["bills_listed"] = double(listed);
    // The screen lists what the journal lists: as many rows, the first and the last the same.
    const auto shows = [&](qsizetype row) {
        QStringList cells;
        for (int c = 0; c < rows.value(0).size(); ++c)
            cells << screen.vengrid->textMatrix(int(row) + 1, c);
        return cells == rows.value(row);
    };
    if (screen.vengrid->rowCount() != listed || !shows(0) || !shows(listed - 1))
        state.SkipWithError("the screen listed otherwise");
    if (!s.dialogs.shown().isEmpty()) state.SkipWithError("the screen showed a box");
    screen.exitjournal();
}

void ItemSalesCycle(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 31), QTime(23, 0)));
    Sales& s = salesOf(int(state.range(0)));
    around.enter(s.product, s.net);
    s.paidBills(100000);
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    bench::Plain plain(shared.fileName());
    const reports::Definition month = reports::stocksales(3, reports::QtyReport::Month);
    const reports::Selection drinks =
        reports::Selection::equal("salesgroup", "Drinks", "Drinks Sold");
    bench::SideBySide sides("plain");
    for (auto _ : state) {
        sides.run("plain", [&] {
            qsizetype n = 0;
            for (int t = 1; t <= 5; ++t)
                for (const char* filter :
                     {" WHERE origin = 'MEALS SOLD'",
                      " WHERE origin IN ('DRINKS SOLD', 'BEER SOLD', 'WINE SOLD', 'MIXED SOLD')"})
                    n += plain
                             .rows(QString("SELECT trim(ProductName), datesoldlast, soldtotal, "
                                           "jan, feb, mar, apr, may, jun, jul, aug, sep, Oct, "
                                           "nov, dec FROM stocksales%1%2 ORDER BY ProductName")
                                       .arg(t)
                                       .arg(filter)
                                       .toUtf8())
                             .size();
            benchmark::DoNotOptimize(n);
        });
        sides.run("list", [&] {
            qsizetype n = 0;
            for (int t = 1; t <= 5; ++t)
                for (const auto group : {reports::SalesGroup::Meals, reports::SalesGroup::Drinks})
                    n += reports::itemsales(shared, t, group).size();
            benchmark::DoNotOptimize(n);
        });
        sides.run("pdf", [&] {
            benchmark::DoNotOptimize(reports::pdf(reports::read(month, shared, drinks)).size());
        });
    }
    sides.report(state);
}

}  // namespace

// Argument: the paid bills of the year.
BENCHMARK(PaidBillsYear)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(3);
// Argument: the menu items of each yearly table.
BENCHMARK(ItemSalesCycle)->Unit(benchmark::kMillisecond)->Arg(500)->Iterations(5);
