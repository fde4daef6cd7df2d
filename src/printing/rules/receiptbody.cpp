#include "printing/rules/receiptbody.h"

#include <algorithm>

#include "bill/tableref.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/locale/locale.h"

namespace tillora::printing {

namespace {

using devices::PrintItem;
using devices::tab;

void line(const QList<PrintItem>& items = {}) {
    devices::printers().print(items);
}

Money amountOf(const QString& text) {
    return Money::fromDouble(format::val(text));
}

const QString& dashes40() {
    static const QString d(40, QLatin1Char('-'));
    return d;
}

bool isLocale(const QString& locale, const char* name) {
    return locale.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

void printHeading(const ReceiptBody& body) {
    const BillPrint& b = body.bill;
    int column = 0;
    for (int i = 0; i < 4; ++i) {
        const QString& heading = b.headers[i];
        column = headingColumn(heading, column);
        line({tab(column), heading});
    }
    line({dashes40()});
    if (isLocale(b.locale, "australia")) {
        line({"TAX INVOICE NO", tab(20), b.billno});
        if (format::val(b.headers[4]) > 0) line({"ABN:", tab(20), b.headers[4]});
    }
    line({"Transaction #:", tab(20), b.billno});
    if (!bill::TableRef::of(b.table).quicksale()) line({"Tabel ID #:", tab(20), b.table});
    line({"Date", tab(20), locale::shortDate(b.printed.date())});
    line({"Time", tab(20), locale::timeText(b.printed.time())});
    line({"Cashier Name:", tab(20), b.server});
    line({"No of Guests", tab(20), body.guests});
    line({" "});
    line({" "});
}

void printTotals(const BillPrint& b, const TaxTotals& taxes, Money itemsSum) {
    const bool inclusive = b.mode == bill::TaxMode::Inclusive;
    const bool cascading = b.mode == bill::TaxMode::Cascading;
    const QString cents = QStringLiteral("###0.00");
    const QString wide = QStringLiteral("#####0.00");
    if (format::val(b.percent) > 0 && format::val(b.perpeop) > 0) {
        printAmountLine(QStringLiteral("Subtotal -"), itemsSum.format(wide));
        QList<PrintItem> items{devices::number(format::val(b.percent)),
                               "% Discount for " + b.perpeop + " Guest(s)"};
        items += rightAligned(b.disc);
        line(items);
    }
    line({dashes40()});
    Money subtotal;
    if (inclusive) {
        printAmountLine(QStringLiteral("Total -"), amountOf(b.billtotal).format(wide));
    } else {
        subtotal = amountOf(b.subtotal1);
        printAmountLine(QStringLiteral("Subtotal -"), subtotal.format(wide));
    }
    if (!(format::val(b.billtotal) > 0 && taxes.sum() > Money())) return;
    if (isLocale(b.locale, "australia")) {
        line({" "});
        line({" "});
        line({"      Item market as * are taxed"});
        line();
    }
    if (inclusive) line({"        Summary of Tax included"});
    Money tax;
    for (int i = 0; i < taxes.entries().size(); ++i) {
        tax += taxes.entries()[i].amount;
        if (i == 0 && cascading) {
            subtotal = bill::toCents(subtotal + tax);
            tax = Money();
            printAmountLine(QStringLiteral("Subtotal -"), subtotal.format(wide));
        }
    }
    if (inclusive) {
        printAmountLine(QStringLiteral("Tax -"), tax.format(cents));
    } else if (cascading) {
        line({" "});
        printAmountLine(QStringLiteral("TOTAL - "), (tax + subtotal).format(cents));
        line({" "});
    } else {
        line({" "});
        printAmountLine(QStringLiteral("Tax - "), tax.format(cents));
        line({" "});
        printAmountLine(QStringLiteral("TOTAL - "), b.billtotal);
    }
    if (b.xrate != 0)
        printAmountLine("TOTAL in " + b.xsymbol,
                        bill::inSecondCurrency(amountOf(b.billtotal), b.xrate).format(cents));
}

// The suggested tip and the lines for a written tip, the last line left open.
void printTips(const ReceiptBody& body) {
    const BillPrint& b = body.bill;
    if (isLocale(b.locale, "usa")) return;
    if (b.tips > 0) {
        const Money total = amountOf(b.billtotal);
        const Money tip = total.scaledToCents(b.tips, 100);
        line();
        line();
        printAmountLine("Suggested Gratitute/TIPS %" + format::str(b.tips),
                        tip.format(QStringLiteral("###0.00")));
        line({dashes40()});
        printAmountLine(QStringLiteral("Total inclusive Suggested Tips"),
                        (tip + total).format(QStringLiteral("####0.00")));
    }
    if (!b.mailread || !body.cardAmounts) return;
    line();
    line();
    devices::printers().print({"Add Tips-thank you"}, true);
    devices::dotline();
    line({" "});
    line({" "});
    line({" "});
    line({"\r"});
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
        for (int i = 0; i < 11; ++i) line({" "});
    line({" "});
}

bool unsentLines(const QVector<bill::Line>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const bill::Line& line) {
        return !line.isMarker() && line.unsent() > 0;
    });
}

}  // namespace tillora::printing
