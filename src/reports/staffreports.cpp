// The reports of the staff's pay and sales: the current time sheet's pay, the wages paid in
// cash, the wages history, the waiters' shift history and the staff sales journal.
#include "reports/catalogue.h"

namespace tillora::reports {

using Kind = Column::Kind;

namespace {

// Each period of the current time sheet with its pay as the reset will book it: the hours
// times the rate for a member paid by the hour ("No", exactly), the fixed pay for any other;
// nothing for a name the staff list does not hold.
const char* const kSheetPay =
    "SELECT t.rowid AS line, t.staffname, t.datein, t.timein, t.dateout, t.timeout, t.hours, "
    "t.tips, CASE WHEN s.rowid IS NULL THEN NULL WHEN s.salary = 'No' COLLATE BINARY THEN "
    "round(t.hours * s.ratesalary, 4) ELSE s.ratesalary END AS pay FROM timesheet t LEFT JOIN "
    "stafflist s ON s.rowid = (SELECT rowid FROM stafflist WHERE staffname = t.staffname ORDER "
    "BY rowid LIMIT 1)";

// Builds both pay reports from kSheetPay. The inner SELECT picks the lowest rowid of a name, so
// two staff rows with the same name do not double a period of the time sheet. The LEFT JOIN keeps
// a period whose name is not on the list, with NULL as its pay. For an hourly member 7.5 hours at
// 12.50 give 93.75. COLLATE BINARY makes the test exact whatever the column's own collation: "no"
// counts as fixed pay.
Definition sheetpay(const char* file, const char* title, bool tips) {
    Definition d;
    d.file = QString::fromLatin1(file);
    d.title = QString::fromLatin1(title);
    d.query = QString::fromLatin1(kSheetPay);
    // The name leads because it is the group field; a member's periods then follow in rowid order.
    d.order = QStringLiteral("staffname, line");
    d.groupField = QStringLiteral("staffname");
    d.groupLabel = QStringLiteral("Staff member ");
    // The dates and times of the sheet are taken as text, unlike those of the history reports
    // below, which use Kind::Date and Kind::Time.
    d.columns = {
        {QStringLiteral("Date In"), QStringLiteral("datein"), Kind::Text, 12},
        {QStringLiteral("Time In"), QStringLiteral("timein"), Kind::Text, 9},
        {QStringLiteral("Date Out"), QStringLiteral("dateout"), Kind::Text, 12},
        {QStringLiteral("Time Out"), QStringLiteral("timeout"), Kind::Text, 9},
        {QStringLiteral("Hours"), QStringLiteral("hours"), Kind::Number, 9, true},
        {QStringLiteral("Pay"), QStringLiteral("pay"), Kind::Money, 11, true},
    };
    // The query reads the tips either way, so the two reports differ in this column and not in
    // their rows.
    if (tips)
        d.columns << Column{QStringLiteral("Tips"), QStringLiteral("tips"), Kind::Money, 10, true};
    return d;
}

// The staff sales journal's list of one period: every member, the highest sales first.
Definition staffsales(const char* file, const char* title, const char* field) {
    Definition d;
    d.file = QString::fromLatin1(file);
    d.title = QString::fromLatin1(title);
    // The field is put into the SQL as a column name, which a bound value could not be. It must be
    // a column of staffsales; the callers below pass fixed names. With "salethismonth" the query
    // reads salethismonth AS sales, and that alias lets one order and one column list serve all
    // four periods.
    d.query = QStringLiteral("SELECT rowid AS line, staffname, %1 AS sales FROM staffsales")
                  .arg(QLatin1String(field));
    // Members with equal sales keep the order of their rowid.
    d.order = QStringLiteral("sales DESC, line");
    d.columns = {
        {QStringLiteral("Staffname"), QStringLiteral("staffname"), Kind::Text, 30},
        {QStringLiteral("Sales"), QStringLiteral("sales"), Kind::Money, 14, true},
    };
    return d;
}

}  // namespace

Definition wagereport() {
    return sheetpay("wagereport.rpt", "Staff Pay Report", false);
}

// The same periods and pay as wagereport. The tips stand in a column of their own and are not
// added to the pay.
Definition wagereporttips() {
    return sheetpay("wagereporttips.rpt", "Staff Pay Report with Tips", true);
}

// Lists the drawer log's rows marked 'cash' in comment2. The amount is text in comment3 and has to
// become a number before it can be used as money: "$1,234.50" loses the sign and the comma and is
// cast as 1234.5. Both replacements are needed, because the cast stops at the first character that
// is no part of a number: with the sign it would give 0, with the comma 1.
Definition cashwages() {
    Definition d;
    d.file = QStringLiteral("cashwages.rpt");
    d.title = QStringLiteral("Cash Paid Wages Summary");
    // The drawer log writes the amount as "$1,234.50".
    d.query = QStringLiteral(
        "SELECT rowid AS line, ldate, ltime, staffname, comment1, CAST(replace(replace("
        "comment3, '$', ''), ',', '') AS REAL) AS amount, stationid FROM cashdrawerlog WHERE "
        "comment2 = 'cash'");
    // Wages paid at the same date and time fall back on the rowid.
    d.order = QStringLiteral("ldate, ltime, line");
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("ldate"), Kind::Date, 10},
        {QStringLiteral("Time"), QStringLiteral("ltime"), Kind::Time, 10},
        {QStringLiteral("Paid by"), QStringLiteral("staffname"), Kind::Text, 14},
        {QStringLiteral("Payment"), QStringLiteral("comment1"), Kind::Text, 28},
        {QStringLiteral("Amount"), QStringLiteral("amount"), Kind::Money, 11, true},
        {QStringLiteral("Workstation"), QStringLiteral("stationid"), Kind::Text, 11},
    };
    return d;
}

// A day total repeats wages already listed for its members, so keeping it would count them twice.
// The test also drops a member's row whose hours are zero or NULL, since a comparison with NULL is
// not true.
Definition staffhourhistory() {
    Definition d;
    d.file = QStringLiteral("staffhourhistory.rpt");
    d.title = QStringLiteral("Staff Wages History");
    // The day-total rows have no hours: the members' rows alone.
    d.query = QStringLiteral(
        "SELECT rowid AS line, ldate, staffname, staffhours, staffpaid FROM wagesjournal WHERE "
        "staffhours > 0");
    d.order = QStringLiteral("ldate, line");
    d.columns = {
        {QStringLiteral("Date paid"), QStringLiteral("ldate"), Kind::Date, 12},
        {QStringLiteral("Staff Name"), QStringLiteral("staffname"), Kind::Text, 24},
        {QStringLiteral("Hours Worked"), QStringLiteral("staffhours"), Kind::Number, 12, true},
        {QStringLiteral("Wages paid"), QStringLiteral("staffpaid"), Kind::Money, 12, true},
    };
    return d;
}

// One row for each shift, gathered under the member's name. The name is therefore no column, and
// it leads the order to keep a member's shifts together, by date.
Definition staffshifthistory() {
    Definition d;
    d.file = QStringLiteral("staffshifthistory.rpt");
    d.title = QStringLiteral("Staff Shift Sales History");
    d.query = QStringLiteral(
        "SELECT rowid AS line, staffname, staffdate, staffsales, cardtips, cashtips FROM "
        "staffshifthistory");
    d.order = QStringLiteral("staffname, staffdate, line");
    d.groupField = QStringLiteral("staffname");
    d.groupLabel = QStringLiteral("Staff member ");
    // The column headed Cash Sales is filled from the field staffsales.
    d.columns = {
        {QStringLiteral("Date"), QStringLiteral("staffdate"), Kind::Date, 12},
        {QStringLiteral("Cash Sales"), QStringLiteral("staffsales"), Kind::Money, 12, true},
        {QStringLiteral("Card Tips"), QStringLiteral("cardtips"), Kind::Money, 12, true},
        {QStringLiteral("Cash Tips"), QStringLiteral("cashtips"), Kind::Money, 12, true},
    };
    return d;
}

// The four reports from here differ in file, title and the sales column named last; staffsales()
// supplies the rest.
Definition staffsalesthismonth() {
    return staffsales("staffsalesthismonth.rpt", "Staff Sales this Month", "salethismonth");
}

Definition staffsaleslastmonth() {
    return staffsales("staffsaleslastmonth.rpt", "Staff Sales Last Month", "salelastmonth");
}

Definition staffsalesthisyear() {
    return staffsales("staffsalesthisyear.rpt", "Staff Sales this Year", "salethisyear");
}

Definition staffsaleslastyear() {
    return staffsales("staffsaleslastyear.rpt", "Staff Sales last Year", "salelastyear");
}

// Sets the four periods side by side, one row for each row of staffsales, where the reports above
// show one period at a time.
Definition allstaffsales() {
    Definition d;
    d.file = QStringLiteral("allstaffsales.rpt");
    d.title = QStringLiteral("Staff Sales Journal");
    d.query = QStringLiteral(
        "SELECT rowid AS line, staffname, salethismonth, salelastmonth, salethisyear, "
        "salelastyear FROM staffsales");
    // The order follows this year's sales alone, so the other three columns need not run
    // downwards: a member with 900 this year stands above one with 700, even if the second sold
    // more this month.
    d.order = QStringLiteral("salethisyear DESC, line");
    d.columns = {
        {QStringLiteral("Staffname"), QStringLiteral("staffname"), Kind::Text, 20},
        {QStringLiteral("This Month"), QStringLiteral("salethismonth"), Kind::Money, 12, true},
        {QStringLiteral("Last Month"), QStringLiteral("salelastmonth"), Kind::Money, 12, true},
        {QStringLiteral("This Year"), QStringLiteral("salethisyear"), Kind::Money, 12, true},
        {QStringLiteral("Last Year"), QStringLiteral("salelastyear"), Kind::Money, 12, true},
    };
    return d;
}

}  // namespace tillora::reports
