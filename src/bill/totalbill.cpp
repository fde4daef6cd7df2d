// The totals of the bill on the order entry screen: the grid's rows and the stored lines of the
// table on screen, through the totals computation, into the boxes of the bill area.
#include <QBrush>
#include <QColor>
#include <cmath>

#include "bill/columns.h"
#include "bill/totals.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "startup/stforrm.h"

namespace tillora::orderentry {

namespace {

QVector<bill::StoredLine> storedLines(db::Database& shared, const QString& table) {
    QVector<bill::StoredLine> lines;
    for (db::Recordset rs = db::Recordset::select(
             shared,
             QStringLiteral("SELECT linetotal, origin, itemtaxvalue, itemtaxvalue2, itemtaxvalue3, "
                            "itemtaxvalue4 FROM tablecontent WHERE TableId = ?"),
             {table});
         !rs.eof(); rs.moveNext()) {
        bill::StoredLine line;
        if (!rs.isNull(QStringLiteral("linetotal")))
            line.linetotal = rs.number(QStringLiteral("linetotal"));
        line.origin = rs.text(QStringLiteral("origin"));
        const QString fields[4] = {QStringLiteral("itemtaxvalue"), QStringLiteral("itemtaxvalue2"),
                                   QStringLiteral("itemtaxvalue3"),
                                   QStringLiteral("itemtaxvalue4")};
        for (int t = 0; t < 4; ++t)
            if (!rs.isNull(fields[t])) line.taxes[t] = rs.number(fields[t]);
        lines << line;
    }
    return lines;
}

// The smallest coin in cents; an empty or unusable setting counts as one cent.
int coinStep(db::Database& shared) {
    const double step =
        shared.scalar(QStringLiteral("SELECT rounding FROM setup LIMIT 1")).toDouble();
    return std::isfinite(step) && step >= 1 && step <= 1e6 ? int(std::lround(step)) : 1;
}

void writeBox(QLineEdit* box, const std::optional<QString>& text) {
    if (text) box->setText(*text);
}

}  // namespace

// Database failures end the totalling where they occur and reach the caller, as a bill read's
// do; the figures already written stay.
void enterceipt::totalbill() {
    forms::Grid& grid = *bill[0];
    bill::TotalsInput in;
    if (rowcount != 0) {
        rowcount = (grid.rowsWithHeader() - 1) * bill::column::kCount;
        for (int r = 1; r < grid.rowsWithHeader(); ++r)
            in.rows << bill::GridRow{grid.textMatrix(r, bill::column::Description),
                                     grid.textMatrix(r, bill::column::Item),
                                     grid.textMatrix(r, bill::column::Price),
                                     grid.textMatrix(r, bill::column::Orig)};
    }
    if (!in.rows.isEmpty()) {
        db::Database shared = db::Database::open(startup::glopath());
        in.roundingCents = coinStep(shared);
        in.stored = storedLines(shared, table->text().trimmed());
        in.percent = format::val(percent->text());
        in.perpeop = format::val(perpeop->text());
        in.people = format::val(people->text());
        in.mode = bill::taxMode(taxincl, globtaxcasc);
        in.genTaxFree = globgentaxfree;
        in.mealTaxFree = globmtaxfree;
        in.softTaxFree = globnataxfree;
    }
    const bill::BillTotals t = bill::computeTotals(in);

    for (int i = 0; i < in.rows.size(); ++i) {
        const int r = i + 1;
        grid.setTextMatrix(r, bill::column::Item, t.itemCells[i]);
        grid.setTextMatrix(r, bill::column::Price, t.priceCells[i]);
        if (t.marked[i])
            if (QTableWidgetItem* cell = grid.item(r - 1, bill::column::Description))
                cell->setBackground(QBrush(QColor(Qt::yellow)));
    }
    drinktotal->setText(t.drinktotal);
    disc->setText(t.disc);
    const bool discounted = !t.disc.isEmpty();
    disc->setVisible(discounted && grid.isVisibleTo(window()));
    Label7->setVisible(discounted && grid.isVisibleTo(window()));
    writeBox(subtotal1, t.subtotal1);
    writeBox(subtax1, t.subtax1);
    writeBox(subtotal, t.subtotal);
    writeBox(subtax, t.subtax);
    writeBox(tax4, t.tax4);
    if (t.rounded) rounded->setText(*t.rounded);
    billtotal->setText(t.billtotal);
    // 12. The VOID button, for a positive total of an unpaid bill ("False" exactly).
    voidbutt->setVisible(format::val(billtotal->text()) > 0 &&
                         paidtext->text() == QLatin1String("False"));
    if (in.rows.isEmpty()) return;
    writePole({QStringLiteral("Total Due: ") + globcurrsymbol + billtotal->text(), QString()});
}

void enterceipt::billtotal_Change() {
    // A total is never shown below zero, and VOID follows the total.
    if (format::val(billtotal->text()) < 0) billtotal->setText(bill::twoDecimals(Money()));
    voidbutt->setVisible(format::val(billtotal->text()) > 0);
}

void enterceipt::billtotal_Click() {
    if (globxrate == 0) return;
    dialogs::msgBox(QStringLiteral("The Total of ") + billtotal->text() + QLatin1Char(' ') +
                        globcurrsymbol + QStringLiteral(" equals ") +
                        bill::twoDecimals(bill::inSecondCurrency(
                            Money::fromDouble(format::val(billtotal->text())), globxrate)) +
                        QLatin1Char(' ') + globxsymbol,
                    dialogs::Icon::Information);
}

}  // namespace tillora::orderentry
