// The reports of the raw stock and of the suppliers.
#include "reports/catalogue.h"

namespace tillora::reports {

using Kind = Column::Kind;

namespace {

// A raw product's own columns, for the stock reports.
QList<Column> productColumns() {
    // Each call returns a fresh list, so a report can append its own columns without changing
    // another's. A query used with these columns has to yield stockname, qty and unit under those
    // names.
    return {
        {QStringLiteral("Raw Product"), QStringLiteral("stockname"), Kind::Text, 20},
        {QStringLiteral("Qty on Hand"), QStringLiteral("qty"), Kind::Number, 9},
        {QStringLiteral("Unit"), QStringLiteral("unit"), Kind::Text, 5},
    };
}

}  // namespace

// Lists each bulkstock row once, with no join, so a product whose vendorid matches no supplier
// card still appears. The eight column widths add up to 93, set on a landscape page.
Definition rawinventory() {
    Definition d;
    d.file = QStringLiteral("rawinventory.rpt");
    d.title = QStringLiteral("Raw Stock Inventory");
    // The value is worked out in the query: 12 on hand at a last price of 2.50 gives a stockvalue
    // of 30. If either figure is null the product is null too, and the row has no value.
    d.query = QStringLiteral(
        "SELECT rowid AS line, stockname, qty, unit, lastpurchprice, qty * lastpurchprice AS "
        "stockvalue, reorder, vendorid, barcode FROM bulkstock");
    // The rowid, selected as line, has no column of its own. It settles the order of products that
    // share a name, so that two printings of the same data agree.
    d.order = QStringLiteral("stockname, line");
    d.orientation = QPageLayout::Landscape;
    d.columns = productColumns();
    d.columns
        << Column{QStringLiteral("Last cost"), QStringLiteral("lastpurchprice"), Kind::Money, 9}
        << Column{QStringLiteral("Value"), QStringLiteral("stockvalue"), Kind::Money, 10, true}
        << Column{QStringLiteral("Reorder Level"), QStringLiteral("reorder"), Kind::Number, 9}
        << Column{QStringLiteral("Vendor Supplier"), QStringLiteral("vendorid"), Kind::Text, 18}
        << Column{QStringLiteral("Barcode"), QStringLiteral("barcode"), Kind::Text, 13};
    return d;
}

// Here bulkstock.vendorid is compared with the supplier's CompanyName, not with the id of the
// card. The contact and the phone come from two subqueries rather than a join: a join would repeat
// the product for each card bearing the same company name, while a subquery gives one value, or
// null when no card matches, and keeps the product. Both subqueries need the same match and order,
// or the name and the phone could come from different cards.
Definition outofstock() {
    Definition d;
    d.file = QStringLiteral("outofstock.rpt");
    d.title = QStringLiteral("Raw Stock Out of Stock");
    // The supplier's contact to order from: the first supplier of the product's supplier name.
    d.query = QStringLiteral(
        "SELECT b.rowid AS line, b.stockname, b.qty, b.unit, b.reorder, b.vendorid, (SELECT "
        "v.contactname FROM vendorcards v WHERE v.CompanyName = b.vendorid ORDER BY v.rowid "
        "LIMIT 1) AS contactname, (SELECT v.contactphone FROM vendorcards v WHERE v.CompanyName "
        "= b.vendorid ORDER BY v.rowid LIMIT 1) AS contactphone FROM bulkstock b");
    d.order = QStringLiteral("stockname, line");
    d.columns = productColumns();
    d.columns << Column{QStringLiteral("Reorder Level"), QStringLiteral("reorder"), Kind::Number, 9}
              << Column{QStringLiteral("Vendor Supplier"), QStringLiteral("vendorid"), Kind::Text,
                        18}
              << Column{QStringLiteral("Contact"), QStringLiteral("contactname"), Kind::Text, 14}
              << Column{QStringLiteral("Phone"), QStringLiteral("contactphone"), Kind::Text, 12};
    return d;
}

// The heading is put together in SQL, for example "Flour, on hand 12.50 kg". In SQLite a null
// operand makes the whole of a || chain null, hence the two ifnull calls: the inner one keeps the
// quantity when the unit is null, and the outer one leaves the bare product name when the product
// is no longer in bulkstock.
Definition rawlog() {
    Definition d;
    d.file = QStringLiteral("rawlog.rpt");
    d.title = QStringLiteral("Raw Stock History");
    // The product's heading tells what is on hand now.
    d.query = QStringLiteral(
        "SELECT l.id AS line, l.ldate, l.ltime, l.ProductName AS productname, l.addqty, "
        "l.remqty, l.comment, l.unit, l.ProductName || ifnull((SELECT ', on hand ' || "
        "printf('%.2f', b.qty) || ' ' || ifnull(b.unit, '') FROM bulkstock b WHERE b.stockname "
        "= l.ProductName ORDER BY b.rowid LIMIT 1), '') AS heading FROM rawlog l");
    // The product name comes first because the heading is derived from it: this keeps the rows of
    // one heading together. Within a product the history runs by date and time, and the log's id
    // decides between entries of the same moment.
    d.order = QStringLiteral("productname, ldate, ltime, line");
    d.groupField = QStringLiteral("heading");
    d.groupLabel = QStringLiteral("Raw product ");
    d.namedTotals = false;  // the product's heading stands right above its total
    // No column prints productname. The query selects it for the order and for this list, so it
    // must stay in the query.
    d.selectable = {QStringLiteral("productname")};
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 11},
        {QStringLiteral("Time"), QStringLiteral("ltime"), Kind::Time, 10},
        {QStringLiteral("Added"), QStringLiteral("addqty"), Kind::Number, 9, true},
        {QStringLiteral("Used"), QStringLiteral("remqty"), Kind::Number, 9, true},
        {QStringLiteral("Comment"), QStringLiteral("comment"), Kind::Text, 24},
        {QStringLiteral("Unit"), QStringLiteral("unit"), Kind::Text, 6},
    };
    return d;
}

// Starts from the supplier cards and joins the products by company name. The LEFT JOIN keeps a
// supplier without products as one row whose product fields are null, while a product whose
// vendorid matches no company name is left out. Two cards with the same company name each list the
// same products.
Definition vendorstock() {
    Definition d;
    d.file = QStringLiteral("vendorstock.rpt");
    d.title = QStringLiteral("Vendors and their Products");
    // A null contact or phone drops out together with its two leading blanks; without ifnull it
    // would turn the whole supplier heading null.
    d.query = QStringLiteral(
        "SELECT v.vendorid, v.CompanyName || ifnull('  ' || v.contactname, '') || ifnull('  ' || "
        "v.contactphone, '') AS supplier, b.rowid AS line, b.stockname, b.qty, b.unit, "
        "b.lastpurchprice FROM vendorcards v LEFT JOIN bulkstock b ON b.vendorid = "
        "v.CompanyName");
    // The vendorid after the heading text keeps each card's products together even when two cards
    // read exactly alike.
    d.order = QStringLiteral("supplier, vendorid, stockname, line");
    d.groupField = QStringLiteral("supplier");
    d.groupLabel = QStringLiteral("Supplier ");
    d.columns = productColumns();
    d.columns << Column{QStringLiteral("Last cost"), QStringLiteral("lastpurchprice"), Kind::Money,
                        10};
    return d;
}

// One row for each supplier card, read without a join or a calculation.
Definition vendors() {
    Definition d;
    d.file = QStringLiteral("vendors.rpt");
    d.bodySize = 12;  // the report printer's size for the supplier lists
    d.title = QStringLiteral("Vendor/Supplier List");
    d.query = QStringLiteral(
        "SELECT vendorid, CompanyName, contactname, contactphone, streetaddress, suburb, "
        "postcode, state FROM vendorcards");
    d.order = QStringLiteral("vendorid");
    d.orientation = QPageLayout::Landscape;
    d.columns = {
        {QStringLiteral("ID"), QStringLiteral("vendorid"), Kind::Text, 5},
        {QStringLiteral("Company Name"), QStringLiteral("CompanyName"), Kind::Text, 18},
        {QStringLiteral("Contact Name"), QStringLiteral("contactname"), Kind::Text, 14},
        {QStringLiteral("Contact Phone"), QStringLiteral("contactphone"), Kind::Text, 12},
        {QStringLiteral("Street Address"), QStringLiteral("streetaddress"), Kind::Text, 18},
        {QStringLiteral("Suburb"), QStringLiteral("suburb"), Kind::Text, 12},
        {QStringLiteral("Postcode"), QStringLiteral("postcode"), Kind::Text, 8},
        {QStringLiteral("State"), QStringLiteral("state"), Kind::Text, 6},
    };
    return d;
}

// The amount under "Total Money Spent" is the balance stored on the supplier's card; no purchases
// are added up here. The vendorid is selected only to fix the order of suppliers with the same
// company name.
Definition vendorbalance() {
    Definition d;
    d.file = QStringLiteral("vendorbalance.rpt");
    d.bodySize = 12;  // the report printer's size for the supplier lists
    d.title = QStringLiteral("Vendor Balance List");
    d.query = QStringLiteral(
        "SELECT vendorid, CompanyName, contactname, contactphone, balance FROM vendorcards");
    d.order = QStringLiteral("CompanyName, vendorid");
    d.orientation = QPageLayout::Landscape;
    d.columns = {
        {QStringLiteral("Company Name"), QStringLiteral("CompanyName"), Kind::Text, 22},
        {QStringLiteral("Contact Name"), QStringLiteral("contactname"), Kind::Text, 16},
        {QStringLiteral("Contact Phone"), QStringLiteral("contactphone"), Kind::Text, 14},
        {QStringLiteral("Total Money Spent"), QStringLiteral("balance"), Kind::Money, 14, true},
    };
    return d;
}

}  // namespace tillora::reports
