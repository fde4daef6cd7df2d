#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include "bill/line.h"
#include "bill/openbill.h"
#include "bill/tableref.h"
#include "common/money/money.h"

namespace tillora::payment {

// The bill as the order screen holds it when it hands a payment over; a deposit or an
// account's payment has none.
struct BillOnScreen {
    int guests = 0;
    QString server;       // the waiter
    Money billtotal;      // the whole bill's total to pay
    Money subtotal;       // after the discount, where the tax mode shows a subtotal
    double percent = 0;   // the discount's percentage
    double perpeop = 0;   // the guests the discount is given for; 0: none
    Money discount;       // the amount the discount takes off
    Money drinktotal;     // its drinks
    Money splittotal;     // the split bill open's total; nothing while none is open
    double customer = 0;  // the loyalty customer on the bill; 0: none
    QString memberpin;    // the pincode of the member who passed the order screen's pad
    QDate billdate;       // the bill's date as the order screen shows it; invalid: none shown
    QString currsymbol;   // the order screen's currency symbol
    QVector<bill::Line> lines;
    bill::TotalsSettings totals;  // what the bill's total follows; the payment sets the coin
    QString customername;         // the take-away or delivery bill's customer, for its delivery
};

// What the payment screen is opened to take.
enum class Paying {
    TableBill,  // the whole bill of a table, a take-away or a delivery
    SplitPart,  // one split bill of a table's bill
    QuickSale,  // a quick (cash) sale, whose table id starts with "CS"
    Deposit,    // a function's deposit, under the table id "F"
    Account,    // money paid off a customer's account
};

// A payment as the screen that hands it over builds it: the order screen from its bill model,
// the function screen from its booking, the customer screens and the drawer from an account.
// The payment screen, and the drawer's account payment, work from it; the boxes only show it.
struct PaymentRequest {
    Paying paying = Paying::TableBill;
    QString tableid;
    QString billno;            // the bill's number; the main bill's for a split part
    QString splitno;           // the split part's number; empty unless a split part is paid
    QString payer;             // the name the split part goes by; the account's customer
    qlonglong customerid = 0;  // the customer whose account is paid
    Money due;                 // to pay
    QString staff;             // the member taking the payment
    QString functionno;        // a deposit's function, by its booking number
    QString workstation;
    BillOnScreen bill;

    bool splitpart() const { return paying == Paying::SplitPart; }
    bool deposit() const { return paying == Paying::Deposit; }
    // A quick sale's bill, paid whole or by its split parts.
    bool quicksale() const { return bill::TableRef::of(tableid.trimmed()).quicksale(); }
    // The bill whose card marks a card sale sets: the split part's, else the bill's.
    QString payingbill() const { return splitpart() ? splitno : billno; }
};

// What a table id says is paid whole: "F" a function's deposit, "CS..." a quick sale, anything
// else a table's bill. A split part is told by its caller.
inline Paying payingfor(const QString& tableid) {
    const bill::TableRef ref = bill::TableRef::of(tableid.trimmed());
    if (ref.function()) return Paying::Deposit;
    if (ref.quicksale()) return Paying::QuickSale;
    return Paying::TableBill;
}

}  // namespace tillora::payment
