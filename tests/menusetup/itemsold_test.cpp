// An item made on the items screen with its prices, four taxes, seven ingredients and its own
// button look, then on the order entry screen's item pad and sold onto a bill with its taxes
// and the department's printers.
#include "common/db/recordset.h"
#include "menusetup/itemsscreen.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"

namespace tillora {
namespace {

using menusetup::stocksetupform;
using orderentry::enterceipt;
using orderentry::productform;

// Follows one item from set-up to sale across three screens that share one database. The items
// screen stores it in stock, the item pad of the order entry screen shows it at the same place,
// and a touch there writes a line to tablecontent and to the bill. SetUp runs the base fixture
// first, then adds the fourth tax, four more ingredients, a table and a printer row. openTable is
// called only after the item has been recorded.
class ItemSoldTest : public test::ItemsScreenTest {
  protected:
    void SetUp() override {
        test::ItemsScreenTest::SetUp();
        // With both settings at 0 each tax is worked out on the plain price, not on a price
        // already raised by another tax; the values expected of the sold line depend on it.
        shared().execute("UPDATE setup SET incltax = 0, taxcasc = 0");
        shared().execute("INSERT INTO taxdetails (taxname, taxpercent) VALUES ('City', 2)");
        shared().execute(
            "INSERT INTO bulkstock (stockname, unit, lastpurchprice, qty) VALUES "
            "('Onion', 'kg', 2, 10), ('Tomato', 'kg', 3, 10), ('Lettuce', 'pcs', 0.5, 10), "
            "('Sauce', 'L', 4, 10)");
        local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        // The row matches the item by menu letter and department name, so the sold line must end
        // with kitchen and bar.
        shared().execute(
            "INSERT INTO localprinters (catmenu, category, printername, printer2) "
            "VALUES ('A', 'Mains', 'kitchen', 'bar')");
    }
    // Table T1 opened with its waiter and two guests, Mains on the item pad.
    static enterceipt& openTable() {
        enterceipt& s = screen();
        s.Command1_Click(0);
        s.stafflist->clear();
        s.stafflist->addItem("Manager");
        s.stafflist->setCurrentRow(0);
        s.stafflist_Click();
        s.numkeys_Click(2);
        s.numkeys_Click(10);
        // Index 4 is the button position the base fixture gave Mains on menu A.
        s.catbutt_Click(4);
        return s;
    }
};

TEST_F(ItemSoldTest, AnItemMadeOnScreenIsOnTheItemPadAndSoldWithItsTaxes) {
    stocksetupform& s = open();
    s.prodbutt[3]->click();
    s.itemname->setText("Deluxe Burger");
    s.salep->setText("20");
    s.Text1->click();
    const char* ingredients[] = {"Beef", "Bun", "Cheese", "Onion", "Tomato", "Lettuce", "Sauce"};
    // A failed assertion inside choose leaves only choose, so the test would run on with that
    // ingredient unset.
    for (int i = 0; i < 7; ++i) {
        choose(s.Combo1[i], ingredients[i]);
        s.Text2[i]->setText("0.1");
    }
    // 0.12 + 0.03 + 0.95 + 0.20 + 0.30 + 0.05 + 0.40
    EXPECT_EQ(s.costp->text(), "2.05");
    // The sale price less the cost of the ingredients: 20 - 2.05.
    EXPECT_EQ(s.prof->text(), "17.95");
    const char* taxes[] = {"GST", "PST", "Liquor", "City"};
    for (int t = 0; t < 4; ++t) choose(s.taxcombo[t], taxes[t]);
    EXPECT_EQ(s.taxperc[3]->text(), "2");
    s.spricecheck->setChecked(true);
    QFont font(QStringLiteral("Times"));
    font.setPointSizeF(14);
    font.setBold(true);
    // Both answers are set before colbutt is clicked, so they are ready when the dialogs ask.
    dialogs_.chooseColour(QColor(0, 200, 100));
    dialogs_.chooseFont(font);
    s.colbutt->click();
    s.recbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    // stored gives one entry for each item, so a list of one also shows that a single item was
    // recorded.
    EXPECT_EQ(stored("ing7"), QStringList{"Sauce"});
    EXPECT_EQ(stored("qty7"), QStringList{"0.1"});
    EXPECT_EQ(stored("taxname4"), QStringList{"City"});

    enterceipt& order = openTable();
    productform& pad = forms::instance<productform>();
    ASSERT_TRUE(pad.isVisible());
    QPushButton* cell = pad.prodbutt[3];
    EXPECT_EQ(cell->text(), "Deluxe Burger");
    EXPECT_EQ(orderentry::pad::backColor(cell), QColor(0, 200, 100));
    EXPECT_EQ(cell->font().family(), "Times");
    EXPECT_TRUE(cell->font().bold());
    EXPECT_TRUE(pad.Text1[3]->isVisibleTo(pad.window()));
    EXPECT_EQ(pad.Text1[3]->text(), "20");

    pad.prodbutt_Click(3);
    EXPECT_TRUE(boxes().isEmpty());
    const db::Recordset line = db::Recordset::table(shared(), "tablecontent");
    ASSERT_EQ(line.recordCount(), 1);
    QStringList got;
    for (const char* f :
         {"itemname", "itemqty", "itemsaleprice", "linetotal", "itemtaxname", "itemtaxperc",
          "itemtaxvalue", "itemtaxname2", "itemtaxperc2", "itemtaxvalue2", "itemtaxname3",
          "itemtaxperc3", "itemtaxvalue3", "itemtaxname4", "itemtaxperc4", "itemtaxvalue4",
          "printername", "printer2"})
        got << line.text(f);
    // On a price of 20, 5 percent gives 1, 7.5 gives 1.5, 10 gives 2 and 2 gives 0.4; linetotal
    // stays 20 because the taxes are kept beside it.
    EXPECT_EQ(got, QStringList({"Deluxe Burger", "1", "20", "20", "GST", "5", "1", "PST", "7.5",
                                "1.5", "Liquor", "10", "2", "City", "2", "0.4", "kitchen", "bar"}));
    EXPECT_EQ(order.bill[0]->textMatrix(1, 0), "Deluxe Burger");
}

}  // namespace
}  // namespace tillora
