/*
 * Builds report definitions as plain values: each function sets a report's file name and title,
 * the SELECT that supplies its rows, their order and the columns to print. read() wraps that
 * SELECT as a subquery and puts the period's WHERE and the ORDER BY outside it, so both work on
 * the names the SELECT puts out; that is why several queries hand out their rowid as line. A
 * condition may name a printed column, the group field or a field listed as selectable; for
 * another field read() throws.
 */
#include "reports/catalogue.h"

// The reports of the journals and of the expenses: each prints the rows its screen lists, for
// the period or the filters the screen hands over.
namespace tillora::reports {

using Kind = Column::Kind;

// There is no group field, so read() adds a single grand total under the rows, and none when the
// period holds no rows.
Definition expense() {
    Definition d;
    d.file = QStringLiteral("expense.rpt");
    d.title = QStringLiteral("Expense Journal");
    d.query = QStringLiteral("SELECT id, ldate, rname, reason, amount, method FROM expenserecords");
    // id settles the order of expenses with the same ldate. It is not among the columns, so it can
    // sort, but a selection on it is refused.
    d.order = QStringLiteral("ldate, id");
    // The widths are shares of the page, not characters: paginate() divides by their sum, here 88,
    // so Amount gets 12/88 of the width, about 14%. The true at the end of a column puts it into
    // the totals.
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 12},
        {QStringLiteral("Name of Receipient"), QStringLiteral("rname"), Kind::Text, 26},
        {QStringLiteral("Reason for Payment"), QStringLiteral("reason"), Kind::Text, 26},
        {QStringLiteral("Amount"), QStringLiteral("amount"), Kind::Money, 12, true},
        {QStringLiteral("Payment Method"), QStringLiteral("method"), Kind::Text, 12},
    };
    return d;
}

Definition zread() {
    Definition d;
    d.file = QStringLiteral("zread.rpt");
    d.title = QStringLiteral("End of Service Money Count History");
    d.query = QStringLiteral(
        "SELECT rowid AS line, workstationid, ldate, timedone, staffdone, cashpaid, cardpaid, "
        "chequepaid, totalsales, totalguests, cashadded, cashexpense, balance FROM zread");
    d.order = QStringLiteral("ldate, line");
    // Twelve columns with widths adding up to 101 share the page's long side; a width of 8 gets
    // about 8% of it.
    d.orientation = QPageLayout::Landscape;
    d.columns = {
        {QStringLiteral("Workstation"), QStringLiteral("workstationid"), Kind::Text, 10},
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 9},
        {QStringLiteral("Time"), QStringLiteral("timedone"), Kind::Time, 9},
        {QStringLiteral("Done by"), QStringLiteral("staffdone"), Kind::Text, 10},
        {QStringLiteral("Cash"), QStringLiteral("cashpaid"), Kind::Money, 8},
        {QStringLiteral("Card"), QStringLiteral("cardpaid"), Kind::Money, 8},
        {QStringLiteral("Cheque"), QStringLiteral("chequepaid"), Kind::Money, 8},
        {QStringLiteral("Sales"), QStringLiteral("totalsales"), Kind::Money, 8},
        {QStringLiteral("Guests"), QStringLiteral("totalguests"), Kind::Number, 6},
        {QStringLiteral("Cash added"), QStringLiteral("cashadded"), Kind::Money, 8},
        {QStringLiteral("Expenses"), QStringLiteral("cashexpense"), Kind::Money, 8},
        // The period's total is that of the cash balances, as the journal shows it.
        {QStringLiteral("Balance +/-"), QStringLiteral("balance"), Kind::Money, 9, true},
    };
    return d;
}

Definition taxcollected() {
    Definition d;
    d.file = QStringLiteral("taxcollected.rpt");
    d.title = QStringLiteral("Collected Tax Journal");
    d.query = QStringLiteral(
        "SELECT rowid AS line, datecollected, billnumber, taxname, \"Value\" FROM taxcollected");
    // taxname must come first: read() opens a group whenever the name differs from the row before,
    // so rows sorted by date alone would split one tax into several groups, each with its own
    // total.
    d.order = QStringLiteral("taxname, datecollected, line");
    d.groupField = QStringLiteral("taxname");
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("datecollected"), Kind::Date, 14},
        {QStringLiteral("Last Bill #"), QStringLiteral("billnumber"), Kind::Number, 14},
        {QStringLiteral("Tax"), QStringLiteral("taxname"), Kind::Text, 20},
        {QStringLiteral("Tax Value"), QStringLiteral("Value"), Kind::Money, 14, true},
    };
    return d;
}

// Starts from the detailed report, so its query, order and grouping carry over and a change to
// them reaches this summary too.
Definition taxcollectedshort() {
    Definition d = taxcollected();
    d.file = QStringLiteral("taxcollectedshort.rpt");
    d.title = QStringLiteral("Collected Tax Summary");
    // read() still sums each row but keeps the totals alone: ten rows of two taxes come out as two
    // group totals and the grand total.
    d.summary = true;
    // The date is not a column here, so it must be listed for the period condition to be accepted.
    d.selectable = {QStringLiteral("datecollected")};
    d.columns = {
        {QStringLiteral("Tax"), QStringLiteral("taxname"), Kind::Text, 30},
        {QStringLiteral("Tax Value"), QStringLiteral("Value"), Kind::Money, 20, true},
    };
    return d;
}

// The net is worked out in the query: sales of 500, no expenses figure and wages of 120 give 380,
// where a plain subtraction would give NULL and an empty cell.
Definition profitloss() {
    Definition d;
    d.file = QStringLiteral("profitloss.rpt");
    d.title = QStringLiteral("Profit and Loss");
    // Several rows a day are summed by the totals; the net of a row counts its empty figures
    // as nothing.
    d.query = QStringLiteral(
        "SELECT rowid AS line, ldate, totalsales, expensespaid, wagespaid, "
        "coalesce(totalsales, 0) - coalesce(expensespaid, 0) - coalesce(wagespaid, 0) AS net "
        "FROM profitloss");
    d.order = QStringLiteral("ldate, line");
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 14},
        {QStringLiteral("Sales"), QStringLiteral("totalsales"), Kind::Money, 14, true},
        {QStringLiteral("Expense Receipts"), QStringLiteral("expensespaid"), Kind::Money, 14, true},
        {QStringLiteral("Wages"), QStringLiteral("wagespaid"), Kind::Money, 14, true},
        {QStringLiteral("Net"), QStringLiteral("net"), Kind::Money, 14, true},
    };
    return d;
}

Definition cashdrawerlog() {
    Definition d;
    d.file = QStringLiteral("cashdrawerlog.rpt");
    d.title = QStringLiteral("Cashdrawer (Till) Log");
    d.query = QStringLiteral(
        "SELECT rowid AS line, ldate, ltime, staffname, comment1, comment2, comment3, stationid "
        "FROM cashdrawerlog");
    // DESC applies to ldate alone: the latest dates come first, while rows with the same ldate
    // stay in ascending rowid order.
    d.order = QStringLiteral("ldate DESC, line");
    d.orientation = QPageLayout::Landscape;
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 9},
        {QStringLiteral("Time"), QStringLiteral("ltime"), Kind::Time, 9},
        {QStringLiteral("Staffname"), QStringLiteral("staffname"), Kind::Text, 12},
        {QStringLiteral("Comment 1"), QStringLiteral("comment1"), Kind::Text, 18},
        {QStringLiteral("Comment 2"), QStringLiteral("comment2"), Kind::Text, 16},
        {QStringLiteral("Comment 3"), QStringLiteral("comment3"), Kind::Text, 16},
        {QStringLiteral("Station ID"), QStringLiteral("stationid"), Kind::Text, 10},
    };
    return d;
}

}  // namespace tillora::reports
