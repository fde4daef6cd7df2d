// The totals of the bill on the order entry screen: the bill's lines and the discount on
// screen, through the totals of the bill model, into the boxes of the bill area.
#include <QBrush>
#include <QColor>
#include <cmath>

#include "bill/columns.h"
#include "bill/totals.h"
#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"

namespace tillora::orderentry {

namespace {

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
    syncheader();
    if (rowcount != 0) rowcount = (bill[0]->rowsWithHeader() - 1) * bill::column::kCount;
    const bool lines = rowcount != 0 && !session_.bill().lines().isEmpty();
    const bill::BillTotals t =
        lines ? session_.bill().totals(totalsettings()) : bill::computeTotals(bill::TotalsInput{});
    showlinetotals(t);
    showtotals(t);
    // The VOID button, for a positive total of a bill marked unpaid as stored.
    voidbutt->setVisible(session_.figures().due > Money() && !billpaid() &&
                         session_.marks().paid == Mark::Stored);
    if (lines)
        writePole(
            {QStringLiteral("Total Due: ") + business().currsymbol + billtotal->text(), QString()});
}

bill::TotalsSettings enterceipt::totalsettings() {
    db::Database shared = db::Database::open(app::glopath());
    bill::TotalsSettings s;
    s.roundingCents = coinStep(shared);
    s.mode = bill::taxMode(business().incltax, business().taxcasc);
    s.genTaxFree = Money::fromDouble(business().gentaxfree);
    s.mealTaxFree = Money::fromDouble(business().mtaxfree);
    s.softTaxFree = Money::fromDouble(business().nataxfree);
    return s;
}

void enterceipt::showlinetotals(const bill::BillTotals& t) {
    forms::Grid& grid = *bill[0];
    for (int i = 0; i < t.itemCells.size(); ++i) {
        const int r = i + 1;
        grid.setTextMatrix(r, bill::column::Item, t.itemCells[i]);
        grid.setTextMatrix(r, bill::column::Price, t.priceCells[i]);
        if (t.marked[i])
            if (QTableWidgetItem* cell = grid.item(r - 1, bill::column::Description))
                cell->setBackground(QBrush(QColor(Qt::yellow)));
    }
}

void enterceipt::showtotals(const bill::BillTotals& t) {
    session_.figures().drinks = t.drinks;
    drinktotal->setText(t.drinktotal);
    showdiscount(t.discount);
    const bool discounted = !t.disc.isEmpty();
    disc->setVisible(discounted && bill[0]->isVisibleTo(window()));
    Label7->setVisible(discounted && bill[0]->isVisibleTo(window()));
    writeBox(subtotal1, t.subtotal1);
    if (t.subtotal1Amount) session_.figures().subtotal = *t.subtotal1Amount;
    writeBox(subtax1, t.subtax1);
    writeBox(subtotal, t.subtotal);
    writeBox(subtax, t.subtax);
    writeBox(tax4, t.tax4);
    if (t.rounded) {
        roundingcents_ = t.roundingCents;
        rounded->setText(*t.rounded);
    }
    session_.figures().due = t.total.isNegative() ? Money() : t.total;
    billtotal->setText(t.billtotal);
}

void enterceipt::billtotal_Change() {
    // VOID follows the total; each writer of the box has set the total first.
    voidbutt->setVisible(session_.figures().due > Money());
}

void enterceipt::billtotal_Click() {
    if (business().xrate == 0) return;
    dialogs::msgBox(
        QStringLiteral("The Total of ") + billtotal->text() + QLatin1Char(' ') +
            business().currsymbol + QStringLiteral(" equals ") +
            bill::twoDecimals(bill::inSecondCurrency(session_.figures().due, business().xrate)) +
            QLatin1Char(' ') + business().xsymbol,
        dialogs::Icon::Information);
}

}  // namespace tillora::orderentry
