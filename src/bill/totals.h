#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <optional>

#include "bill/amounts.h"

namespace tillora::bill {

// One row of the bill grid as the totals read it: the "Description", "Item" (unit price),
// "Price" (line total) and "orig" cells.
struct GridRow {
    QString description;
    QString item;
    QString price;
    QString origin;
};

// One stored line of the bill: its line total and tax values, empty where the field is.
struct StoredLine {
    std::optional<double> linetotal;
    QString origin;
    std::array<std::optional<double>, 4> taxes;
};

struct TotalsInput {
    QVector<GridRow> rows;       // the grid's data rows, first to last
    QVector<StoredLine> stored;  // the bill's lines as stored
    double percent = 0;          // discount percentage
    double perpeop = 0;          // guests the discount covers; 0 = no discount
    double people = 0;           // guests at the table
    TaxMode mode = TaxMode::Parallel;
    double genTaxFree = 0;  // 0 = rule off
    double mealTaxFree = 0;
    double softTaxFree = 0;  // soft drinks with a meal
    int roundingCents = 1;   // the smallest coin; 0 counts as 1
};

// Every figure the order screen shows for a bill. A box without a value is not written in
// that tax mode.
struct BillTotals {
    QStringList itemCells;  // the rewritten "Item" and "Price" cells, one per grid row
    QStringList priceCells;
    QVector<bool> marked;  // rows whose description begins with "#": coloured yellow
    std::optional<QString> subtotal1, subtax1, subtotal, subtax, tax4;
    QString drinktotal;  // "####.00"
    QString disc;        // "" when no discount applies
    bool taxFree = false;
    std::optional<QString> rounded;  // the coin step shown; none for a bill without lines
    double total = 0;                // after the coin rounding, may be negative
    QString billtotal;               // "####0.00", never below "0.00"
};

// The totals of a bill: subtotal, discount, drinks, the tax-free rules, the taxes of the
// tax mode and the coin rounding. A bill without rows shows zero figures.
BillTotals computeTotals(const TotalsInput& in);

}  // namespace tillora::bill
