#pragma once

#include <QString>

#include "printing/rules/billlayout.h"

// The bill as the payment screen prints it, alone from "Print Bill/Check" or as the body of the
// paid receipt: the bill's own lines with the receipt's heading lines and labels, no footer and
// no "THANK YOU"; the caller ends the document and cuts the paper.
namespace tillora::printing {

struct ReceiptBody {
    // The bill as the order screen shows it; headers[0] is the business name as the payment
    // screen shows it, `station` and `comments` are not printed.
    BillPrint bill;
    QString guests;
    bool cardAmounts = false;  // the hand-keyed card amounts come to more than 0
    bool inreceipt = false;    // the paid receipt goes on printing after the body
};

// On the current printer, leaving the document open.
void printReceiptBody(const ReceiptBody& body);

// A line of the bill has not gone to kitchen or bar in full (marker lines count as sent).
bool unsentLines(const QVector<bill::Line>& lines);

}  // namespace tillora::printing
