#pragma once

#include <QString>

// The function receipt: a short printout of a function's booking, its price, the deposits paid
// and the balance, on the printer made current before it.
namespace tillora::customers {

// What the receipt prints, as the function screen shows it.
struct FunctionReceipt {
    QString customer;
    QString bookingid;
    QString table;
    QString bookedby;
    QString guests;       // as typed
    QString costperhead;  // as typed
    double price = 0;     // guests times the cost per head
    QString meal;         // "Lunch" or "Dinner"
    QString weekday;
    QString date;     // the function date as its box shows it
    QString deposit;  // the deposits paid, "####0.00"
    QString balance;  // the balance, "####0.00"
    QString taxname;
    QString tax;     // the tax included, "###0.00", or as the screen shows it
    QString moment;  // the date and time of printing
};

// The business heading of the shared settings.
struct ReceiptHeading {
    QString header1, header2, header3, header4, header5;
};

// The column a heading line is centred at: 20 less half its length, whole halves taken off
// (`evenHalves` false) or rounded to the even column; never before column 1.
int centredColumn(const QString& text, bool evenHalves);

// Prints the receipt on the current printer in "16 cpi" at size 10, italic throughout, and
// ends the document; no cut. Throws devices::DeviceError; the document is then dropped.
void printFunctionReceipt(const FunctionReceipt& receipt, const ReceiptHeading& heading);

}  // namespace tillora::customers
