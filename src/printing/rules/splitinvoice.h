#pragma once

#include <QString>

// The invoice of one split bill, printed from its stored rows (`sbtables`, `sbcontent`) on this
// workstation's bill printer, without widgets: the order screen passes what it shows of the
// table and turns the result into its message.
namespace tillora::printing {

// What the invoice takes from the order screen.
struct SplitHeading {
    QString billno;   // the main bill's number
    QString table;    // the table id
    QString station;  // this workstation's id
    QString server;
    QString percent;         // the bill's discount in per cent, as shown
    QString locale;          // "Australia", "USA", ...
    bool inclusive = false;  // prices include tax
};

struct SplitPrinted {
    enum class Kind { Printed, NoBillPrinter, Failed };
    Kind kind = Kind::Failed;
    QString message;  // the message to show: the billprinter notice or the error
};

// Prints the invoice of split bill `sbbillno` ("bill:sequence") and stores the split bill as
// printed. Alone it ends its document and cuts the paper; inside a receipt the page stays
// open for the receipt, which ends and cuts it. A failure drops the document and stores
// nothing.
SplitPrinted printSplitInvoice(const QString& sbbillno, const SplitHeading& heading,
                               bool insideReceipt);

}  // namespace tillora::printing
