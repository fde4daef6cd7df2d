// The state of the bill on the order entry screen in colours.
#include <QColor>

#include "bill/columns.h"
#include "bill/origin.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "orderentry/printing/orderscreen.h"
#include "orderentry/productform.h"

namespace tillora::printing {

namespace {

namespace column = bill::column;

constexpr int kTableButtons = 48;  // the buttons beyond are not tables

const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

void colour(forms::Grid& grid, int row, int column, const QColor& back, const QColor& fore) {
    QTableWidgetItem* cell = grid.item(row - 1, column);  // row 0 is the grid's header
    if (!cell) {
        cell = new QTableWidgetItem;
        grid.setItem(row - 1, column, cell);
    }
    cell->setBackground(back);
    cell->setForeground(fore);
}

}  // namespace

void printcheck(orderentry::enterceipt& s) {
    const QString id = s.table->text();
    if (!id.isEmpty()) {
        for (int i = 0; i < kTableButtons; ++i) {
            if (s.Command1[i]->text() != id) continue;
            if (s.session().markedunpaid()) orderentry::pad::setBackColor(s.Command1[i], kCyan);
            break;
        }
    }

    forms::Grid& grid = *s.bill[0];
    const int rows = grid.rowsWithHeader();
    s.drcount->setText(QString());
    s.rowcount = (rows - 1) * column::kCount;
    int softdrinks = 0;  // counted as the rows go, the count shown as it grows
    for (int r = 1; r < rows; ++r) {
        if (grid.textMatrix(r, column::Orig) == bill::origin::kSoftDrink)
            s.drcount->setText(QString::number(++softdrinks));
        if (grid.textMatrix(r, column::Description).isEmpty()) continue;
        QString sent = grid.textMatrix(r, column::Prn);
        const QString ordered = grid.textMatrix(r, column::Qty);
        if (sent != ordered) {
            colour(grid, r, column::Prn, kRed, kWhite);
            colour(grid, r, column::Description, kWhite, kBlack);
        }
        if (format::val(sent) >= format::val(ordered)) {
            // The grid never shows more sent than ordered; the stored line stays as it is.
            if (format::val(sent) > format::val(ordered)) {
                grid.setTextMatrix(r, column::Prn, ordered);
                sent = ordered;
            }
            if (!sent.isEmpty()) colour(grid, r, column::Prn, kGreen, kBlack);
        }
    }
    if (rows > 1) {
        grid.setCurrentCell(rows - 2, column::Description);
        colour(grid, rows - 1, column::Description, kWhite, kBlack);
    } else {
        grid.setCurrentItem(nullptr);
    }
}

}  // namespace tillora::printing
