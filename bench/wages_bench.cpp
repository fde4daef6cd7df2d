// The time sheet's wages and the wages history on a shared database of many rows, each side by
// side with plain SQLite doing the same work on the same file:
// - PayPass: the pay of every period of a time sheet of the argument's members, 60 periods each,
//   against reading the same rows and multiplying the same rates;
// - SheetReset: the reset of that time sheet, booked in one unit, against the same reads,
//   writes and deletions in one plain transaction;
// - WagesHistory: a month of the wages journal with its totals, as the history screen lists
//   it, on ten years of daily resets of the argument's members, against the same queries
//   copying the same fields into texts.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QHash>
#include <vector>

#include "benchapp.h"
#include "common/db/transaction.h"
#include "plainrows.h"
#include "sidebyside.h"
#include "staff/rules/staffhistory.h"
#include "staff/rules/wages.h"

using namespace tillora;

namespace {

constexpr int kPeriods = 60;
constexpr int kYears = 10;
const QDate kToday(2026, 12, 15);

QString memberName(int i) {
    return QStringLiteral("Member %1").arg(i);
}

struct Payroll : bench::Workstation {
    int members = 0;
    db::Database shared() { return db::Database::open("\\\\HOST\\Tillora\\kel"); }

    void staff() {
        db::Database local = db::Database::open("c:\\tillora\\kel");
        local.execute("UPDATE setup SET datalocation = ?", {"\\\\HOST\\Tillora"});
        db::Database db = shared();
        db::Transaction unit(db);
        db.execute("DELETE FROM stafflist");
        for (int i = 0; i < members; ++i)
            db.execute(
                "INSERT INTO stafflist (staffname, pincode, accesscode, ratesalary, "
                "totalhoursworked, salary) VALUES (?, ?, '1', ?, 0, ?)",
                {memberName(i), 1000 + i, i % 4 == 0 ? 600.0 : 18.5 + i % 7,
                 i % 4 == 0 ? "Yes" : "No"});
        unit.commit();
    }
    // A time sheet of every member's periods, all closed.
    void sheet() {
        db::Database db = shared();
        db::Transaction unit(db);
        db.execute("DELETE FROM timesheet");
        for (int p = 0; p < kPeriods; ++p)
            for (int i = 0; i < members; ++i)
                db.execute(
                    "INSERT INTO timesheet (staffid, staffname, datein, timein, dateout, timeout, "
                    "hours) VALUES (?, ?, '12/1/2026', '09:00', '12/1/2026', '17:00', ?)",
                    {1000 + i, memberName(i), 4 + (p + i) % 9 * 0.25});
        unit.commit();
    }
    // Ten years of daily resets: each day's total row, then the members' rows.
    void journal() {
        db::Database db = shared();
        db::Transaction unit(db);
        const QDate first = kToday.addYears(-kYears);
        for (QDate d = first; d < kToday; d = d.addDays(1)) {
            db.execute("INSERT INTO wagesjournal (ldate, amountpaid) VALUES (?, ?)",
                       {d, 150.0 * members});
            for (int i = 0; i < members; ++i)
                db.execute(
                    "INSERT INTO wagesjournal (ldate, staffname, staffhours, staffpaid) VALUES "
                    "(?, ?, 7.5, 150)",
                    {d, memberName(i)});
        }
        unit.commit();
    }
};

// The time sheet's workstation, and the wages history's, each made once for the whole run.
struct SheetPayroll : Payroll {};
struct JournalPayroll : Payroll {};

template <class W>
Payroll& payrollOf(int members, bool withJournal) {
    return bench::kept<W>([=](W& made) {
        made.members = members;
        made.staff();
        made.sheet();
        if (withJournal) made.journal();
    });
}

// Plain SQLite on the shared file, as durable as the program's connections.
class Plain {
  public:
    explicit Plain(const QString& file) {
        sqlite3_open_v2(file.toUtf8(), &h_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(h_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr,
                     nullptr);
    }
    ~Plain() { sqlite3_close(h_); }
    sqlite3_stmt* prepare(const char* sql) const {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h_, sql, -1, &st, nullptr);
        return st;
    }
    void exec(const char* sql) const { sqlite3_exec(h_, sql, nullptr, nullptr, nullptr); }

    struct Period {
        sqlite3_int64 row;
        int member;  // -1: not on the staff list
        double hours;
        double pay;
    };
    // The pay of every period, as the program works it out.
    std::vector<Period> pay(QStringList& names) const {
        QHash<QString, int> at;
        std::vector<std::pair<bool, double>> rates;
        sqlite3_stmt* st =
            prepare("SELECT staffname, salary, ratesalary FROM stafflist ORDER BY rowid");
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                  sqlite3_column_bytes(st, 0));
            at.insert(name.toLower(), int(names.size()));
            names << name;
            rates.emplace_back(
                qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "No") == 0,
                sqlite3_column_double(st, 2));
        }
        sqlite3_finalize(st);
        std::vector<Period> periods;
        st = prepare("SELECT rowid, staffname, hours FROM timesheet ORDER BY rowid");
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                  sqlite3_column_bytes(st, 1));
            const int m = at.value(name.toLower(), -1);
            const double hours = sqlite3_column_double(st, 2);
            const double pay = m < 0                    ? 0
                               : rates[size_t(m)].first ? hours * rates[size_t(m)].second
                                                        : rates[size_t(m)].second;
            periods.push_back({sqlite3_column_int64(st, 0), m, hours, pay});
        }
        sqlite3_finalize(st);
        return periods;
    }

    // The reset's work: the members' hours, the journal's rows, the day's wages and the
    // periods deleted, in one transaction.
    void reset() const {
        exec("BEGIN IMMEDIATE");
        QStringList names;
        const std::vector<Period> periods = pay(names);
        std::vector<double> hours(size_t(names.size())), paid(size_t(names.size()));
        double total = 0;
        for (const Period& p : periods) {
            if (p.member < 0) continue;
            hours[size_t(p.member)] += p.hours;
            paid[size_t(p.member)] += p.pay;
            total += p.pay;
        }
        sqlite3_stmt* up = prepare(
            "UPDATE stafflist SET totalhoursworked = totalhoursworked + ? WHERE rowid = (SELECT "
            "rowid FROM stafflist WHERE staffname = ? ORDER BY rowid LIMIT 1)");
        sqlite3_stmt* add = prepare(
            "INSERT INTO wagesjournal (ldate, staffname, staffhours, staffpaid) VALUES "
            "('2026-12-15 00:00:00', ?, ?, ?)");
        for (qsizetype m = 0; m < names.size(); ++m) {
            const QByteArray name = names[m].toUtf8();
            sqlite3_bind_double(up, 1, hours[size_t(m)]);
            sqlite3_bind_text(up, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(up);
            sqlite3_reset(up);
            sqlite3_bind_text(add, 1, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(add, 2, hours[size_t(m)]);
            sqlite3_bind_double(add, 3, paid[size_t(m)]);
            sqlite3_step(add);
            sqlite3_reset(add);
        }
        sqlite3_finalize(up);
        sqlite3_finalize(add);
        sqlite3_stmt* day = prepare(
            "INSERT INTO wagesjournal (ldate, amountpaid) VALUES ('2026-12-15 00:00:00', ?)");
        sqlite3_bind_double(day, 1, total);
        sqlite3_step(day);
        sqlite3_finalize(day);
        sqlite3_stmt* pl = prepare(
            "UPDATE profitloss SET wagespaid = ifnull(wagespaid, 0) + ? WHERE rowid = (SELECT "
            "rowid FROM profitloss WHERE ldate = '2026-12-15 00:00:00' ORDER BY rowid LIMIT 1)");
        sqlite3_bind_double(pl, 1, total);
        sqlite3_step(pl);
        sqlite3_finalize(pl);
        sqlite3_stmt* del = prepare("DELETE FROM timesheet WHERE rowid = ?");
        for (const Period& p : periods) {
            sqlite3_bind_int64(del, 1, p.row);
            sqlite3_step(del);
            sqlite3_reset(del);
        }
        sqlite3_finalize(del);
        exec("COMMIT");
    }

    // Every field of every row into texts.
    QList<QStringList> rows(const char* sql, const QByteArray& first,
                            const QByteArray& last) const {
        return bench::plainRows(h_, sql, {first, last});
    }

  private:
    sqlite3* h_ = nullptr;
};

// A benchmark's payroll workstation entered, its shared database, plain SQLite on the same file,
// and the ways timed side by side.
struct Run {
    bench::Surroundings around{QDateTime(kToday, QTime(18, 0))};
    Payroll& payroll;
    db::Database shared;
    Plain plain;
    bench::SideBySide sides{"plain"};

    explicit Run(Payroll& p)
        : payroll((around.enter(p.product, p.net), p)),
          shared(p.shared()),
          plain(shared.fileName()) {}
};

void PayPass(benchmark::State& state) {
    bench::ensureApplication();
    Run run(payrollOf<SheetPayroll>(int(state.range(0)), false));
    for (auto _ : state) {
        run.sides.run("layer", [&] { benchmark::DoNotOptimize(staff::paypass(run.shared).total); });
        run.sides.run("plain", [&] {
            QStringList names;
            benchmark::DoNotOptimize(run.plain.pay(names).size());
        });
    }
    run.sides.report(state);
    state.counters["periods"] = double(run.payroll.members) * kPeriods;
}

void SheetReset(benchmark::State& state) {
    bench::ensureApplication();
    Run run(payrollOf<SheetPayroll>(int(state.range(0)), false));
    for (auto _ : state) {
        run.payroll.sheet();
        run.sides.run("layer", [&] {
            benchmark::DoNotOptimize(staff::resetsheet(run.shared, kToday).periods);
        });
        run.payroll.sheet();
        run.sides.run("plain", [&] { run.plain.reset(); });
    }
    run.payroll.sheet();
    run.sides.report(state);
}

void WagesHistory(benchmark::State& state) {
    bench::ensureApplication();
    Run run(payrollOf<JournalPayroll>(int(state.range(0)), true));
    int pass = 0;
    qsizetype listed = 0;
    for (auto _ : state) {
        const QDate first = kToday.addYears(-kYears).addDays((pass++ * 97) % (365 * (kYears - 1)));
        const QDate last = first.addMonths(1).addDays(-1);
        run.sides.run("layer", [&] {
            listed = staff::wageshistory(run.shared, first, last).rows.size();
            benchmark::DoNotOptimize(listed);
        });
        run.sides.run("plain", [&] {
            const QByteArray from = first.toString("yyyy-MM-dd").toUtf8();
            const QByteArray to = last.toString("yyyy-MM-dd").toUtf8();
            benchmark::DoNotOptimize(run.plain.rows(
                "SELECT ldate, staffname, staffhours, staffpaid FROM wagesjournal WHERE "
                "staffhours > 0 AND date(ldate) BETWEEN date(?) AND date(?) ORDER BY ldate, rowid",
                from, to));
            benchmark::DoNotOptimize(run.plain.rows(
                "SELECT sum(staffpaid), sum(staffhours) FROM wagesjournal WHERE date(ldate) "
                "BETWEEN date(?) AND date(?)",
                from, to));
        });
    }
    run.sides.report(state);
    state.counters["rows_listed"] = double(listed);
}

}  // namespace

// Argument: the members on the time sheet, 60 periods each.
BENCHMARK(PayPass)->Unit(benchmark::kMillisecond)->Arg(500);
BENCHMARK(SheetReset)->Unit(benchmark::kMillisecond)->Arg(500)->Iterations(5);
// Argument: the members paid each day of the ten years.
BENCHMARK(WagesHistory)->Unit(benchmark::kMillisecond)->Arg(40);
