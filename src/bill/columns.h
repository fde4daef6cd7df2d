#pragma once

namespace tillora::bill {

// The bill grid's columns, in the order the grid shows a line. The titles stay as they have
// always read, even where they do not describe the field ("Item" is the unit price, "Price"
// the line total).
namespace column {
enum Column : int {
    Description = 0,  // itemname
    Prn = 1,          // itemordered: the units sent to kitchen or bar
    Item = 2,         // itemsaleprice
    Qty = 3,          // itemqty
    Price = 4,        // linetotal
    Orig = 5,         // origin
    TaxName = 6,      // itemtaxname, itemtaxperc, itemtaxvalue
    TaxPerc = 7,
    TaxVal = 8,
    Printer = 9,  // printername
    PrinterFont = 10,
    Modified = 11,
    Paid = 12,  // splitpaid: the units on split bills
    Loc = 13,   // recordid
    TaxName2 = 14,
    TaxPerc2 = 15,
    TaxValue2 = 16,
    TaxName3 = 17,
    TaxPerc3 = 18,
    TaxValue3 = 19,
    TaxName4 = 20,
    TaxPerc4 = 21,
    TaxValue4 = 22,
};

// Cells a row: the grid's text array holds row r, column c at r x kCount + c.
inline constexpr int kCount = 23;

// The name, rate and value columns of tax t (0 to 3).
constexpr int taxName(int t) {
    return t == 0 ? TaxName : TaxName2 + 3 * (t - 1);
}
constexpr int taxPerc(int t) {
    return taxName(t) + 1;
}
constexpr int taxValue(int t) {
    return taxName(t) + 2;
}
}  // namespace column

// The grid's format string: "|" separates the columns, "<" and ">" align them, the blanks
// after a title widen its column.
inline constexpr const char* kGridFormat =
    "Description                     |PRN|>Item     |>Qty  |>Price     |>        orig|>taxname    "
    "|>taxperc      |>taxval  |<printer             |<printerfont|>modified|paid|loc|taxname2|"
    "taxperc2|taxvalue2|taxname3|taxperc3|taxvalue3|taxname4|taxperc4|taxvalue4";

}  // namespace tillora::bill
