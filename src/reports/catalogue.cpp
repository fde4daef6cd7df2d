#include "reports/catalogue.h"

namespace tillora::reports {

using Kind = Column::Kind;

const QList<Definition>& catalogue() {
    // A new report: its definition function in the subsystem's group of catalogue.h, and a
    // line here.
    static const QList<Definition> all{
        reprinticket(),
        delivery(),
    };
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
    d.order = QStringLiteral("odate DESC, CAST(orderid AS INTEGER) DESC, targetprinter, line");
    d.groupField = QStringLiteral("orderid");
    d.groupLabel = QStringLiteral("Order ");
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
    d.order = QStringLiteral("otime, line");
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

}  // namespace tillora::reports
