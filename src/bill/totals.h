#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "bill/amounts.h"
#include "bill/line.h"

namespace tillora::bill {

// What the totals of a bill depend on besides its lines: the discount given and the
// business's tax settings.
struct TotalsInput {
    QVector<Line> lines;  // in the bill's order
    double percent = 0;   // discount percentage
    double perpeop = 0;   // guests the discount covers; 0 = no discount
    double people = 0;    // guests at the table
    TaxMode mode = TaxMode::Parallel;
    Money genTaxFree;  // 0 = rule off
    Money mealTaxFree;
    Money softTaxFree;      // soft drinks with a meal
    int roundingCents = 1;  // the smallest coin; 0 counts as 1
};

// Every figure the order screen shows for a bill. A box without a value is not written in
// that tax mode.
struct BillTotals {
    QStringList itemCells;  // the "Item" and "Price" cells of each line in two decimals
    QStringList priceCells;
    QVector<bool> marked;  // lines whose text begins with "#": coloured yellow
    std::optional<QString> subtotal1, subtax1, subtotal, subtax, tax4;
    QString drinktotal;  // "####.00"
    Money drinks;        // the drinks as drinktotal shows them: to the cent
    QString disc;        // "" when no discount applies
    Money discount;      // the amount taken off, as disc shows it; nothing when none applies
    std::optional<Money> subtotal1Amount;  // what subtotal1 shows, as an amount
    bool taxFree = false;
    std::optional<QString> rounded;  // the coin step shown; none for a bill without lines
    int roundingCents = 0;           // the coin step, as rounded shows it
    Money total;                     // after the coin rounding, may be negative
    QString billtotal;               // "####0.00", never below "0.00"
};

// The discount taken off a bill as disc shows it: nothing when none is taken.
QString discountText(Money taken);

// The totals of a bill: subtotal, discount, drinks, the tax-free rules, the taxes of the
// tax mode and the coin rounding. A bill without lines shows zero figures.
BillTotals computeTotals(const TotalsInput& in);

}  // namespace tillora::bill
