// The order screen's bill drawn again after the bill changed (the bill read back and shown, as
// after an item is added), for an open table of N lines, side by side with its floor: the same
// lines read with plain SQLite into a bare grid of the same kind with the same cell texts, filled
// as the program fills its grids (unseen, the model telling of its cells once).
// Reported as "redraw_ratio" (the redraw's time over the floor's).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QHeaderView>
#include <QStringList>
#include <cmath>

#include "benchapp.h"
#include "bill/columns.h"
#include "common/db/transaction.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "sidebyside.h"

using namespace tillora;

namespace {

namespace column = bill::column;

// Money as the bill shows it.
QString money(sqlite3_stmt* row, int field) {
    if (sqlite3_column_type(row, field) == SQLITE_NULL) return QString();
    return QString::number(sqlite3_column_double(row, field), 'f', 2);
}

// A figure as the bill shows it.
QString figure(sqlite3_stmt* row, int field) {
    if (sqlite3_column_type(row, field) == SQLITE_NULL) return QString();
    return QString::number(sqlite3_column_double(row, field), 'g', 15);
}

// A count as the bill shows it: nothing for none.
QString count(sqlite3_stmt* row, int field) {
    const double value = sqlite3_column_double(row, field);
    return value == 0 ? QString() : QString::number(value, 'g', 15);
}

QString text(sqlite3_stmt* row, int field) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, field)),
                             sqlite3_column_bytes(row, field));
}

// The lines of the table, read with plain SQLite, and the grid filled with their texts.
class PlainBill {
  public:
    explicit PlainBill(const QString& file) {
        sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    ~PlainBill() { sqlite3_close(db_); }

    void draw(const QString& tableId, forms::Grid& grid) {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT itemname, itemordered, itemsaleprice, itemqty, linetotal, "
                           "origin, itemtaxname, itemtaxperc, itemtaxvalue, printername, "
                           "printerfont, modified, splitpaid, recordid, itemtaxname2, "
                           "itemtaxperc2, itemtaxvalue2, itemtaxname3, itemtaxperc3, "
                           "itemtaxvalue3, itemtaxname4, itemtaxperc4, itemtaxvalue4 "
                           "FROM tablecontent WHERE TableId = ? "
                           "ORDER BY origin, recordid, rowid",
                           -1, &row, nullptr);
        const QByteArray id = tableId.toUtf8();
        sqlite3_bind_text(row, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        QList<QStringList> lines;
        while (sqlite3_step(row) == SQLITE_ROW) {
            QStringList cells(column::kCount);
            for (int c = 0; c < column::kCount; ++c) {
                switch (c) {
                    case column::Item:
                    case column::Price:
                    case column::TaxValue2:
                    case column::TaxValue3:
                    case column::TaxValue4:
                        cells[c] = money(row, c);
                        break;
                    case column::Modified:
                        cells[c] = sqlite3_column_int(row, c) ? QStringLiteral("True")
                                                              : QStringLiteral("False");
                        break;
                    case column::Prn:
                    case column::Qty:
                        cells[c] = count(row, c);
                        break;
                    case column::TaxPerc:
                    case column::TaxVal:
                    case column::Paid:
                    case column::Loc:
                    case column::TaxPerc2:
                    case column::TaxPerc3:
                    case column::TaxPerc4:
                        cells[c] = figure(row, c);
                        break;
                    default:
                        cells[c] = text(row, c);
                }
            }
            lines << std::move(cells);
        }
        sqlite3_finalize(row);
        // Filled as the program fills a grid: unseen, the model telling of the cells once.
        grid.setRows(lines);
    }

  private:
    sqlite3* db_ = nullptr;
};

struct Workplace : bench::Workstation {
    orderentry::enterceipt* screen = nullptr;
    int lines = -1;

    void fill(int count) {
        db::Database shared = bench::eveningShared();
        db::Transaction unit(shared);
        shared.execute("DELETE FROM tablecontent");
        shared.execute("DELETE FROM tables");
        shared.execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno) "
            "VALUES ('T1', 4, 'Sam', '12')");
        for (int k = 0; k < count; ++k) {
            const int qty = 1 + k % 3;
            const double price = 4.5 + k % 7;
            const double total = qty * price;
            shared.execute(
                "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, itemordered, "
                "itemsaleprice, linetotal, origin, category, itemtaxname, itemtaxperc, "
                "itemtaxvalue, printername, printerfont, modified) "
                "VALUES ('T1', ?, ?, ?, ?, ?, ?, 'm', 'MainsA', 'VAT', 20, ?, 'kitchen', '12', 0)",
                {k + 1, QString("Item %1").arg(k + 1), qty, k % 2 ? qty : 0, price, total,
                 std::round(total / 6 * 100) / 100});
        }
        unit.commit();
        lines = count;
    }
};

Workplace& workplace() {
    return bench::kept<Workplace>([](Workplace& made) {
        made.screen = &forms::loaded<orderentry::enterceipt>();
        made.screen->serverallowed->setText("Sam");
        made.screen->show();
        made.dialogs.take();
    });
}

// The first cell whose text differs between the two grids, or "" when they show the same.
QString difference(const forms::Grid& shown, const forms::Grid& floor) {
    if (shown.rowCount() != floor.rowCount())
        return QString("%1 rows, not %2").arg(shown.rowCount()).arg(floor.rowCount());
    for (int r = 1; r < shown.rowsWithHeader(); ++r)
        for (int c = 0; c < column::kCount; ++c)
            if (shown.textMatrix(r, c) != floor.textMatrix(r, c))
                return QString("row %1 column %2: \"%3\", not \"%4\"")
                    .arg(r)
                    .arg(c)
                    .arg(shown.textMatrix(r, c), floor.textMatrix(r, c));
    return QString();
}

void BillRedraw(benchmark::State& state) {
    bench::ensureApplication();
    bench::Surroundings around(QDateTime(QDate(2026, 12, 15), QTime(19, 15)));
    Workplace& w = workplace();
    around.enter(w.product, w.net);
    if (w.lines != state.range(0)) w.fill(int(state.range(0)));
    orderentry::enterceipt& s = *w.screen;
    forms::Grid& shown = *s.bill[0];

    // The bare grid: the bill grid's kind, size, font and titles, on screen beside it.
    forms::Grid bare;
    bare.setFont(shown.font());
    bare.horizontalHeader()->setFont(shown.horizontalHeader()->font());
    bare.setFormatString(QString::fromLatin1(bill::kGridFormat));
    bare.setShownColumns(5);
    bare.resize(shown.size());
    bare.show();
    PlainBill plain(w.net + "/HOST/Tillora/kel.db");

    s.readbill("T1");
    bench::SideBySide ways("floor");
    for (auto _ : state) {
        ways.run("floor", [&] { plain.draw("T1", bare); });
        ways.run("redraw", [&] { s.readbill("T1"); });
    }
    ways.report(state);
    if (!w.dialogs.shown().isEmpty()) state.SkipWithError("the redraw showed a box");
    const QString differs = difference(shown, bare);
    if (!differs.isEmpty()) state.SkipWithError(differs.toStdString().c_str());
}

}  // namespace

BENCHMARK(BillRedraw)->Arg(100)->Unit(benchmark::kMillisecond);
