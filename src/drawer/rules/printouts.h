#pragma once

#include <QString>

#include "common/money/money.h"

namespace tillora::drawer {

// The short printouts of drawer movements. Each ends its document; printer failures throw
// devices::DeviceError.

// The starting float on the bill printer (the current printer when none has its name).
void printfloat(const QString& billprinter, const QString& staffname, Money amount);

// A pay-out, on the current printer (the bill printer the drawer screen made current).
void printpayment(const QString& staffname, Money amount, const QString& reason);

// A refund through the card gateway, on the bill printer (the current printer when none has
// its name). Only the last four digits of the card number are printed.
struct RefundReceipt {
    QString cardtype;  // "Credit Card" or "Debit Card"
    Money amount;
    QString approvalnumber;
    QString cardnumber;  // as the gateway handed it out
};
void printrefund(const QString& billprinter, const RefundReceipt& receipt);

// The last four characters of a card number, as far as it has them.
QString lastfour(const QString& cardnumber);

}  // namespace tillora::drawer
