// The reports of the loyalty members and of the table bookings.
#include "reports/catalogue.h"

namespace tillora::reports {

using Kind = Column::Kind;

// Prints the transactions of custtrans under one heading a member. The LEFT JOIN keeps a
// transaction whose customerid has no loyalty row: ifnull turns the absent name into an empty
// text, so the heading still shows the number, where a null would have made the whole joined text
// null.
Definition customerbalance() {
    Definition d;
    d.file = QStringLiteral("customerbalance.rpt");
    // The rowid in the window's ORDER BY makes each row of a member distinct, so entries of one
    // date add up one by one instead of sharing a single sum. A charge of 50 and then a payment of
    // 20 on the same day give owed 50 and then 30.
    d.title = QStringLiteral("Customer Account Statement");
    // The balance runs over the member's whole journal, so that a statement of some days starts
    // from what was owed before them.
    d.query = QStringLiteral(
        "SELECT c.rowid AS line, c.customerid, c.transdate, c.Description, c.billno, "
        "c.moneyspend, c.moneypaid, "
        "sum(ifnull(c.moneyspend, 0) - ifnull(c.moneypaid, 0)) OVER (PARTITION BY c.customerid "
        "ORDER BY c.transdate, c.rowid) AS owed, "
        "CAST(c.customerid AS INTEGER) || '  ' || ifnull(l.cname, '') AS member "
        "FROM custtrans c LEFT JOIN loyalty l ON l.id = c.customerid");
    // Starts with customerid because the member heading is built from it, which keeps a member's
    // rows together. After that it follows the window's own order, transdate and then rowid as
    // line; another order would show the running balances out of step.
    d.order = QStringLiteral("customerid, transdate, line");
    d.groupField = QStringLiteral("member");
    d.groupLabel = QStringLiteral("Customer ");
    d.selectable = {QStringLiteral("customerid")};
    // Charged and Paid set the trailing flag and Balance does not: owed is already a running sum,
    // and adding up its rows would count the earlier amounts again.
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("transdate"), Kind::Date, 12},
        {QStringLiteral("Description"), QStringLiteral("Description"), Kind::Text, 26},
        {QStringLiteral("Bill"), QStringLiteral("billno"), Kind::Text, 10},
        {QStringLiteral("Charged"), QStringLiteral("moneyspend"), Kind::Money, 12, true},
        {QStringLiteral("Paid"), QStringLiteral("moneypaid"), Kind::Money, 12, true},
        {QStringLiteral("Balance"), QStringLiteral("owed"), Kind::Money, 12},
    };
    return d;
}

// Gives one line for each loyalty row, with the sums of its transactions beside it. A customerid
// found only in custtrans does not appear here, while customerbalance does list it.
Definition custbalance() {
    Definition d;
    d.file = QStringLiteral("custbalance.rpt");
    d.title = QStringLiteral("Customer Balances");
    // The transactions are summed by customer before the join, so a member with many of them still
    // makes one row. A member without any finds no partner in s, and ifnull turns the nulls into
    // 0; charged 120 and paid 45 give owed 75. The column limit is an SQL keyword, hence its
    // quotes and its alias.
    d.query = QStringLiteral(
        "SELECT l.id, l.cname, l.phone, l.\"limit\" AS creditlimit, ifnull(s.spend, 0) AS "
        "charged, ifnull(s.paid, 0) AS paid, ifnull(s.spend, 0) - ifnull(s.paid, 0) AS owed "
        "FROM loyalty l LEFT JOIN (SELECT customerid, sum(moneyspend) AS spend, sum(moneypaid) "
        "AS paid FROM custtrans GROUP BY customerid) s ON s.customerid = l.id");
    // Members may share a name; the id then gives them a fixed order.
    d.order = QStringLiteral("cname, id");
    // Here the balance carries the trailing flag, unlike in customerbalance: each row holds the
    // final figure of a different member, so the rows can be added up.
    d.columns = {
        {QStringLiteral("ID"), QStringLiteral("id"), Kind::Text, 8},
        {QStringLiteral("Name"), QStringLiteral("cname"), Kind::Text, 22},
        {QStringLiteral("Phone"), QStringLiteral("phone"), Kind::Text, 14},
        {QStringLiteral("Credit Limit"), QStringLiteral("creditlimit"), Kind::Money, 12},
        {QStringLiteral("Charged"), QStringLiteral("charged"), Kind::Money, 12, true},
        {QStringLiteral("Paid"), QStringLiteral("paid"), Kind::Money, 12, true},
        {QStringLiteral("Balance"), QStringLiteral("owed"), Kind::Money, 12, true},
    };
    return d;
}

// Reads loyalty alone, without transactions. The eight column widths add up to 100, against 84 in
// customerbalance and 92 in custbalance, and the landscape page gives them its longer side.
Definition customercontact() {
    Definition d;
    d.file = QStringLiteral("customercontact.rpt");
    d.title = QStringLiteral("Customer Contacts");
    d.query = QStringLiteral(
        "SELECT id, cname, Address, suburb, postcode, phone, phone2, email FROM loyalty");
    d.order = QStringLiteral("cname, id");
    d.orientation = QPageLayout::Landscape;
    d.columns = {
        {QStringLiteral("ID"), QStringLiteral("id"), Kind::Text, 6},
        {QStringLiteral("Name"), QStringLiteral("cname"), Kind::Text, 16},
        {QStringLiteral("Street Address"), QStringLiteral("Address"), Kind::Text, 20},
        {QStringLiteral("Suburb"), QStringLiteral("suburb"), Kind::Text, 12},
        {QStringLiteral("Postcode"), QStringLiteral("postcode"), Kind::Text, 8},
        {QStringLiteral("Phone 1"), QStringLiteral("phone"), Kind::Text, 11},
        {QStringLiteral("Phone 2"), QStringLiteral("phone2"), Kind::Text, 11},
        {QStringLiteral("E-Mail"), QStringLiteral("email"), Kind::Text, 16},
    };
    return d;
}

namespace {

// A list of bookings: every booking's row, in the order given.
Definition bookingreport(const char* file, const char* title, const char* order) {
    // The parameters are pointers known at run time, while QStringLiteral takes literals only, so
    // fromLatin1 converts them. It copies the characters, and they must be Latin-1.
    Definition d;
    d.file = QString::fromLatin1(file);
    d.title = QString::fromLatin1(title);
    // The query has no WHERE, so a narrowing to some day or table has to come from outside the
    // definition. The rowid is named line so that the order can use it; it is not printed.
    d.query = QStringLiteral(
        "SELECT rowid AS line, bname, bdate, btime, btable, guests, phone, reference FROM "
        "bookings");
    // The order may name just the columns the query gives, under their aliases, so a change to the
    // SELECT above has to be matched in the callers' order texts.
    d.order = QString::fromLatin1(order);
    d.columns = {
        {QStringLiteral("Name"), QStringLiteral("bname"), Kind::Text, 20},
        {QStringLiteral("Date"), QStringLiteral("bdate"), Kind::Date, 11},
        {QStringLiteral("Time"), QStringLiteral("btime"), Kind::Text, 11},
        {QStringLiteral("Table"), QStringLiteral("btable"), Kind::Text, 9},
        {QStringLiteral("Guests"), QStringLiteral("guests"), Kind::Number, 7, true},
        {QStringLiteral("Phone"), QStringLiteral("phone"), Kind::Text, 13},
        {QStringLiteral("Booking"), QStringLiteral("reference"), Kind::Text, 9},
    };
    return d;
}

}  // namespace

// Bookings under the same name follow by day and time, and line settles those that agree in all
// three.
Definition bookingname() {
    return bookingreport("bookingname.rpt", "Bookings by Name", "bname, bdate, btime, line");
}

// The title speaks of one day, but the definition itself holds the bookings of every day, sorted
// by date; the day comes with the selection.
Definition bookingdate() {
    return bookingreport("bookingdate.rpt", "Bookings of the Day", "bdate, btime, line");
}

Definition bookingtable() {
    // The order has to begin with btable, the field grouped by below: sorted by date first, the
    // rows of one table would be scattered and its heading would come up again and again.
    Definition d =
        bookingreport("bookingtable.rpt", "Bookings by Table", "btable, bdate, btime, line");
    d.groupField = QStringLiteral("btable");
    d.groupLabel = QStringLiteral("Table ");
    return d;
}

namespace {

// A list of the functions: every function's row, in the order given.
Definition functionreport(const char* file, const char* title, const char* order) {
    Definition d;
    d.file = QString::fromLatin1(file);
    d.title = QString::fromLatin1(title);
    // "table" is an SQL keyword and needs its quotes. It and "Date" get aliases, so that the order
    // and the columns can name them without quoting.
    d.query = QStringLiteral(
        "SELECT rowid AS line, bookingid, \"Date\" AS functiondate, bookingtime, cname, people, "
        "costperhead, paid, balance, \"table\" AS functiontable, customerphone, balancedueby "
        "FROM functions");
    d.order = QString::fromLatin1(order);
    d.orientation = QPageLayout::Landscape;
    // Per Head is left without the trailing flag that People, Paid and Balance carry, because
    // prices per person of different functions make no meaningful sum. The widths add up to 108,
    // the widest list here, on a landscape page.
    d.columns = {
        {QStringLiteral("Booking"), QStringLiteral("bookingid"), Kind::Text, 8},
        {QStringLiteral("Date"), QStringLiteral("functiondate"), Kind::Date, 11},
        {QStringLiteral("Time"), QStringLiteral("bookingtime"), Kind::Text, 7},
        {QStringLiteral("Name"), QStringLiteral("cname"), Kind::Text, 16},
        {QStringLiteral("People"), QStringLiteral("people"), Kind::Number, 7, true},
        {QStringLiteral("Per Head"), QStringLiteral("costperhead"), Kind::Money, 9},
        {QStringLiteral("Paid"), QStringLiteral("paid"), Kind::Money, 10, true},
        {QStringLiteral("Balance"), QStringLiteral("balance"), Kind::Money, 10, true},
        {QStringLiteral("Table"), QStringLiteral("functiontable"), Kind::Text, 7},
        {QStringLiteral("Phone"), QStringLiteral("customerphone"), Kind::Text, 12},
        {QStringLiteral("Balance Due"), QStringLiteral("balancedueby"), Kind::Date, 11},
    };
    return d;
}

}  // namespace

// Functions whose balance is due on the same day follow by the day they are held, then by line.
Definition functiondue() {
    return functionreport("functiondue.rpt", "Functions by Balance Due Date",
                          "balancedueby, functiondate, line");
}

// The report's name is function.rpt, without the s of this method, and a request by name has to
// spell it so.
Definition functions() {
    return functionreport("function.rpt", "Functions by Booking Date", "functiondate, line");
}

}  // namespace tillora::reports
