/*
 * Checks how the item pad is filled when a department button is clicked on the order screen: the
 * prices and looks of its cells, the item slots kept in the session, and the cases where the pad
 * stays hidden. The tests write rows to the shared database, call catbutt_Click with a
 * department's index, then read the pad's widgets, the slots and the message boxes. The rows must
 * be in place before that click, since it does the filling. A cell number indexes the button, its
 * price box and its slot alike.
 */
#include "common/clock/clock.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/productform.h"
#include "support/colours.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using orderentry::productform;

using test::kRed;
// Shown when the filling itself fails, as with a cell number or a colour the pad cannot use; a
// paid bill has its own text.
const QString kTryAgain = QStringLiteral("Please try again, Thank you");

class ItemPadTest : public test::OrderEntryTest {
  protected:
    // The departments get buttons 0 to 2, the numbers the tests pass to catbutt_Click. Only Mains
    // has a printer row, so a slot filled from Wine must come out with no printer.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        shared().execute("UPDATE setup SET maname = 'Food'");
        department(0, "Mains", "c");
        department(1, "Wine", "w");
        department(2, "Pizzas", "c");
        shared().execute(
            "INSERT INTO localprinters (catmenu, category, printername, printer2) "
            "VALUES ('A', 'Mains', 'kitchen', 'kitchen2')");
    }
    static productform& itempad() { return forms::instance<productform>(); }
    static QColor back(QWidget* w) { return orderentry::pad::backColor(w); }

    void department(int index, const QString& name, const QString& type) {
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype) VALUES ('A', ?, ?, ?)",
            {index, name, type});
    }
    // An item of menu A on a cell of its department, available and showing its price.
    void item(int department, const QString& dept, int cell, const QString& name, double price,
              const QString& more = {}, const QVariantList& values = {}) {
        shared().execute(
            "INSERT INTO stock (menu, catindex, catname, buttloc, productname, "
            "saleprice, available, sprice) VALUES ('A', ?, ?, ?, ?, ?, 'yes', 1)",
            {department, dept, cell, name, price});
        // The text of more goes into the statement as it stands, and values fill its placeholders.
        // It must run straight after the insert, because last_insert_rowid() names the newest row:
        // with "buttloc = 44" an item first put on cell 3 is moved to 44.
        if (!more.isEmpty())
            shared().execute("UPDATE stock SET " + more + " WHERE rowid = last_insert_rowid()",
                             values);
    }
};

TEST_F(ItemPadTest, PriceOfAnItemUnderEachSurchargeAndPriceChange) {
    // Each item sits on cell 0 at a price of 10, so the checks below can read index 0 whatever the
    // department.
    item(0, "Mains", 0, "Steak", 10);
    item(1, "Wine", 0, "Shiraz", 10);
    item(2, "Pizzas", 0, "Margherita", 10);
    struct Case {
        const char* what;
        QString settings;  // the shared settings row, as SQL assignments
        QString table;
        QDate day;
        int department;
        QString pizza;  // the half-and-half surcharge for dine-in
        QString shown;
    };
    const QDate tuesday(2026, 12, 15), saturday(2026, 12, 19), sunday(2026, 12, 20);
    const QString takeAway = "taitem = 1, tasurcharge = 1.5";
    // The table's name picks the surcharge: Take Out-3 the take-away one, Delivery42 the delivery
    // one, T1 the dine-in one. The day's surcharge comes on top, so 10 + 2 + 0.5 makes 12.5 on a
    // Saturday.
    const Case cases[] = {
        {"no change", "checkprice = 0", "T1", tuesday, 0, "0", "10"},
        {"take-away on item", takeAway, "Take Out-3", tuesday, 0, "0", "11.5"},
        {"all prices leave the surcharge out", takeAway + ", checkprice = 10, checkpriceall = 1",
         "Take Out-3", tuesday, 0, "0", "11.00"},
        {"all prices down", "checkprice = -10, checkpriceall = 1", "T1", tuesday, 1, "0", "9.00"},
        {"one department", takeAway + ", checkprice = 10, checkpricecat = 'Mains'", "Take Out-3",
         tuesday, 0, "0", "12.50"},
        {"another department", "checkprice = 10, checkpricecat = 'Mains'", "T1", tuesday, 1, "0",
         "10"},
        {"department named in another case", "checkprice = 10, checkpricecat = 'mains'", "T1",
         tuesday, 0, "0", "10"},
        {"drinks only, a meal", "checkprice = 10, checkpricedrink = 1", "T1", tuesday, 0, "0",
         "10"},
        {"drinks only, a wine", "checkprice = 10, checkpricedrink = 1", "T1", tuesday, 1, "0",
         "11.00"},
        {"delivery is no dine-in", "dinitem = 1, dinesurcharge = 2", "Delivery42", tuesday, 0, "0",
         "10"},
        {"delivery on item", "hditem = 1, hdsurcharge = 3", "Delivery42", tuesday, 0, "0", "13"},
        {"take-away flag without amount", "taitem = 1, tasurcharge = 0", "Take Out-3", tuesday, 0,
         "0", "10"},
        {"Saturday and dine-in", "dinitem = 1, dinesurcharge = 2, satitem = 1, satsurcharge = 0.5",
         "T1", saturday, 0, "0", "12.5"},
        {"Saturday surcharge on a Sunday", "satitem = 1, satsurcharge = 0.5", "T1", sunday, 0, "0",
         "10"},
        {"Sunday", "sunitem = 1, sunsurcharge = 1.25", "T1", sunday, 1, "0", "11.25"},
        {"Sunday surcharge on a weekday", "sunitem = 1, sunsurcharge = 1.25", "T1", tuesday, 0, "0",
         "10"},
        {"half-and-half on a pizza", "checkprice = 0", "T1", tuesday, 2, "1.5", "11.5"},
        {"half-and-half elsewhere", "checkprice = 0", "T1", tuesday, 0, "1.5", "10"},
    };
    for (const Case& c : cases) {
        // The settings row is carried from case to case, so the switches and amounts are put back
        // first and a case sets only what it needs. The category '-' matches none of the
        // departments.
        shared().execute(
            "UPDATE setup SET checkprice = 0, checkpriceall = 0, checkpricedrink = 0, "
            "checkpricecat = '-', taitem = 0, hditem = 0, dinitem = 0, satitem = 0, sunitem = 0, "
            "tasurcharge = 0, hdsurcharge = 0, dinesurcharge = 0, satsurcharge = 0, "
            "sunsurcharge = 0");
        shared().execute("UPDATE setup SET " + c.settings);
        clock::set(QDateTime(c.day, QTime(12, 0)));
        enterceipt& s = screen();
        // Table, clock and pizza surcharge go in before the click, which works the price out from
        // them.
        s.table->setText(c.table);
        s.session().pizza().dinein = c.pizza.toDouble();
        s.catbutt_Click(c.department);
        EXPECT_EQ(itempad().Text1[0]->text(), c.shown) << c.what;
        EXPECT_EQ(s.session().itemslots()[0].price, Money::fromDouble(c.shown.toDouble()))
            << c.what;
        // s must not be used past this point; the next case calls screen() again, after its own
        // settings are written.
        forms::destroyAll();
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ItemPadTest, ItemsTakeTheirCellsWithTheirLookAndFillTheirSlots) {
    // An id of 5000000000 does not fit 32 bits, so a narrower type between the row and the slot
    // would spoil it.
    item(0, "Mains", 0, "Steak", 18.5,
         "productid = 5000000000, available = 'No', taxname = 'GST', taxperc = 10, "
         "taxname2 = 'City', taxperc2 = 2, sunit = 'kg', sellweight = 0.5, weightsell = 1, "
         "servesonhand = 7");
    item(0, "Mains", 4, "Salad", 9, "available = 'YES', colour = '16711680', sprice = 0");
    item(0, "Mains", 7, "Soup", 6, "fname = 'Times', fsize = '12', fbold = 'True'");
    // Shares cell 0 with the Steak but has only one tax, so a second tax left over would show up
    // in the slot.
    item(1, "Wine", 0, "Shiraz", 9, "taxname = 'GST', taxperc = 10");

    enterceipt& s = screen();
    s.catbutt_Click(0);
    productform& p = itempad();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.window()->windowTitle(), "Mains");
    EXPECT_EQ(s.globcat->text(), "0");
    EXPECT_EQ(forms::instance<orderentry::extraform>().globcat, "Mains");

    // A big id, and an item that cannot be sold: red, whatever else it shows.
    EXPECT_EQ(p.prodbutt[0]->text(), "Steak");
    EXPECT_EQ(p.prodbutt[0]->property("tag").toString(), "5000000000");
    EXPECT_EQ(back(p.prodbutt[0]), kRed);
    EXPECT_EQ(back(p.Text1[0]), kRed);
    EXPECT_EQ(p.prodbutt[0]->font().family(), "arial");
    EXPECT_EQ(p.prodbutt[0]->font().pointSize(), 10);
    // Blue in the high byte; the price box filled but hidden.
    EXPECT_EQ(back(p.prodbutt[4]), QColor(0, 0, 255));
    EXPECT_EQ(back(p.Text1[4]), QColor(0, 0, 255));
    EXPECT_EQ(p.Text1[4]->text(), "9");
    EXPECT_FALSE(p.Text1[4]->isVisibleTo(p.window()));
    EXPECT_TRUE(p.Text1[0]->isVisibleTo(p.window()));
    EXPECT_EQ(p.prodbutt[7]->font().family(), "Times");
    EXPECT_EQ(p.prodbutt[7]->font().pointSize(), 12);
    EXPECT_TRUE(p.prodbutt[7]->font().bold());
    // An empty cell: blank, large type, the department's kind letter as its tag.
    EXPECT_EQ(p.prodbutt[1]->text(), "");
    EXPECT_EQ(p.prodbutt[1]->font().pointSize(), 17);
    EXPECT_EQ(p.prodbutt[1]->property("tag").toString(), "c");
    EXPECT_FALSE(p.Text1[1]->isVisibleTo(p.window()));
    EXPECT_EQ(p.prodbutt[productform::kModify]->text(), "Modify");

    const orderentry::ItemSlot& steak = s.session().itemslots()[0];
    EXPECT_EQ(steak.id, 5000000000LL);
    EXPECT_EQ(steak.name, "Steak");
    EXPECT_EQ(steak.price, Money::fromDouble(18.5));
    EXPECT_EQ(steak.origin, "c");
    EXPECT_EQ(steak.taxname[0], "GST");
    EXPECT_EQ(steak.taxperc[0], 10);
    EXPECT_EQ(steak.taxname[1], "City");
    EXPECT_EQ(steak.taxperc[1], 2);
    EXPECT_EQ(steak.printer, "kitchen");
    EXPECT_EQ(steak.printer2, "kitchen2");
    EXPECT_EQ(steak.printerfont, "12");
    EXPECT_TRUE(steak.weightsell);
    EXPECT_EQ(steak.weight, 0.5);
    EXPECT_EQ(steak.unit, "kg");
    EXPECT_EQ(steak.servesonhand, 7);
    // The Salad's row gives no unit, and the slot then holds a dash.
    EXPECT_EQ(s.session().itemslots()[4].unit, "-");

    // Another department on the same cell: no second tax is left from the item before.
    s.catbutt_Click(1);
    EXPECT_EQ(p.window()->windowTitle(), "Wine");
    // The Salad was here; Wine has nothing on cell 4, so the refill must blank it.
    EXPECT_EQ(p.prodbutt[4]->text(), "");
    EXPECT_NE(back(p.prodbutt[0]), kRed);
    EXPECT_EQ(s.session().itemslots()[0].name, "Shiraz");
    EXPECT_EQ(s.session().itemslots()[0].origin, "w");
    EXPECT_EQ(s.session().itemslots()[0].taxname[1], "");
    EXPECT_EQ(s.session().itemslots()[0].taxperc[1], 0);
    EXPECT_EQ(s.session().itemslots()[0].printer, "");
    EXPECT_EQ(s.globcat->text(), "1");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ItemPadTest, PadThatCannotBeFilledIsNotShown) {
    struct Case {
        const char* what;
        QString more;
        QString paid;
        QStringList boxes;
    } cases[] = {
        {"a cell beyond the pad", "buttloc = 44", "", {kTryAgain}},
        {"a colour that is no number", "colour = 'red'", "", {kTryAgain}},
        {"a paid bill",
         "",
         "true",
         {"This table has been paid and closed, no items can be added "}},
    };
    for (const Case& c : cases) {
        // Without this the bad row of the case before would still be in the department and spoil
        // the next one.
        shared().execute("DELETE FROM stock");
        item(0, "Mains", 3, "Steak", 10, c.more);
        enterceipt& s = screen();
        markpaid(c.paid);
        s.catbutt_Click(0);
        EXPECT_FALSE(itempad().isVisible()) << c.what;
        EXPECT_EQ(boxes(), c.boxes) << c.what;
        forms::destroyAll();
    }
}

TEST_F(ItemPadTest, DepartmentOfAPaidBillOnScreenIsRefused) {
    item(0, "Mains", 0, "Steak", 10);
    shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
    enterceipt& s = screen();
    s.Command1_Click(0);
    // Paid only after Command1_Click has opened the bill, which sets this apart from the paid case
    // above and brings a different message.
    markpaid("True");
    s.catbutt_Click(0);
    EXPECT_EQ(boxes(), QStringList({"This Table has been paid for, No more items can be added"}));
    EXPECT_FALSE(itempad().isVisible());
    EXPECT_EQ(s.globcat->text(), "0");

    // A pizza department shows the half-and-half button while a bill is open.
    markpaid("False");
    // Mains has the kind letter c as well, so the letter alone cannot decide on this button.
    s.catbutt_Click(2);
    EXPECT_TRUE(itempad().pizzahalf->isVisibleTo(itempad().window()));
    s.catbutt_Click(0);
    EXPECT_FALSE(itempad().pizzahalf->isVisibleTo(itempad().window()));
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
