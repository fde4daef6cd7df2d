/*
 * Gathers the report definitions into one list and defines the ticket, delivery, voucher and first
 * two staff reports itself. Each of these functions fills a fresh Definition with file name,
 * title, query, sort order and columns; catalogue() calls them once and keeps the results. A
 * column names its field as the query returns it, so renaming a field or alias means changing
 * query, order and columns together. The field line is the row id, queried for sorting and not
 * printed.
 */
#include "reports/catalogue.h"

namespace tillora::reports {

using Kind = Column::Kind;

namespace {

// The quantity reports of the five yearly item-sales tables after `reports`.
QList<Definition> withYearTables(QList<Definition> reports) {
    // Adds 5 x 3 = 15 definitions behind the named ones, table by table: Date, Month and Year of
    // table 1, then those of table 2, up to table 5. The list is taken by value, so it can be
    // extended and returned without touching the caller's.
    for (int table = 1; table <= 5; ++table)
        for (const QtyReport kind : {QtyReport::Date, QtyReport::Month, QtyReport::Year})
            reports << stocksales(table, kind);
    return reports;
}

}  // namespace

// The list is built at the first call and kept until the program ends, so callers may hold on to
// the reference. Later calls do not run the definition functions again, so a definition must not
// depend on anything that changes while the program runs.
const QList<Definition>& catalogue() {
    // A new report: its definition function in the subsystem's group of catalogue.h, and a
    // line here.
    static const QList<Definition> all = withYearTables({
        reprinticket(),
        delivery(),
        vouchersales(),
        voucherlog(),
        staffinformation(),
        staffdeletion(),
        // The staff's pay and sales.
        wagereport(),
        wagereporttips(),
        cashwages(),
        staffhourhistory(),
        staffshifthistory(),
        staffsalesthismonth(),
        staffsaleslastmonth(),
        staffsalesthisyear(),
        staffsaleslastyear(),
        allstaffsales(),
        // Loyalty members and table bookings.
        customerbalance(),
        custbalance(),
        customercontact(),
        bookingname(),
        bookingdate(),
        bookingtable(),
        // The menu.
        inentory(),
        menues(),
        // Raw stock and suppliers.
        rawinventory(),
        outofstock(),
        rawlog(),
        vendorstock(),
        vendors(),
        vendorbalance(),
        // Expenses and the journals.
        expense(),
        zread(),
        taxcollected(),
        taxcollectedshort(),
        profitloss(),
        cashdrawerlog(),
        // The sales journals.
        salessummery(),
        billreprint(),
        stockdailysales(),
        ingrediantqty(),
        // Group functions.
        functiondue(),
        functions(),
    });
    return all;
}

Definition reprinticket() {
    Definition d;
    d.file = QStringLiteral("reprinticket.rpt");
    d.title = QStringLiteral("Printed Tickets");
    // Selected by the bill number; each printed ticket (one order to one printer) a group.
    d.query = QStringLiteral(
        "SELECT rowid AS line, orderid, odate, otime, TableId, targetprinter, stafforder, "
        "detailline, billno FROM shiftorders");
    // The cast sorts order numbers by value: descending, 100 comes before 99, where a text sort
    // would put 99 first. Within one order and printer, line keeps the rows in row id order.
    d.order = QStringLiteral("odate DESC, CAST(orderid AS INTEGER) DESC, targetprinter, line");
    d.groupField = QStringLiteral("orderid");
    d.groupLabel = QStringLiteral("Order ");
    // billno is not among the printed columns; it is named here for the selection and has to stay
    // in the query.
    d.selectable = {QStringLiteral("billno")};
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("odate"), Kind::Date, 10},
        {QStringLiteral("Time"), QStringLiteral("otime"), Kind::Time, 10},
        {QStringLiteral("Table"), QStringLiteral("TableId"), Kind::Text, 10},
        {QStringLiteral("Printer"), QStringLiteral("targetprinter"), Kind::Text, 14},
        {QStringLiteral("Ordered by"), QStringLiteral("stafforder"), Kind::Text, 12},
        {QStringLiteral("Order Detail"), QStringLiteral("detailline"), Kind::Text, 34},
    };
    return d;
}

Definition delivery() {
    Definition d;
    d.file = QStringLiteral("delivery.rpt");
    d.title = QStringLiteral("Home Delivery Log");
    d.query = QStringLiteral(
        "SELECT rowid AS line, otime, cname, Address, suburb, phone, payment, driver, comment "
        "FROM deliveries");
    // Deliveries with the same time follow their row ids, so the printout keeps one fixed order.
    d.order = QStringLiteral("otime, line");
    // The eight column widths add up to 104, against 90 for the widest of the other reports
    // defined below and above; the wide page gives them room.
    d.orientation = QPageLayout::Landscape;
    d.columns = {
        {QStringLiteral("Time"), QStringLiteral("otime"), Kind::Time, 8},
        {QStringLiteral("Customer"), QStringLiteral("cname"), Kind::Text, 16},
        {QStringLiteral("Address"), QStringLiteral("Address"), Kind::Text, 20},
        {QStringLiteral("Suburb"), QStringLiteral("suburb"), Kind::Text, 12},
        {QStringLiteral("Phone"), QStringLiteral("phone"), Kind::Text, 11},
        {QStringLiteral("Payment"), QStringLiteral("payment"), Kind::Text, 13},
        {QStringLiteral("Driver"), QStringLiteral("driver"), Kind::Text, 10},
        {QStringLiteral("Comment"), QStringLiteral("comment"), Kind::Text, 14},
    };
    return d;
}

Definition vouchersales() {
    Definition d;
    // The voucher sales screen asks for the report by this very name, so both have to change
    // together.
    d.file = QStringLiteral("vouchersales.rpt");
    d.title = QStringLiteral("Gift Vouchers sold and not yet redeemed");
    // The cast turns the id into a number, so 9 sorts before 10 and "0012" prints as 12. The
    // voucher log keeps the text instead, so the two reports can show the same voucher
    // differently.
    d.query = QStringLiteral(
        "SELECT CAST(voucherid AS INTEGER) AS voucherid, vouchervalue, voucherdate, vouchertime, "
        "voucherstaff FROM unredvoucher");
    d.order = QStringLiteral("voucherid");
    d.columns = {
        {QStringLiteral("Voucher ID"), QStringLiteral("voucherid"), Kind::Text, 12},
        {QStringLiteral("Value"), QStringLiteral("vouchervalue"), Kind::Money, 12, true},
        {QStringLiteral("Date issued"), QStringLiteral("voucherdate"), Kind::Date, 12},
        {QStringLiteral("Time issued"), QStringLiteral("vouchertime"), Kind::Time, 12},
        {QStringLiteral("Issued by"), QStringLiteral("voucherstaff"), Kind::Text, 20},
    };
    return d;
}

Definition voucherlog() {
    Definition d;
    d.file = QStringLiteral("voucherlog.rpt");
    d.title = QStringLiteral("Gift Voucher Log");
    // The id is the text the voucher was keyed or paid with: "0012" is not "12".
    d.query = QStringLiteral(
        "SELECT rowid AS line, voucherid, voucherdate, vouchertime, voucherstaff, voucherval, "
        "comment FROM voucherlog");
    // Sorted by row id rather than by voucherdate and vouchertime, so events with equal times
    // still keep a fixed order.
    d.order = QStringLiteral("line");
    d.columns = {
        {QStringLiteral("Voucher ID"), QStringLiteral("voucherid"), Kind::Text, 10},
        {QStringLiteral("Date"), QStringLiteral("voucherdate"), Kind::Date, 10},
        {QStringLiteral("Time"), QStringLiteral("vouchertime"), Kind::Time, 10},
        {QStringLiteral("Staff"), QStringLiteral("voucherstaff"), Kind::Text, 14},
        {QStringLiteral("Amount"), QStringLiteral("voucherval"), Kind::Money, 10, true},
        {QStringLiteral("Comment"), QStringLiteral("comment"), Kind::Text, 20},
    };
    return d;
}

Definition staffinformation() {
    Definition d;
    d.file = QStringLiteral("staffinformation.rpt");
    d.title = QStringLiteral("Staff Information");
    // The pincodes are the members' keys to the program: they stay off the paper.
    d.query = QStringLiteral(
        "SELECT rowid AS line, staffname, accesscode, ratesalary, totalhoursworked, salary, "
        "datecommenced FROM stafflist");
    // The list follows the row ids, not the names; line is queried for this alone.
    d.order = QStringLiteral("line");
    d.columns = {
        {QStringLiteral("Staff Name"), QStringLiteral("staffname"), Kind::Text, 20},
        {QStringLiteral("Accesscode"), QStringLiteral("accesscode"), Kind::Text, 10},
        {QStringLiteral("Payrate"), QStringLiteral("ratesalary"), Kind::Money, 10},
        {QStringLiteral("Total Hours worked"), QStringLiteral("totalhoursworked"), Kind::Number,
         14},
        {QStringLiteral("Salary Y/N"), QStringLiteral("salary"), Kind::Text, 10},
        {QStringLiteral("Date commenced"), QStringLiteral("datecommenced"), Kind::Date, 14},
    };
    return d;
}

Definition staffdeletion() {
    Definition d;
    d.file = QStringLiteral("staffdeletion.rpt");
    d.title = QStringLiteral("Staff Deletion Record");
    d.query = QStringLiteral("SELECT rowid AS line, staffname, deltime, delitem FROM staffdel");
    // Two deletions with the same deltime keep the order of their row ids.
    d.order = QStringLiteral("deltime, line");
    d.columns = {
        {QStringLiteral("Staff Name"), QStringLiteral("staffname"), Kind::Text, 20},
        {QStringLiteral("Deleted"), QStringLiteral("deltime"), Kind::DateTime, 18},
        {QStringLiteral("Item deleted"), QStringLiteral("delitem"), Kind::Text, 30},
    };
    return d;
}

}  // namespace tillora::reports
