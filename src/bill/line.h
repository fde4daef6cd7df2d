#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/money/money.h"

namespace tillora::bill {

// One tax of a bill line; each part is empty where its field is.
struct LineTax {
    QString name;
    std::optional<double> rate;  // per cent
    std::optional<Money> value;  // of the whole line
};

// One line of an open bill as stored (a tablecontent row). A field without a value stays
// without one: the beverages header has no quantity, a surcharge line no line number.
struct Line {
    qlonglong rowid = 0;  // the row, as the line was written
    QString tableId;
    std::optional<double> recordid;  // the line number; a modifier line carries a fraction
    QString itemname;
    std::optional<double> qty;
    std::optional<double> sent;  // itemordered: units already on an order ticket
    std::optional<Money> price;  // itemsaleprice: the unit price
    std::optional<Money> total;  // linetotal
    QString origin;              // bill/origin.h
    QString category;            // department caption and menu letter: the ticket routing
    std::array<LineTax, 4> taxes;
    QString printer;  // printername: the first order printer
    QString printer2;
    QString printerfont;
    bool modified = false;            // modifier lines were added under it
    std::optional<double> splitpaid;  // units that stand on split bills
    std::optional<double> lastid;     // the line number of its last modifier line

    double quantity() const { return qty.value_or(0); }
    double unitsSent() const { return sent.value_or(0); }
    // The units an order ticket has still to send.
    double unsent() const;
    // Every unit has gone to kitchen or bar.
    bool sentInFull() const;
    // The line total to the cent, as the bill shows and adds it.
    Money shownTotal() const;
    // Marker lines ("#...#": surcharges, vouchers, misc sales, payments) count as sent.
    bool isMarker() const;
    bool isModifier() const;  // "[...]", under its item line
    bool isPayment() const;   // the payment of a split bill
};

// The texts of the bill grid's 23 cells for a line, in the order of bill/columns.h.
QStringList gridCells(const Line& line);

}  // namespace tillora::bill
