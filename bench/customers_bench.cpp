// The member and booking lists on a shared database of many rows, each side by side with plain
// SQLite running the same query on the same file and copying the same fields into texts:
// - MemberSearch: the members whose name begins with the typed text, as typing into the name
//   box lists them, on a table of members (the argument);
// - BookingDay: the bookings of one day, as the search by date lists them, on ten years of
//   bookings of the argument's count a day;
// - FunctionList: every function by its day with the list's cells, as the function screen
//   lists them at each activation, on a table of functions (the argument).
#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>

#include "benchapp.h"
#include "common/db/transaction.h"
#include "customers/rules/bookings.h"
#include "customers/rules/functions.h"
#include "customers/rules/members.h"
#include "plainsqlite.h"
#include "sidebyside.h"

using namespace tillora;

namespace {

// The first three letters of these names all differ, so a typed prefix picks out one surname. Rows
// take names by index modulo 30: of 100000 members, the first ten names get 3334 each and the
// others 3333.
const QStringList kSurnames = {"Smith",  "Jones", "Brown",    "Taylor", "Wilson", "Nguyen",
                               "Martin", "Lee",   "Walker",   "White",  "Harris", "Thompson",
                               "Clarke", "Kelly", "Robinson", "Young",  "King",   "Wright",
                               "Scott",  "Green", "Baker",    "Adams",  "Hill",   "Mitchell",
                               "Murphy", "Evans", "Turner",   "Hall",   "Wood",   "Morris"};

constexpr int kYears = 10;
// The bookings run from this day up to, but not including, the same date kYears later: 3652 days,
// as 2020 and 2024 are leap years.
const QDate kFirstDay(2017, 1, 1);

// The three sizes must be set before fill() runs. They stay afterwards as the record of what the
// tables hold, which each benchmark compares with its own argument.
struct Customers : bench::Workstation {
    int members = 0;
    int bookingsADay = 0;
    int functions = 0;

    void fill() {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        local.execute("UPDATE setup SET datalocation = ?", {"\\\\HOST\\Tillora"});
        db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
        // One transaction around all the inserts, so that the many thousands of rows cost one
        // commit rather than one each.
        db::Transaction unit(shared);
        // Member 42 gets id 43, a surname with its number after it and the phone 0400000042, the
        // number padded to eight digits.
        for (int i = 0; i < members; ++i)
            shared.execute(
                "INSERT INTO loyalty (id, cname, Address, suburb, postcode, phone, phone2) "
                "VALUES (?, ?, ?, 'Northside', '4000', ?, NULL)",
                {i + 1, QString("%1 %2").arg(kSurnames[i % kSurnames.size()]).arg(i),
                 QString("%1 Main St").arg(i % 500), QString("04%1").arg(i, 8, 10, QChar('0'))});
        const int days = int(kFirstDay.daysTo(kFirstDay.addYears(kYears)));
        // Each day's bookings go in out of time order: k = 0, 1, 2, 3, 4 give 17:00, 18:15, 19:30,
        // 20:45 and 21:00, then k = 5 goes back to 17:15. The times repeat after 20, so at 25 a
        // day five of them are shared by two bookings.
        for (int d = 0; d < days; ++d)
            for (int k = 0; k < bookingsADay; ++k)
                shared.execute(
                    "INSERT INTO bookings (bname, reference, btime, bdate, btable, guests, "
                    "phone) VALUES (?, ?, ?, ?, ?, 4, '0412')",
                    {kSurnames[(d + k) % kSurnames.size()], QString::number(d * bookingsADay + k),
                     customers::storedTime(17 + k % 5, (k * 15) % 60), kFirstDay.addDays(d),
                     QString("T%1").arg(k + 1)});
        // Steps of 37 days scatter the functions over 3650 days, so insertion order is not date
        // order. 37 shares no factor with 3650, so a day comes up again only after 3650 functions:
        // numbers 0 and 3650 both fall on the first day. The balance is due seven days before the
        // function.
        for (int i = 0; i < functions; ++i)
            shared.execute(
                "INSERT INTO functions (bookingid, \"Date\", WeekDay, bookingtime, cname, people, "
                "costperhead, paid, balance, \"table\", lastalteredby, customerphone, "
                "balancedueby, streetaddress, suburb, postcode, state, occassion, taxvalue, "
                "taxname, comment, taxperc) VALUES (?, ?, 'Friday', 'Dinner', ?, 40, 45.5, 500, "
                "1320, 'T4', 'Kim', '0412', ?, '1 Main St', 'Northside', 4000, 'QLD', "
                "'Birthday', 182, 'GST', 'Window table', 10)",
                {QString::number(100000 + i), kFirstDay.addDays((i * 37) % 3650),
                 kSurnames[i % kSurnames.size()], kFirstDay.addDays((i * 37) % 3650 - 7)});
        unit.commit();
        // Called once the rows are committed, on the file that both sides of each comparison read.
        customers::ensureListIndexes(shared);
    }
};

// Made for the first sizes asked, once for the whole run.
Customers& customersOf(int members, int bookingsADay, int functions = 5000) {
    // The static inside kept() is filled by the first call alone; later calls get the same
    // workstation back and their sizes are ignored. The sizes a benchmark passes for the tables it
    // does not measure must therefore match the arguments registered for the others, or those skip
    // with an error.
    return bench::kept<Customers>([=](Customers& made) {
        made.members = members;
        made.bookingsADay = bookingsADay;
        made.functions = functions;
        made.fill();
    });
}

void MemberSearch(benchmark::State& state) {
    bench::ensureApplication();
    // Made before customersOf(), whose first call switches the product folder and network root:
    // the folders to put back have to be saved by then.
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    Customers& c = customersOf(int(state.range(0)), 25);
    // Needed even though kept() sets these folders, because it does so on its first call only and
    // the previous benchmark's Surroundings has put the old ones back.
    around.enter(c.product, c.net);
    if (c.members != state.range(0)) {
        state.SkipWithError("one size of member table a run");
        return;
    }
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    bench::Plain plain(shared.fileName());
    bench::SideBySide sides("plain");
    int pass = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        // Chosen outside both timed parts so that they search for the same text: "smi", then
        // "jon", and so on round the list.
        const QString typed = kSurnames[pass++ % kSurnames.size()].left(3).toLower();
        sides.run("layer", [&] {
            const auto list = customers::filteredList(shared, customers::FilterBox::Name, typed);
            // A result without a list counts as no members found.
            found = list ? list->rows.size() : 0;
            benchmark::DoNotOptimize(found);
        });
        sides.run("plain", [&] {
            // SQLite's LIKE ignores the case of ASCII letters, so "smi%" finds "Smith 0".
            const auto rows = plain.rows(
                "SELECT id, cname, Address, suburb, postcode, phone, phone2 FROM loyalty WHERE "
                "cname LIKE ? ESCAPE '\\' ORDER BY rowid",
                (typed + "%").toUtf8());
            benchmark::DoNotOptimize(rows.size());
        });
    }
    sides.report(state);
    // The count from the last pass only, not a sum or a mean.
    state.counters["members_listed"] = double(found);
}

void BookingDay(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    Customers& c = customersOf(100000, int(state.range(0)));
    around.enter(c.product, c.net);
    if (c.bookingsADay != state.range(0)) {
        state.SkipWithError("one size of booking table a run");
        return;
    }
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    bench::Plain plain(shared.fileName());
    bench::SideBySide sides("plain");
    int pass = 0;
    for (auto _ : state) {
        // Steps of 97 days jump about the calendar, 2017-01-01 then 2017-04-08, and reach 3650
        // different days before one repeats. The modulus leaves out the last two filled days, so
        // every day asked for has bookings.
        const QDate day = kFirstDay.addDays((pass++ * 97) % (365 * kYears));
        sides.run("layer", [&] {
            const auto rows =
                customers::bookingList(shared, customers::BookingSearch::Day, {}, day);
            benchmark::DoNotOptimize(rows.size());
        });
        sides.run("plain", [&] {
            // The equality compares the whole stored value, so the bound text carries midnight
            // after the date.
            const auto rows = plain.rows(
                "SELECT bdate, btime, bname, guests, phone, reference FROM bookings WHERE bdate "
                "= ? ORDER BY bdate, btime",
                day.toString("yyyy-MM-dd 00:00:00").toUtf8());
            benchmark::DoNotOptimize(rows.size());
        });
    }
    sides.report(state);
}

void FunctionList(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    Customers& c = customersOf(100000, 25, int(state.range(0)));
    around.enter(c.product, c.net);
    if (c.functions != state.range(0)) {
        state.SkipWithError("one size of function table a run");
        return;
    }
    db::Database shared = db::Database::open("\\\\HOST\\Tillora\\kel");
    bench::Plain plain(shared.fileName());
    bench::SideBySide sides("plain");
    for (auto _ : state) {
        sides.run("layer", [&] {
            // Forming the cells is inside the timed part, since the plain side also turns its
            // fields into texts.
            QList<QStringList> cells;
            for (const customers::Function& f :
                 customers::functionList(shared, customers::FunctionSelection::ByDate))
                cells << customers::functionCells(f);
            benchmark::DoNotOptimize(cells.size());
        });
        sides.run("plain", [&] {
            // The rowid settles the order of functions that share a day.
            const auto rows = plain.rows(
                "SELECT bookingid, \"Date\", WeekDay, bookingtime, customerid, cname, people, "
                "costperhead, paid, balance, \"table\", lastalteredby, customerphone, "
                "balancedueby, streetaddress, suburb, postcode, state, occassion, taxvalue, "
                "taxname, comment, taxperc FROM functions ORDER BY \"Date\", rowid",
                std::nullopt);
            benchmark::DoNotOptimize(rows.size());
        });
    }
    sides.report(state);
}

}  // namespace

// Argument: the members of the table.
BENCHMARK(MemberSearch)->Unit(benchmark::kMillisecond)->Arg(100000);
// Argument: the bookings of each day of the ten years.
BENCHMARK(BookingDay)->Unit(benchmark::kMillisecond)->Arg(25);
// Argument: the functions of the table.
BENCHMARK(FunctionList)->Unit(benchmark::kMillisecond)->Arg(5000);
