// The reports of the sales journals: the paid bills of a period and one paid bill again, the
// items sold in completed shifts, the raw stock used, and the quantities of the five yearly
// item-sales tables.
#include "reports/catalogue.h"
#include "reports/rules/salesjournals.h"

namespace tillora::reports {

using Kind = Column::Kind;

// Prints one row for every row of savedbills. The definition carries no period of its own:
// savedbills::Command5_Click passes one as a formula on ldate, or an empty formula for the whole
// archive.
Definition salessummery() {
    Definition d;
    d.file = QStringLiteral("salessummery.rpt");
    d.title = QStringLiteral("Sales Summary");
    // "table" is a reserved word of SQL, so it stands in double quotes to be read as a column. The
    // aliases paidat, tableid and line give the order and the columns plain names to use.
    d.query = QStringLiteral(
        "SELECT rowid AS line, ldate, \"Time\" AS paidat, \"table\" AS tableid, stafftookpay, "
        "guests, billnumber, cashpaid, cardpaid, chequepaid, voucherpaid, tabpaid, tips, total "
        "FROM savedbills");
    // Two bills with the same date and time fall back on the rowid, so the listing keeps one fixed
    // order from print to print.
    d.order = QStringLiteral("ldate, paidat, line");
    d.orientation = QPageLayout::Landscape;
    // The last flag is set on the guests and the money but not on the bill number, which is an
    // identifier and makes no sense as a sum.
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 9},
        {QStringLiteral("Time"), QStringLiteral("paidat"), Kind::Time, 9},
        {QStringLiteral("Table"), QStringLiteral("tableid"), Kind::Text, 12},
        {QStringLiteral("Bill"), QStringLiteral("billnumber"), Kind::Number, 6},
        {QStringLiteral("Guests"), QStringLiteral("guests"), Kind::Number, 6, true},
        {QStringLiteral("Cash"), QStringLiteral("cashpaid"), Kind::Money, 8, true},
        {QStringLiteral("Card"), QStringLiteral("cardpaid"), Kind::Money, 8, true},
        {QStringLiteral("Cheque"), QStringLiteral("chequepaid"), Kind::Money, 8, true},
        {QStringLiteral("Voucher"), QStringLiteral("voucherpaid"), Kind::Money, 8, true},
        {QStringLiteral("Account"), QStringLiteral("tabpaid"), Kind::Money, 8, true},
        {QStringLiteral("Tips"), QStringLiteral("tips"), Kind::Money, 7, true},
        {QStringLiteral("Total"), QStringLiteral("total"), Kind::Money, 9, true},
    };
    return d;
}

// Without a selection this query covers the whole archive. savedbills::reprintbill narrows it to
// one bill with a formula on billnumber.
Definition billreprint() {
    Definition d;
    d.file = QStringLiteral("billreprint.rpt");
    d.title = QStringLiteral("Paid Bill");
    // Every part of a bill paid in parts carries the main bill's number: all of them print.
    d.query = QStringLiteral(
        "SELECT rowid AS line, ldate, \"Time\" AS paidat, \"table\" AS tableid, stafftookpay, "
        "guests, billnumber, cashpaid, cardpaid, chequepaid, voucherpaid, tabpaid, food, drinks, "
        "tips, total, approvno FROM savedbills");
    d.order = QStringLiteral("ldate, paidat, line");
    d.orientation = QPageLayout::Landscape;
    // The bill number prints in no column of this report, yet reprintbill filters by it, so it is
    // named here and must stay in the query.
    d.selectable = {QStringLiteral("billnumber")};
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 9},
        {QStringLiteral("Time"), QStringLiteral("paidat"), Kind::Time, 9},
        {QStringLiteral("Table"), QStringLiteral("tableid"), Kind::Text, 12},
        {QStringLiteral("Staff"), QStringLiteral("stafftookpay"), Kind::Text, 9},
        {QStringLiteral("Guests"), QStringLiteral("guests"), Kind::Number, 5, true},
        {QStringLiteral("Cash"), QStringLiteral("cashpaid"), Kind::Money, 7, true},
        {QStringLiteral("Card"), QStringLiteral("cardpaid"), Kind::Money, 7, true},
        {QStringLiteral("Cheque"), QStringLiteral("chequepaid"), Kind::Money, 7, true},
        {QStringLiteral("Voucher"), QStringLiteral("voucherpaid"), Kind::Money, 7, true},
        {QStringLiteral("Account"), QStringLiteral("tabpaid"), Kind::Money, 7, true},
        {QStringLiteral("Food"), QStringLiteral("food"), Kind::Money, 7, true},
        {QStringLiteral("Drinks"), QStringLiteral("drinks"), Kind::Money, 7, true},
        {QStringLiteral("Tips"), QStringLiteral("tips"), Kind::Money, 6, true},
        {QStringLiteral("Total"), QStringLiteral("total"), Kind::Money, 8, true},
        {QStringLiteral("Approval"), QStringLiteral("approvno"), Kind::Text, 8},
    };
    return d;
}

// The rows are grouped by ori, and for that the order has to start with ori: sorted by date first,
// one group would be scattered over the report. Inside a group the dates run upwards, then the
// items of a date by name.
Definition stockdailysales() {
    Definition d;
    d.file = QStringLiteral("stockdailysales.rpt");
    d.title = QStringLiteral("Menu Items sold by Date");
    d.query = QStringLiteral(
        "SELECT rowid AS line, ldate, item, qty, unit, ori, sval FROM valuestocksales");
    d.order = QStringLiteral("ori, ldate, item, line");
    d.groupField = QStringLiteral("ori");
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 12},
        {QStringLiteral("Item"), QStringLiteral("item"), Kind::Text, 30},
        {QStringLiteral("Qty"), QStringLiteral("qty"), Kind::Number, 10, true},
        {QStringLiteral("Unit"), QStringLiteral("unit"), Kind::Text, 8},
        {QStringLiteral("Value"), QStringLiteral("sval"), Kind::Money, 12, true},
    };
    return d;
}

// Stock taken and stock added are two separate columns of the same log row, so a product's group
// shows both movements side by side and no net figure.
Definition ingrediantqty() {
    Definition d;
    d.file = QStringLiteral("ingrediantqty.rpt");
    d.title = QStringLiteral("Ingrediant Sales");
    d.query = QStringLiteral(
        "SELECT id, ldate, ltime, ProductName, remqty, addqty, unit, comment FROM rawlog");
    // The group field leads, as a group's rows must stand together. Within a product and date the
    // rows follow id; the printed time takes no part in the order.
    d.order = QStringLiteral("ProductName, ldate, id");
    d.groupField = QStringLiteral("ProductName");
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 11},
        {QStringLiteral("Time"), QStringLiteral("ltime"), Kind::Time, 10},
        {QStringLiteral("Qty used"), QStringLiteral("remqty"), Kind::Number, 9, true},
        {QStringLiteral("Qty added"), QStringLiteral("addqty"), Kind::Number, 9, true},
        {QStringLiteral("Unit"), QStringLiteral("unit"), Kind::Text, 6},
        {QStringLiteral("Comment"), QStringLiteral("comment"), Kind::Text, 24},
    };
    return d;
}

// Builds the report for one yearly table and one layout, so five tables and three kinds share this
// code. The query, the selection and the grouping are the same for all; the switch adds title,
// order and columns. Table 3 with QtyReport::Month reads salesTable(3) under the title "Menu Item
// Sales by Month - Year Table 3". The file name comes from qtyReportFile, which
// stockperform::qtyreport also calls, so both sides name the same report.
Definition stocksales(int table, QtyReport kind) {
    Definition d;
    d.file = qtyReportFile(table, kind);
    const QString of = QStringLiteral(" - Year Table ") + QString::number(table);
    // The meals or the drinks: a selection names the group, as the screen's grids split them.
    d.query = QStringLiteral(
                  "SELECT rowid AS line, trim(ProductName) AS item, origin, CASE WHEN origin = "
                  "'MEALS SOLD' THEN 'Meals' WHEN origin IN ('") +
              drinkGroups().join(QStringLiteral("', '")) +
              QStringLiteral(
                  "') THEN 'Drinks' END AS salesgroup, datesoldlast, soldtotal, jan, feb, mar, "
                  "apr, may, jun, jul, aug, sep, Oct AS oct, nov, dec FROM ") +
              salesTable(table);
    // salesgroup is worked out by the CASE: 'MEALS SOLD' gives Meals, an origin listed in
    // drinkGroups() gives Drinks, and any other origin gives NULL, which equals neither choice.
    // The join supplies the quotes between the names, so groups A and B become IN ('A', 'B'). The
    // words Meals and Drinks must stay spelled as the screen's selection spells them.
    d.selectable = {QStringLiteral("salesgroup")};
    // Every order below starts with origin, so that the rows of a group follow one another.
    d.groupField = QStringLiteral("origin");
    // There is no default: a new kind needs its own case, or its report comes out without title,
    // order and columns.
    switch (kind) {
        case QtyReport::Date:
            d.title = QStringLiteral("Menu Item Sales by Date") + of;
            d.order = QStringLiteral("origin, item, line");
            d.columns = {
                {QStringLiteral("Product Name"), QStringLiteral("item"), Kind::Text, 40},
                {QStringLiteral("Last Sold"), QStringLiteral("datesoldlast"), Kind::Date, 14},
                {QStringLiteral("Sold"), QStringLiteral("soldtotal"), Kind::Number, 10, true},
            };
            break;
        case QtyReport::Month: {
            d.title = QStringLiteral("Menu Item Sales by Month") + of;
            d.order = QStringLiteral("origin, item, line");
            d.orientation = QPageLayout::Landscape;
            // The columns print in list order, so the name goes in first, the loop adds January to
            // December, and the total closes the row. The widths come to 22 + 12 * 5 + 6 = 88, on
            // a landscape page.
            d.columns = {{QStringLiteral("Product Name"), QStringLiteral("item"), Kind::Text, 22}};
            // Each pair is the heading and the query's field. The fields must match the names the
            // query selects, which is why Oct is given the alias oct there.
            static const char* const kMonths[][2] = {
                {"Jan", "jan"}, {"Feb", "feb"}, {"Mar", "mar"}, {"Apr", "apr"},
                {"May", "may"}, {"Jun", "jun"}, {"Jul", "jul"}, {"Aug", "aug"},
                {"Sep", "sep"}, {"Oct", "oct"}, {"Nov", "nov"}, {"Dec", "dec"}};
            for (const auto& month : kMonths)
                d.columns.append(
                    {QLatin1String(month[0]), QLatin1String(month[1]), Kind::Number, 5, true});
            d.columns.append(
                {QStringLiteral("Sold"), QStringLiteral("soldtotal"), Kind::Number, 6, true});
            break;
        }
        // Within an origin an item with 40 sold stands above one with 25; equal totals go by name,
        // then by rowid.
        case QtyReport::Year:
            d.title = QStringLiteral("Menu Item Sales of the Year") + of;
            // The best sellers of each group first.
            d.order = QStringLiteral("origin, soldtotal DESC, item, line");
            d.columns = {
                {QStringLiteral("Product Name"), QStringLiteral("item"), Kind::Text, 40},
                {QStringLiteral("Sold this Year"), QStringLiteral("soldtotal"), Kind::Number, 14,
                 true},
            };
            break;
    }
    return d;
}

}  // namespace tillora::reports
