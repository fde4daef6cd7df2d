// A whole order as a waiter gives it: a table opened, its waiter and guests keyed, an item of
// each of two departments touched on the item pad, "Print Tickets/Order" pressed.
#include <gtest/gtest.h>

#include "orderentry/productform.h"
#include "printing/ticketfixture.h"

namespace tillora {
namespace {

// Follows one order from the first touch to the printed tickets. SetUp stocks a menu of two
// departments, whose names match the printer routes of the base fixture. The test drives the order
// screen and the item pad, then compares the spooled documents and the rows in tablecontent and
// shiftorders.
class SendOrderTest : public test::TicketTest {
  protected:
    void SetUp() override {
        test::TicketTest::SetUp();
        // The base fixture leaves T1 open for bill 12; here the test has to open the table itself.
        shared().execute("DELETE FROM tables");
        shared().execute(
            "INSERT INTO timesheet (staffid, staffname, datein, timein) "
            "VALUES (1234, 'Sam', ?, ?)",
            {clock::today(), clock::time()});
        local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype) VALUES "
            "('A', 0, 'Mains', 'c'), ('A', 1, 'Drinks', 'd')");
        item(0, "Mains", 0, "Burger", 12.5);
        item(1, "Drinks", 0, "Cola", 3);
    }
    // dept and cell are the button indexes that the test later passes to catbutt_Click and
    // prodbutt_Click.
    void item(int dept, const QString& name, int cell, const QString& product, double price) {
        shared().execute(
            "INSERT INTO stock (menu, catindex, catname, buttloc, productname, saleprice, "
            "available, sprice) VALUES ('A', ?, ?, ?, ?, ?, 'yes', 1)",
            {dept, name, cell, product, price});
    }
};

TEST_F(SendOrderTest, TheKitchenAndTheBarEachGetOneTicketThatReadsRight) {
    orderentry::enterceipt& s = forms::loaded<orderentry::enterceipt>();
    s.serverallowed->setText("Sam");
    s.show();
    s.Command1_Click(0);
    // Leaves Sam alone in the list, so row 0 is certain to be him.
    s.stafflist->clear();
    s.stafflist->addItem("Sam");
    s.stafflist->setCurrentRow(0);
    s.stafflist_Click();
    s.numkeys_Click(2);
    s.numkeys_Click(10);
    orderentry::productform& pad = forms::instance<orderentry::productform>();
    // The department must be chosen first: prodbutt_Click(0) means Burger here and Cola after
    // catbutt_Click(1).
    s.catbutt_Click(0);
    pad.prodbutt_Click(0);
    pad.prodbutt_Click(0);
    s.catbutt_Click(1);
    pad.prodbutt_Click(0);
    ASSERT_EQ(s.table->text(), "T1");
    s.Command2[1]->click();
    EXPECT_EQ(boxes(), QStringList());

    const QList<devices::Document> kitchen = spooled("kitchen");
    const QList<devices::Document> bar = spooled("bar");
    ASSERT_EQ(kitchen.size(), 1);
    ASSERT_EQ(bar.size(), 1);
    const QString bill = s.billno->text();
    // Two touches of Burger make one line of quantity 2.
    EXPECT_EQ(kitchen[0].texts(), (heading("kitchen") + QStringList{" 2 x Burger"} + ending()));
    EXPECT_EQ(bar[0].texts(), (heading("bar") + QStringList{" 1 x Cola"} + ending()));
    EXPECT_EQ(
        shared().scalar("SELECT count(*) FROM tablecontent WHERE itemordered = itemqty").toInt(),
        2);
    // With a single distinct bill number, the next query may return any row.
    EXPECT_EQ(shared().scalar("SELECT count(DISTINCT billno) FROM shiftorders").toInt(), 1);
    EXPECT_EQ(shared().scalar("SELECT billno FROM shiftorders").toString(), bill);
}

}  // namespace
}  // namespace tillora
