/*
 * Follows a touch on a cell of the item pad to what it causes: a line on the bill, a stock
 * warning, a refusal, the modifiers pad, or the recipe when no bill is open. SetUp writes the
 * rows, openTable brings table T1 to the state in which items are accepted, prodbutt_Click plays
 * the touch, and lines() and boxes() read back the stored bill lines and the messages. boxes()
 * also empties the record of messages, so a call reports only what came since the one before.
 */
#include <QTest>
#include <QWindow>

#include "common/db/recordset.h"
#include "common/devices/spoolfiles.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "orderentry/productform.h"
#include "preferences/setupform.h"
#include "stock/inventoryform.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using orderentry::enterceipt;
using orderentry::productform;

const QString kNotReady = QStringLiteral(
    "PLEASE ENSURE THE SELECTED TABLE CONTAINS THE AMOUNT OF PEOPLE AND THE SERVERS NAME");

class ItemTouchTest : public test::OrderEntryTest {
  protected:
    // The starting float must be above zero, or touches are stopped, as
    // DrawerLockAndMissingFloatStopEveryTouch shows. The three items differ on purpose: Burger is
    // taxed at 10 percent, Chips has no tax, Lobster is not available.
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        local().execute("INSERT INTO startingfloat (amount) VALUES (100)");
        shared().execute("INSERT INTO tablenames (id, TableId) VALUES (0, 'T1')");
        shared().execute(
            "INSERT INTO categories (catmenu, buttindex, catname, cattype) "
            "VALUES ('A', 0, 'Mains', 'c')");
        shared().execute(
            "INSERT INTO localprinters (catmenu, category, printername) "
            "VALUES ('A', 'Mains', 'kitchen')");
        item(0, "Burger", 12.5, "yes", "GST", 10);
        item(1, "Chips", 4, "yes");
        item(2, "Lobster", 40, "No");
    }
    static productform& itempad() { return forms::instance<productform>(); }

    // Left out, tax and rate are bound as NULL, which leaves the tax field of the bill line blank.
    void item(int cell, const QString& name, double price, const QString& available,
              const QVariant& tax = {}, const QVariant& rate = {}) {
        shared().execute(
            "INSERT INTO stock (menu, catindex, catname, buttloc, productname, saleprice, "
            "available, sprice, taxname, taxperc) VALUES ('A', 0, 'Mains', ?, ?, ?, ?, 1, ?, ?)",
            {cell, name, price, available, tax, rate});
    }
    // Table T1 opened, with its waiter chosen from the list and two guests keyed in.
    enterceipt& openTable() {
        // The table comes first, since waiter and guests belong to it; the department comes last,
        // so the pad is up when this returns.
        enterceipt& s = screen();
        s.Command1_Click(0);
        // Whatever the list held is dropped, so that row 0 is surely Manager.
        s.stafflist->clear();
        s.stafflist->addItem("Manager");
        s.stafflist->setCurrentRow(0);
        s.stafflist_Click();
        s.numkeys_Click(2);
        s.numkeys_Click(10);
        s.catbutt_Click(0);
        return s;
    }
    // Gives one string per stored line, its fields joined by blanks; an empty field leaves two
    // blanks together, as before "kitchen" for the untaxed Chips. Sorting by table puts T1 ahead
    // of T9, so first() stays with T1 even when another bill has lines.
    QStringList lines() {
        QStringList out;
        const db::Recordset rs = db::Recordset::select(
            shared(), "SELECT * FROM tablecontent ORDER BY TableId, recordid");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QStringList{r.text("TableId"),       r.text("recordid"),
                               r.text("itemname"),      r.text("itemqty"),
                               r.text("itemsaleprice"), r.text("linetotal"),
                               r.text("origin"),        r.text("category"),
                               r.text("itemtaxvalue"),  r.text("printername"),
                               r.text("printerfont")}
                       .join(" ");
        return out;
    }
};

TEST_F(ItemTouchTest, ManagerOpensATableAndTouchesItemsOntoTheBill) {
    enterceipt& s = screen();
    s.Command1_Click(0);
    s.catbutt_Click(0);
    productform& p = itempad();
    ASSERT_TRUE(p.isVisible());
    // No waiter and no guests yet.
    p.prodbutt_Click(0);
    EXPECT_EQ(boxes(), QStringList({kNotReady}));
    EXPECT_TRUE(lines().isEmpty());

    openTable();
    for (int cell : {0, 1, 0}) p.prodbutt_Click(cell);
    EXPECT_EQ(lines(), QStringList({"T1 1 Burger 2 12.5 25 c MainsA 2.5 kitchen 12",
                                    "T1 2 Chips 1 4 4 c MainsA  kitchen 12"}));
    EXPECT_EQ(s.bill[0]->rowsWithHeader(), 3);
    EXPECT_EQ(s.bill[0]->textMatrix(1, 0), "Burger");
    EXPECT_EQ(s.bill[0]->textMatrix(1, 3), "2");
    EXPECT_EQ(s.bill[0]->textMatrix(2, 0), "Chips");
    EXPECT_EQ(forms::instance<orderentry::extraform>().productext->text(), "Burger");
    EXPECT_EQ(shared().scalar("SELECT ordered FROM tables WHERE TableId = 'T1'").toInt(), 1);

    // After a divider the same item starts a line of its own; the next line number is whole.
    shared().execute(
        "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty, origin) "
        "VALUES ('T1', 3, '-------------------------------', 1, 'c'), "
        "('T1', 3.1, '[NO SALT]', 1, 'c')");
    shared().execute("UPDATE tables SET rowdiv = 3 WHERE TableId = 'T1'");
    p.prodbutt_Click(0);
    EXPECT_EQ(lines().last(), "T1 4 Burger 1 12.5 12.5 c MainsA 1.25 kitchen 12");

    // The Modify cell hands the table to the modifiers pad for the item touched last.
    p.prodbutt_Click(productform::kModify);
    EXPECT_TRUE(forms::instance<orderentry::extraform>().isVisible());
    EXPECT_EQ(forms::instance<orderentry::extraform>().loctable->text(), "T1");
    EXPECT_TRUE(boxes().isEmpty());
}

// Each cell shows its price in its lower corner: a finger on the price lands on the item, as
// a touch of the display delivers it.
TEST_F(ItemTouchTest, ATouchOnAnItemsPriceIsATouchOnTheItem) {
    openTable();
    productform& p = itempad();
    ASSERT_TRUE(p.isVisible());
    // The click goes to the native window, so Qt itself finds the widget under the point, as it
    // does for a real touch; sent to the price box directly, it would skip that search.
    // windowHandle() is null while the window has not been created, hence the check.
    QWindow* display = p.window()->windowHandle();
    ASSERT_NE(display, nullptr);
    const auto touch = [&](QWidget* at) {
        const QPoint centre = at->mapTo(p.window(), at->rect().center());
        QTest::mouseClick(display, Qt::LeftButton, {}, centre);
    };
    // Both touches go to the same bill, so the second case expects the first one's line too.
    struct Case {
        int cell;
        QStringList after;
    } cases[] = {
        {0, {"T1 1 Burger 1 12.5 12.5 c MainsA 1.25 kitchen 12"}},
        {1,
         {"T1 1 Burger 1 12.5 12.5 c MainsA 1.25 kitchen 12",
          "T1 2 Chips 1 4 4 c MainsA  kitchen 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // With the price box hidden, the click would land on something else and prove nothing
        // about the price.
        ASSERT_TRUE(p.Text1[c.cell]->isVisible());
        touch(p.Text1[c.cell]);
        EXPECT_EQ(lines(), c.after);
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ItemTouchTest, UnavailableItemIsRefusedWithItsMessage) {
    // Stock control only changes the wording here: Lobster is refused for its available = 'No'
    // either way, and no line is written.
    const struct Case {
        const char* setting;
        QString box;
    } cases[] = {
        {"stockcontrolactive = 0",
         "<Lobster> is not available, contact your Manager for further information"},
        {"stockcontrolactive = 1",
         "<Lobster>  is not available, or some ingrediants are out of Stock, contact your "
         "Manager for further information"},
    };
    for (const Case& c : cases) {
        shared().execute(QString("UPDATE setup SET ") + c.setting);
        openTable();
        itempad().prodbutt_Click(2);
        // Looked at before boxes(), which empties the record; the assertion also guards the index
        // below.
        ASSERT_EQ(dialogs_.shown().size(), 1) << c.setting;
        EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
        EXPECT_EQ(boxes(), QStringList({c.box})) << c.setting;
        EXPECT_TRUE(lines().isEmpty()) << c.setting;
        forms::destroyAll();
    }
}

// Four buns less the one on T9's bill leave three for T1. The first two touches pass in silence,
// the third takes the last bun and is accepted with a warning, and the fourth is refused, so the
// line stays at 3 * 12.5 = 37.5. The messages name the ingredient in capitals though it is stored
// as Bun.
TEST_F(ItemTouchTest, UnderStockControlAnIngredientUsedUpStopsTheItem) {
    shared().execute("UPDATE setup SET stockcontrolactive = 1");
    shared().execute("UPDATE stock SET ing1 = 'Bun', qty1 = 1 WHERE productname = 'Burger'");
    shared().execute("INSERT INTO bulkstock (stockname, qty, unit) VALUES ('Bun', 4, 'pcs')");
    // What another open bill holds counts too.
    shared().execute(
        "INSERT INTO tablecontent (TableId, recordid, itemname, itemqty) "
        "VALUES ('T9', 1, 'Burger', 1)");
    openTable();
    productform& p = itempad();
    p.prodbutt_Click(0);
    p.prodbutt_Click(0);
    EXPECT_TRUE(boxes().isEmpty());
    p.prodbutt_Click(0);  // the last bun
    EXPECT_EQ(boxes(), QStringList({"The Stock level of one of Ingrediant [BUN] is currently 0 "
                                    "pcs\rCheck your Stock !!!"}));
    p.prodbutt_Click(0);
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), QStringList({"STOCK CONTROL INFO\r===================\rThe Ingrediant BUN "
                                    "has been used up, this item cannot be ordered"}));
    EXPECT_EQ(lines().first(), "T1 1 Burger 3 12.5 37.5 c MainsA 3.75 kitchen 12");

    // Stock control of drinks leaves a meal alone, whatever its stock.
    shared().execute("UPDATE setup SET stockcontrolactive = 0, stockcontroldrink = 1");
    screen().catbutt_Click(0);
    p.prodbutt_Click(0);
    EXPECT_TRUE(boxes().isEmpty());
    // The fourth Burger now goes through with no bun left: 4 * 12.5 = 50, tax 5.
    EXPECT_EQ(lines().first(), "T1 1 Burger 4 12.5 50 c MainsA 5 kitchen 12");
}

// A raw product made on the raw stock screen and delivered twice there, then ordered down past
// its reorder level: each order at or below the level is warned of, and the last bun stops it.
TEST_F(ItemTouchTest, ARawProductMadeAndDeliveredOnTheStockScreenIsWatchedAtOrderTime) {
    shared().execute("UPDATE setup SET stockcontrolactive = 1");
    shared().execute("INSERT INTO vendorcards (CompanyName, balance) VALUES ('Baker Bros', 0)");
    stock::inventoryform& raw = forms::instance<stock::inventoryform>();
    raw.show();
    raw.newproduct->click();
    raw.Text1[0]->setText("Bun");
    raw.unit1combo->setCurrentIndex(raw.unit1combo->findText("No"));
    raw.vendcombo->setCurrentIndex(0);
    raw.Text1[5]->setText("3");
    raw.Text1[4]->setText("B1");
    // Answers are queued ahead of the click, because the dialog takes its answer while the click
    // is still running.
    dialogs_.answer(dialogs::Answer::Yes);
    raw.Command7->click();
    for (const auto& [received, total] : {std::pair{"4", "2"}, {"2", "1.50"}}) {
        raw.Command1->click();
        raw.stockgrid_Click(1);
        raw.product[1]->setText(received);
        raw.product[3]->setText(total);
        dialogs_.answer(dialogs::Answer::Ok);
        dialogs_.answer(dialogs::Answer::Yes);
        raw.Command11[0]->click();
    }
    EXPECT_EQ(boxes().size(), 5);
    // The quantities add up, 4 + 2 = 6, while the price is that of the last delivery, 1.50 / 2 =
    // 0.75, and not an average with the first one's 0.50. The 3 is the reorder level typed in
    // above.
    EXPECT_EQ(shared()
                  .scalar("SELECT printf('%g|%g|%g', qty, lastpurchprice, reorder) FROM "
                          "bulkstock WHERE stockname = 'Bun'")
                  .toString(),
              "6|0.75|3");
    raw.Command2->click();

    shared().execute("UPDATE stock SET ing1 = 'Bun', qty1 = 1 WHERE productname = 'Burger'");
    openTable();
    productform& p = itempad();
    const auto warning = [](int left) {
        return QStringLiteral(
                   "The Stock level of one of Ingrediant [BUN] is currently %1 "
                   "No\rCheck your Stock !!!")
            .arg(left);
    };
    // One entry per touch, with 5, 4, 3, 2, 1 and 0 buns left after it. Being left with 3, the
    // reorder level itself, brings no message; the fourth touch starts from 3, leaves 2 and is the
    // first to warn.
    const QStringList told[] = {{}, {}, {}, {warning(2)}, {warning(1)}, {warning(0)}};
    for (const QStringList& t : told) {
        p.prodbutt_Click(0);
        EXPECT_EQ(boxes(), t);
    }
    p.prodbutt_Click(0);
    EXPECT_EQ(boxes(), QStringList({"STOCK CONTROL INFO\r===================\rThe Ingrediant BUN "
                                    "has been used up, this item cannot be ordered"}));
    EXPECT_EQ(lines().first(), "T1 1 Burger 6 12.5 75 c MainsA 7.5 kitchen 12");
}

TEST_F(ItemTouchTest, DrawerLockAndMissingFloatStopEveryTouch) {
    enterceipt& s = openTable();
    // Name, date and time come back in the message, the time 18:05 as 6:05:00 PM.
    local().execute(
        "UPDATE security SET sec = '1', drawopenstaff = 'Sam', drawopendate = ?, "
        "drawopentime = ?",
        {QDate(2026, 12, 14), QTime(18, 5, 0)});
    itempad().prodbutt_Click(productform::kModify);
    EXPECT_EQ(boxes(),
              QStringList({"On the:12/14/2026 at:6:05:00 PM Sam did not record a reason for open "
                           "the drawer, Tillora may not commence\r\rTillora suggests to inspect "
                           "the CASH DRAWER LOG in the REPORT SECTION after visiting SETUP AND "
                           "PREFERENCES to UNLOCK THE SYSTEM"}));
    EXPECT_TRUE(forms::instance<preferences::setupform>().isActive());

    // Unlocked again, so that the float is what stops the next touch; a row with amount 0 counts
    // as no float.
    local().execute("UPDATE security SET sec = '0'");
    local().execute("UPDATE startingfloat SET amount = 0");
    itempad().prodbutt_Click(0);
    EXPECT_EQ(boxes(), QStringList({"IMPORTANT\r============================\rBefore you will be "
                                    "able to continue ,you must add or count the Starting "
                                    "Cash/Float for this shift \r by visiting the Cahdrawer page "
                                    "from this screen"}));
    // This stop also takes the pad down and hides the bill, where the lock brings up the setup
    // form.
    EXPECT_FALSE(itempad().isLoaded());
    EXPECT_FALSE(s.bill[0]->isVisibleTo(s.window()));
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(ItemTouchTest, WithNoBillOpenATouchShowsTheRecipe) {
    shared().execute(
        "INSERT INTO recipie (itemname, rectext) VALUES ('Lobster', 'Boil it.'), "
        "('chips', 'Fry them.')");
    // Command1_Click of the order screen is not called, so no bill is open and a touch looks up
    // the recipe instead of ordering.
    screen().catbutt_Click(0);
    productform& p = itempad();
    p.prodbutt_Click(2);  // unavailable, but no bill is open
    EXPECT_TRUE(p.detailframe->isVisibleTo(p.window()));
    EXPECT_EQ(p.detailframe->title(), "Lobster");
    EXPECT_EQ(p.recbox->toPlainText(), "Boil it.");

    p.Command1_Click();
    const QList<devices::SpoolEntry> printed = devices::readSpool("bill");
    ASSERT_EQ(printed.size(), 1);
    const QString rule(40, '-');
    EXPECT_EQ(printed[0].document.texts(), QStringList({"Recipe for: Lobster", rule, "Boil it.",
                                                        rule, " ", " ", " ", " ", " ", " "}));

    // The recipe's name must be the item's, case and all.
    p.prodbutt_Click(1);
    EXPECT_FALSE(p.detailframe->isVisibleTo(p.window()));
    // Emptied too, so the Lobster's text is not left behind when no recipe matches.
    EXPECT_EQ(p.recbox->toPlainText(), "");
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
