/*
 * Prints the receipt of a function booking on the shared printer object, line by line in a layout
 * 40 columns wide. The heading lines are centred by centredColumn, and the figures are
 * right-aligned by endingAt, which turns a text's length into a tab position. The document is
 * finished by endDoc, or abandoned if anything throws on the way.
 */
#include "customers/rules/functionreceipt.h"

#include <algorithm>

#include "common/devices/printers.h"
#include "common/format/format.h"

namespace tillora::customers {

namespace {

using devices::PrintItem;
using devices::tab;

// Sets the width of the layout; centredColumn works from its middle, 20.
const QString kRule(40, QLatin1Char('-'));

// A value of its length placed so that it ends at `column`.
PrintItem endingAt(const QString& value, int column) {
    // "25.00" ending at 39 starts at 39 + 1 - 5 = 35 and fills columns 35 to 39.
    return tab(column + 1 - int(value.size()));
}

}  // namespace

int centredColumn(const QString& text, bool evenHalves) {
    const int length = int(text.size());
    // Integer division drops the half: lengths 10 and 11 both start at column 15.
    int column = 20 - length / 2;
    if (evenHalves && length % 2 == 1) {
        // 20 less a half: the even one of the two whole columns beside it.
        const int below = 20 - (length + 1) / 2;
        // For length 11, below is 14 and stays; for length 9 it is 15, so 16 is taken.
        column = below % 2 == 0 ? below : below + 1;
    }
    // Texts of 40 characters or more would start at column 0 or less, so they begin at 1.
    return std::max(1, column);
}

void printFunctionReceipt(const FunctionReceipt& r, const ReceiptHeading& h) {
    devices::Printers& p = devices::printers();
    try {
        p.setFontSize(10);
        p.setFontName(QStringLiteral("16 cpi"));
        p.print();
        p.setItalic(true);
        int column = centredColumn(h.header1, false);
        p.print({tab(column), h.header1});
        p.print({"        Function booking receipt"});
        p.setBold(false);
        if (h.header1.size() > 2) column = centredColumn(h.header1, false);
        p.print({tab(column), h.header1});
        for (const QString& line : {h.header2, h.header3, h.header4}) {
            // A line of one or two characters is not centred anew but keeps the column of the line
            // before it. An empty line still prints as a blank one, so the heading keeps its
            // height.
            if (line.size() > 2) column = centredColumn(line, true);
            if (line.isEmpty())
                p.print();
            else
                p.print({tab(column), line});
        }
        p.print({kRule});
        p.print({"TAX INVOICE NO", tab(23), r.bookingid});
        p.print({"ABN:", tab(23), h.header5});
        p.print({"Table No", tab(23), r.table});
        p.print({kRule});
        p.print({"Date & time", tab(18), r.moment});
        p.print({"Booked by", tab(18), r.bookedby});
        p.print({"No of People", tab(18), r.guests});
        p.print({"Booked for", tab(18), r.meal});
        p.print({r.weekday, tab(18), r.date});
        p.print({kRule});
        p.setBold(true);
        p.print({"Description", tab(23), "Item", tab(29), "Qty", tab(35), "Price$"});
        p.print({kRule});
        p.setBold(false);
        // Formatted before printing because endingAt needs the finished text's length. The other
        // amounts are placed as they come in the receipt.
        const QString price = format::format(r.price, QStringLiteral("####0.00"));
        // The three figures end at columns 24, 31 and 39; the deposit, total and tax below also
        // end at 39, which keeps the amounts in one column.
        p.print({r.customer, endingAt(r.costperhead, 24), r.costperhead, endingAt(r.guests, 31),
                 r.guests, endingAt(price, 39), price});
        p.print({"Deposit", tab(22), "---", tab(29), "---", endingAt(r.deposit, 39), r.deposit});
        p.print({kRule});
        p.print({"TOTAL", endingAt(r.balance, 39), r.balance});
        const QString taxed = r.taxname + QStringLiteral("incl.");
        p.print({taxed, endingAt(r.tax, 39), r.tax});
        p.print({kRule});
        p.print({"                Please note: "});
        p.print({" Final guest numbers must be confirmed"});
        p.print({"     and final payment must be made "});
        p.print({"     7 days before the booking date"});
        p.print();
        p.print({"             THANK YOU"});
        for (int i = 0; i < 10; ++i) p.print({" "});
        p.endDoc();
    } catch (...) {
        // Drops the unfinished document before the error goes on to the caller, so its lines do
        // not stay behind in the shared printer object.
        p.abandonDoc();
        throw;
    }
}

}  // namespace tillora::customers
