/*
 * Prints a bill on the current printer from values already gathered in the body: heading, item
 * lines, totals, delivery block and tips, in that order. Printing the item lines also fills the
 * tax totals and returns the items' sum, so it has to run before the totals, which read both. The
 * bill's totals arrive as text and are parsed where a number is needed. The document is left open
 * and device errors are not caught, so ending or dropping it falls to the caller.
 */
#include "printing/rules/receiptbody.h"

#include <algorithm>

#include "bill/tableref.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/locale/locale.h"
#include "printing/rules/printline.h"

namespace tillora::printing {

namespace {

using devices::PrintItem;
using devices::tab;

const QString& dashes40() {
    static const QString d(40, QLatin1Char('-'));
    return d;
}

// Ignores case, so a stored "Australia" or "USA" matches the lower-case names used below.
bool isLocale(const QString& locale, const char* name) {
    return locale.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

void printHeading(const ReceiptBody& body) {
    const BillPrint& b = body.bill;
    int column = 0;
    for (int i = 0; i < 4; ++i) {
        const QString& heading = b.headers[i];
        // Each heading's column is worked out with the column of the one before, so the four must
        // be taken in order.
        column = headingColumn(heading, column);
        printLine({tab(column), heading});
    }
    printLine({dashes40()});
    if (isLocale(b.locale, "australia")) {
        printLine({"TAX INVOICE NO", tab(20), b.billno});
        // The fifth heading is the ABN here, printed only when it reads as a number above 0.
        if (format::val(b.headers[4]) > 0) printLine({"ABN:", tab(20), b.headers[4]});
    }
    printLine({"Transaction #:", tab(20), b.billno});
    if (!bill::TableRef::of(b.table).quicksale()) printLine({"Tabel ID #:", tab(20), b.table});
    printLine({"Date", tab(20), locale::shortDate(b.printed.date())});
    printLine({"Time", tab(20), locale::timeText(b.printed.time())});
    printLine({"Cashier Name:", tab(20), b.server});
    printLine({"No of Guests", tab(20), body.guests});
    printLine({" "});
    printLine({" "});
}

void printTotals(const BillPrint& b, const TaxTotals& taxes, Money itemsSum) {
    const bool inclusive = b.mode == bill::TaxMode::Inclusive;
    const bool cascading = b.mode == bill::TaxMode::Cascading;
    const QString cents = QStringLiteral("###0.00");
    const QString wide = QStringLiteral("#####0.00");
    // A discount given to a number of guests is shown as a step of its own: the items' sum first,
    // then for 10 per cent and 2 guests the text "% Discount for 2 Guest(s)" after the rate, with
    // the amount taken from the bill.
    if (format::val(b.percent) > 0 && format::val(b.perpeop) > 0) {
        printAmountLine(QStringLiteral("Subtotal -"), itemsSum.format(wide));
        QList<PrintItem> items{devices::number(format::val(b.percent)),
                               "% Discount for " + b.perpeop + " Guest(s)"};
        items += rightAligned(b.disc);
        printLine(items);
    }
    printLine({dashes40()});
    Money subtotal;
    if (inclusive) {
        printAmountLine(QStringLiteral("Total -"), printedAmount(b.billtotal).format(wide));
    } else {
        subtotal = printedAmount(b.subtotal1);
        printAmountLine(QStringLiteral("Subtotal -"), subtotal.format(wide));
    }
    // Without a positive total and a positive tax sum the block ends here, which leaves out the
    // second-currency line too.
    if (!(format::val(b.billtotal) > 0 && taxes.sum() > Money())) return;
    if (isLocale(b.locale, "australia")) {
        printLine({" "});
        printLine({" "});
        printLine({"      Item market as * are taxed"});
        printLine();
    }
    if (inclusive) printLine({"        Summary of Tax included"});
    Money tax;
    for (int i = 0; i < taxes.entries().size(); ++i) {
        tax += taxes.entries()[i].amount;
        // With cascading taxes the first tax joins the subtotal and the tax sum starts again, so
        // the total below adds only the later ones. Subtotal 100.00 with taxes 5.00 and 8.40
        // prints Subtotal 105.00, leaves 8.40 in tax and totals 113.40.
        if (i == 0 && cascading) {
            subtotal = bill::toCents(subtotal + tax);
            tax = Money();
            printAmountLine(QStringLiteral("Subtotal -"), subtotal.format(wide));
        }
    }
    if (inclusive) {
        printAmountLine(QStringLiteral("Tax -"), tax.format(cents));
    } else if (cascading) {
        printLine({" "});
        printAmountLine(QStringLiteral("TOTAL - "), (tax + subtotal).format(cents));
        printLine({" "});
    } else {
        printLine({" "});
        printAmountLine(QStringLiteral("Tax - "), tax.format(cents));
        printLine({" "});
        printAmountLine(QStringLiteral("TOTAL - "), b.billtotal);
    }
    if (b.xrate != 0)
        printAmountLine("TOTAL in " + b.xsymbol,
                        bill::inSecondCurrency(printedAmount(b.billtotal), b.xrate).format(cents));
}

// The suggested tip and the lines for a written tip, the last line left open.
void printTips(const ReceiptBody& body) {
    const BillPrint& b = body.bill;
    if (isLocale(b.locale, "usa")) return;
    if (b.tips > 0) {
        const Money total = printedAmount(b.billtotal);
        // A total of 80.00 at 15 per cent gives a tip of 12.00, and 92.00 with it.
        const Money tip = total.scaledToCents(b.tips, 100);
        printLine();
        printLine();
        printAmountLine("Suggested Gratitute/TIPS %" + format::str(b.tips),
                        tip.format(QStringLiteral("###0.00")));
        printLine({dashes40()});
        printAmountLine(QStringLiteral("Total inclusive Suggested Tips"),
                        (tip + total).format(QStringLiteral("####0.00")));
    }
    if (!b.mailread || !body.cardAmounts) return;
    printLine();
    printLine();
    // The true keeps the line open, so the dots follow the words on the same line.
    devices::printers().print({"Add Tips-thank you"}, true);
    devices::dotline();
    printLine({" "});
    printLine({" "});
    printLine({" "});
    printLine({"\r"});
    devices::printers().print({"Total including Tips"}, true);
    devices::dotline();
}

}  // namespace

void printReceiptBody(const ReceiptBody& body) {
    const BillPrint& b = body.bill;
    printHeading(body);
    TaxTotals taxes;
    const Money sum = printBillLines(b.lines, b.mode, taxes, true, 40);
    printTotals(b, taxes, sum);
    if (b.delivery) printDeliveryBlock(*b.delivery);
    printTips(body);
    // The first blank ends a line the tip lines left open.
    if (!body.inreceipt)
        for (int i = 0; i < 11; ++i) printLine({" "});
    printLine({" "});
}

bool unsentLines(const QVector<bill::Line>& lines) {
    // Stops at the first line with something left to send; an empty bill gives false.
    return std::any_of(lines.begin(), lines.end(), [](const bill::Line& line) {
        return !line.isMarker() && line.unsent() > 0;
    });
}

}  // namespace tillora::printing
