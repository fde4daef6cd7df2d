#pragma once

#include <QStringList>

#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "support/workstation.h"

namespace tillora::test {

// The order entry screen of workstation TILL1 with table T1 open for two guests served by Sam,
// bill 12; this workstation prints the departments Mains (kitchen) and Drinks (bar) of menu A
// on its spool printers.
class TicketTest : public OrderEntryTest {
  protected:
    void SetUp() override {
        OrderEntryTest::SetUp();
        shared().execute(
            "INSERT INTO stafflist (staffname, pincode, accesscode) VALUES "
            "('Sam', 1234, '3')");
        shared().execute(
            "INSERT INTO tables (TableId, Guests, ServerName, billno) "
            "VALUES ('T1', 2, 'Sam', '12')");
        route("Mains", "kitchen");
        route("Drinks", "bar");
    }

    void route(const QString& department, const QString& first, const QString& second = {}) {
        local().execute(
            "INSERT INTO localprinters (category, catmenu, printername, printer2) "
            "VALUES (?, 'A', ?, ?)",
            {department, first, second});
    }
    // A line of T1: its record number, text, department (menu A), origin, quantity, quantity
    // sent, line total and ticket font size.
    void line(double recordid, const QString& text, const QString& department,
              const QString& origin, double qty, double sent = 0, double total = 0,
              const QVariant& font = QVariant(), const QString& printer2 = {}) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, category, origin, itemqty, "
            "itemordered, linetotal, printerfont, printer2) VALUES ('T1', ?, ?, ?, ?, ?, ?, ?, ?, "
            "?)",
            {recordid, text, department.isEmpty() ? QString() : department + "A", origin, qty, sent,
             total, font, printer2});
    }

    // The working area with T1 on screen, worked by `waiter` alone ("all": open to all).
    orderentry::enterceipt& open(const QString& waiter = "Sam") {
        orderentry::enterceipt& s = forms::loaded<orderentry::enterceipt>();
        s.serverallowed->setText(waiter);
        s.show();
        s.table->setText("T1");
        s.setguests(2);
        s.setserver("Sam");
        s.setbillno("12");
        return s;
    }
    // "Print Tickets/Order" with a single waiter: sent at once.
    void send() { open().Command2[1]->click(); }

    static QList<devices::Document> spooled(const QString& printer) {
        QList<devices::Document> out;
        for (const devices::SpoolEntry& e : devices::readSpool(printer))
            if (e.kind == devices::SpoolEntry::Kind::Document) out << e.document;
        return out;
    }
    static QString date() { return locale::shortDate(clock::today()); }
    static QString time() { return locale::timeText(clock::time()); }
    static QStringList heading(const QString& printer, const QString& by = "Sam") {
        return {" ",
                " ",
                "Order to Printer:",
                printer,
                " ",
                "Ordered by:" + by,
                "Date:" + date(),
                "Time:" + time(),
                "Guests on Table:2",
                QString(31, '-')};
    }
    static QStringList ending(const QString& table = "T1") {
        return {QString(32, '-'), " ", " ", " ", table};
    }
    double sent(double recordid) {
        return shared()
            .scalar("SELECT itemordered FROM tablecontent WHERE TableId = 'T1' AND recordid = ?",
                    {recordid})
            .toDouble();
    }
    QStringList logged() {
        QStringList out;
        const db::Recordset rs = db::Recordset::select(
            shared(), "SELECT orderid, targetprinter, detailline FROM shiftorders ORDER BY rowid");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << r.text("orderid") + " " + r.text("targetprinter") + " " + r.text("detailline");
        return out;
    }
};

}  // namespace tillora::test
