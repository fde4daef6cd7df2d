// The raw stock screen as a member of staff uses it: the list narrowed by barcode or name, a
// product's details recorded without losing its stock or cost, the refusals, deletion, the
// delivery panel and the stock reports, and the way back from the supplier cards.
#include "stock/inventoryform.h"

#include <QKeyEvent>

#include "common/forms/form.h"
#include "stock/vendcardform.h"
#include "stocktest.h"
#include "support/grid.h"

namespace tillora {
namespace {

using dialogs::Answer;
using stock::inventoryform;
using test::kAllFields;
using test::kEnsure;
using test::kSave;
using test::kUpdate;

// Fixture for the raw stock screen: it fills the database first, and a test then opens the form,
// works its widgets and reads back the grid, the message boxes and the stored rows. Answers are
// queued on dialogs_ before the click that raises the questions, and are used up in that order.
// Reading boxes() also empties the record, so a later check sees only what came up since; anything
// wanted from dialogs_.shown() has to be read before it.
class InventoryformTest : public test::StockTest {
  protected:
    // The order of the two vendors matters: tests pick them by combo index, 0 for Baker Bros and 1
    // for Fresh Foods. The three products cover a plain row, a quote in the name with a quantity
    // of three decimals, and a negative stock without a barcode. They have to be stored before the
    // form is shown, as the tests expect them listed at once.
    void SetUp() override {
        test::StockTest::SetUp();
        vendor("Baker Bros");
        vendor("Fresh Foods");
        raw("Bun", 24, "No", 0.4, 10, "Baker Bros", "B100");
        raw("O'Neil's relish", 3.456, "KG", 12.5, 2, "Fresh Foods", "R1");
        raw("Salt", -2, "KG", 1, 1, "Fresh Foods");
    }
    static inventoryform& open() {
        inventoryform& s = forms::instance<inventoryform>();
        s.show();
        return s;
    }
    // Names in the order shown. The loop starts at 1 because row 0 holds the headings and
    // rowsWithHeader() counts it.
    static QStringList listed(const inventoryform& s) {
        QStringList out;
        for (int r = 1; r < s.stockgrid->rowsWithHeader(); ++r)
            out << s.stockgrid->textMatrix(r, 0);
        return out;
    }
    // Grid row of the first product with this name, fit for touch(). A name that is not listed
    // gives -1 + 1 = 0, the heading row, so a test should pass only names it knows are there.
    static int rowOf(const inventoryform& s, const QString& name) {
        return int(listed(s).indexOf(name)) + 1;
    }
};

TEST_F(InventoryformTest, TheListNarrowsByBarcodeOrNameAsTypedAndEnterShowsTheStoredFields) {
    inventoryform& s = open();
    EXPECT_EQ(s.Label1->text(), "STOCK/INVENTORY CONTROL");
    EXPECT_EQ(test::gridRows(*s.stockgrid, 7, 0).value(0),
              "Raw Product Name|Qty on Hand|Unit|Last cost|Reorder Level|Vendor Supplier|Barcode");
    // The list shows rounded, formatted texts: the stored 3.456 reads 3.46 and 12.5 reads $12.50.
    // Salt has no barcode, so its line ends in an empty last column.
    EXPECT_EQ(test::gridRows(*s.stockgrid, 7, 0).mid(1),
              (QStringList{"Bun|24.00|No|$0.40|10|Baker Bros|B100",
                           "O'Neil's relish|3.46|KG|$12.50|2|Fresh Foods|R1",
                           "Salt|-2.00|KG|$1.00|1|Fresh Foods|"}));
    EXPECT_EQ(s.window()->focusWidget(), s.outerid);

    // A small "b" finds B100, so case does not count.
    QTest::keyClicks(s.outerid, "b");
    EXPECT_EQ(listed(s), QStringList{"Bun"});
    QTest::keyClick(s.outerid, Qt::Key_Backspace);
    EXPECT_EQ(listed(s), (QStringList{"Bun", "O'Neil's relish"}));  // those with a barcode
    // The quote has to reach the query as plain text; left raw, it would end the SQL string early.
    type(s.prodname, "o'");
    EXPECT_EQ(listed(s), QStringList{"O'Neil's relish"});
    // A percent sign is matched as itself. Taken as a LIKE wildcard it would list products instead
    // of none.
    type(s.prodname, "%");
    EXPECT_EQ(listed(s), QStringList{});

    // A scanner's keys while the screen itself holds the focus go into the id box.
    s.window()->setFocus();
    QKeyEvent r(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, "R");
    // Sent straight to the window, since the point is a key that no child widget has received. The
    // id box was emptied by the Backspace, so "R" is its whole text, and the list follows it
    // although "%" was the last thing typed in the name box.
    QCoreApplication::sendEvent(s.window(), &r);
    EXPECT_EQ(s.outerid->text(), "R");
    EXPECT_EQ(listed(s), QStringList{"O'Neil's relish"});
    // A key no button takes, while a button holds the focus, is not the scanner's.
    s.Command4->setFocus();
    QTest::keyClick(s.Command4, Qt::Key_X);
    EXPECT_EQ(s.outerid->text(), "R");

    // Blanks alone count as no id.
    type(s.outerid, "  ");
    QTest::keyClick(s.outerid, Qt::Key_Return);
    EXPECT_EQ(dialogs_.shown().value(0).box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(
        boxes(),
        QStringList{"Please enter an ITEM ID you wish to locate or to create, and try again"});
    type(s.outerid, "R1");
    QTest::keyClick(s.outerid, Qt::Key_Return);
    // After Enter the grid holds the table's own column names and unrounded values, 3.456 and
    // 12.5, where the list had 3.46 and $12.50. Command10 then brings back the full list of three.
    EXPECT_EQ(test::gridRows(*s.stockgrid, 7, 0),
              (QStringList{"stockname|qty|unit|lastpurchprice|reorder|vendorid|barcode",
                           "O'Neil's relish|3.456|KG|12.5|2|Fresh Foods|R1"}));
    s.Command10->click();
    EXPECT_EQ(listed(s).size(), 3);
}

TEST_F(InventoryformTest, RecordingAChosenProductKeepsItsStockAndCostAndTheRefusalsWriteNothing) {
    inventoryform& s = open();
    touch(s.stockgrid, rowOf(s, "O'Neil's relish"));
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_EQ(s.Text1[1]->text(), "3.46");
    EXPECT_EQ(s.Text1[3]->text(), "$12.50");
    EXPECT_EQ(s.unit1combo->currentText(), "KG");
    EXPECT_EQ(s.vendcombo->currentText(), "Fresh Foods");
    EXPECT_EQ(s.desc->text(), "To Increase Stock Levels use DELIVERY ENTRY ");
    EXPECT_TRUE(s.Text1[1]->isReadOnly() && s.Text1[3]->isReadOnly() && s.Text1[0]->isReadOnly());
    EXPECT_FALSE(s.unit1combo->isEnabled());
    // The bar takes the whole part of the quantity, so 3.456 gives 3.
    EXPECT_EQ(s.ProgressBar1[1]->value(), 3);

    // Refused: a reorder level that is no number, then no supplier; nothing is written.
    type(s.Text1[5], "lots");
    // One Yes is enough: it answers the question before recording, and the refusal that follows
    // needs no queued answer.
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), (QStringList{kUpdate,
                                    "The Reorder Level in Units must be a number from 0 to "
                                    "999999999, please try again"}));
    // The combo takes free text, so a supplier who is not in its list can be typed. The reorder
    // level is made good in the next line, which leaves the supplier as the sole reason to refuse.
    s.vendcombo->setEditText("Nobody");
    type(s.Text1[5], "4");
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), (QStringList{kUpdate,
                                    "Please select a Vendor/Supplier from the list, if no "
                                    "Vendor/Supplier is listed, then please create one"}));
    EXPECT_EQ(product("O'Neil's relish"), "O'Neil's relish|3.456|KG|12.5|2|Fresh Foods|R1");
    EXPECT_TRUE(shown(s.detailframe));

    // Recorded: the stock and cost as stored, not as the list rounded them.
    s.vendcombo->setCurrentIndex(0);
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{kUpdate});
    // Only the reorder level, 4 since the last refusal, and the supplier have changed. Had the
    // boxes been written back as shown, the row would hold 3.46 instead of 3.456.
    EXPECT_EQ(product("O'Neil's relish"), "O'Neil's relish|3.456|KG|12.5|4|Baker Bros|R1");
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.Text1[0]->text(), "");
    // With the focus back in the id box the next product can be scanned at once.
    EXPECT_EQ(s.window()->focusWidget(), s.outerid);

    // The quantity bar stops at its ends.
    for (const auto& [typed, bar] : {std::pair{"250", 100}, {"-3", 0}, {"42.7", 42}, {"x", 0}}) {
        s.Text1[1]->setText(typed);
        EXPECT_EQ(s.ProgressBar1[1]->value(), bar) << typed;
    }
}

TEST_F(InventoryformTest, ANewProductStartsEmptyAndAnExistingNameIsReplacedOnlyAfterAsking) {
    inventoryform& s = open();
    s.newproduct->click();
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_EQ(s.desc->text(),
              "Creating a New Product - use DELIVERY ENTRY to enter or increase stocklevels");
    EXPECT_FALSE(s.Text1[0]->isReadOnly() || s.Text1[4]->isReadOnly());
    // Stock and cost stay closed for a new product too; they come in through a delivery, which is
    // why the row below is stored with 0 for both.
    EXPECT_TRUE(s.Text1[1]->isReadOnly() && s.Text1[3]->isReadOnly());
    EXPECT_TRUE(s.unit1combo->isEnabled() && s.vendcombo->isEnabled());
    type(s.Text1[0], "  Beef patty ");
    // Units are looked up by their text, so the test does not depend on their order in the combo.
    s.unit1combo->setCurrentIndex(s.unit1combo->findText("No"));
    s.vendcombo->setCurrentIndex(1);
    type(s.Text1[5], "12");
    type(s.Text1[4], "P200");
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{kUpdate});
    // The outer blanks of the typed name are gone.
    EXPECT_EQ(product("Beef patty"), "Beef patty|0|No|0|12|Fresh Foods|P200");

    // The name of a product there already: its details only after a second Yes.
    const QString replace =
        "The Raw Product Bun exists already. Do you want to replace its details? Its stock and "
        "cost stay as they are.";
    // The first Yes agrees to record, the second answer decides on replacing. The new product
    // button is pressed in both rounds, so both start from an empty panel.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        s.newproduct->click();
        type(s.Text1[0], "bun");
        s.unit1combo->setCurrentIndex(s.unit1combo->findText("doz"));
        s.vendcombo->setCurrentIndex(1);
        type(s.Text1[5], "3");
        type(s.Text1[4], "B2");
        dialogs_.answer(Answer::Yes);
        dialogs_.answer(answer);
        s.Command7->click();
        EXPECT_EQ(boxes(), (QStringList{kUpdate, replace}));
    }
    // "bun" was matched to Bun without regard to case, and the name is now stored as typed. Unit,
    // reorder level, supplier and barcode are the new ones, while 24 and 0.4 are kept.
    EXPECT_EQ(product("Bun"), "bun|24|doz|0.4|3|Fresh Foods|B2");
    // The three products of SetUp and Beef patty: replacing added no row.
    EXPECT_EQ(count("bulkstock"), 4);

    // Deleted after its warning; a name nobody has deletes nothing.
    touch(s.stockgrid, rowOf(s, "Salt"));
    dialogs_.answer(Answer::Yes);
    s.delbutt->click();
    EXPECT_EQ(boxes(), QStringList{"WARNING\r=====================\rThis Ingrediant might be part "
                                   "of an Item you sell\rAre you sure you want to delete this "
                                   "Item "});
    // product() gives "none" for a name without a row.
    EXPECT_EQ(product("Salt"), "none");
    EXPECT_FALSE(listed(s).contains("Salt"));
    EXPECT_FALSE(shown(s.detailframe));
}

// Delivered twice through the panel: the stock rises by what was typed each time, the unit cost
// is the invoice total over it, and a burger made of half a bun is costed again.
TEST_F(InventoryformTest, TheDeliveryPanelRecordsWhatIsTypedOverTheRowAndRefusesAnEmptyPanel) {
    // 3.2 is the burger's cost before any delivery: 0.5 x 0.40 + 1 x 3.00. It sells at 10, from
    // which the new profit is worked out further down.
    item("Burger", 10, 3.2, {{"Bun", 0.5}, {"Beef patty", 1}});
    raw("Beef patty", 30, "No", 3, 12, "Fresh Foods", "P200");
    inventoryform& s = open();
    s.Command1->click();
    EXPECT_TRUE(shown(s.addframe[0]));
    EXPECT_FALSE(shown(s.detailframe));
    // Delivery entry also opens the quantity and cost boxes of the details panel, which the last
    // part of this test relies on.
    EXPECT_FALSE(s.Text1[1]->isReadOnly() || s.Text1[3]->isReadOnly());

    // Not saved: nothing is written, the panel stays as it is.
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::No);
    s.Command11[0]->click();
    EXPECT_EQ(boxes(), (QStringList{kEnsure, kSave}));
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::Yes);
    s.Command11[0]->click();  // nothing chosen
    EXPECT_EQ(boxes(), (QStringList{kEnsure, kSave, kAllFields}));
    EXPECT_EQ(count("rawlog"), 0);

    touch(s.stockgrid, rowOf(s, "Bun"));
    EXPECT_EQ(s.product[0]->text(), "Bun");
    // The row fills the panel with the stock on hand and the last cost, but on saving the same two
    // boxes are read as the quantity received and the invoice total. Both therefore have to be
    // typed over.
    EXPECT_EQ(s.product[1]->text(), "24.00");
    EXPECT_EQ(s.product[3]->text(), "$0.40");
    EXPECT_EQ(s.product[2]->text(), "10");
    EXPECT_EQ(s.product[4]->text(), "B100");
    EXPECT_EQ(s.unitcombo[0]->currentText(), "No");
    EXPECT_EQ(s.suppcombo[0]->currentText(), "Baker Bros");
    // A delivery of nothing is treated like an empty box. It also could not give a unit cost,
    // which is the total divided by this quantity.
    type(s.product[1], "0");
    dialogs_.answer(Answer::Ok);
    dialogs_.answer(Answer::Yes);
    s.Command11[0]->click();
    EXPECT_EQ(boxes(), (QStringList{kEnsure, kSave, kAllFields}));

    // 10 for 25 makes the stock 24 + 10 = 34 at 2.50 each; 20 for 40 makes it 54 at 2.00 each. The
    // last delivery's cost replaces the old one, it is not averaged with it.
    for (const auto& [received, total] : {std::pair{"10", "25"}, {"20", "40"}}) {
        touch(s.stockgrid, rowOf(s, "Bun"));
        type(s.product[1], received);
        type(s.product[3], total);
        s.suppcombo[0]->setCurrentIndex(1);  // shown, not saved
        dialogs_.answer(Answer::Ok);
        dialogs_.answer(Answer::Yes);
        s.Command11[0]->click();
        EXPECT_EQ(boxes(), (QStringList{kEnsure, kSave}));
        EXPECT_FALSE(shown(s.addframe[0]));
        EXPECT_EQ(s.product[0]->text(), "");
        // Saving hides the panel and empties it, so it is opened again for the next round.
        s.Command1->click();
    }
    // The supplier picked in the combo was Fresh Foods, yet the product keeps Baker Bros.
    EXPECT_EQ(product("Bun"), "Bun|54|No|2|10|Baker Bros|B100");
    EXPECT_EQ(test::gridRows(*s.stockgrid, 7, 0).value(rowOf(s, "Bun")),
              "Bun|54.00|No|$2.00|10|Baker Bros|B100");
    EXPECT_EQ(logRows().size(), 2);
    // Cost and profit: 10 less the new cost of 4 leaves 6.
    EXPECT_EQ(costed("Burger"), "4/6");  // 0.5 x 2.00 + 1 x 3.00

    // After "Delivery Entry" the details panel's quantity is saved when typed over.
    s.Command11[2]->click();
    touch(s.stockgrid, rowOf(s, "Bun"));
    type(s.Text1[1], "50");
    dialogs_.answer(Answer::Yes);
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{kUpdate});
    // The typed 50 replaces the stock, it is not added to the 54 on hand.
    EXPECT_EQ(product("Bun"), "Bun|50|No|2|10|Baker Bros|B100");
}

TEST_F(InventoryformTest, TheStockReportsPrintTheProductsTheOutOfStockOnesAndOneProductsHistory) {
    // Two statements because stock coming in goes to addqty and stock going out to remqty. The
    // time column carries a fixed date, with only its clock part differing.
    shared().execute(
        "INSERT INTO rawlog (ldate, ltime, ProductName, addqty, comment, unit) VALUES "
        "('2026-12-14 00:00:00', '1899-12-30 09:00:00', 'Bun', 24, 'Raw Stock entered', 'No')");
    // Salt gets a line with the same time and comment as Bun's, so the history can tell them apart
    // by product name alone.
    shared().execute(
        "INSERT INTO rawlog (ldate, ltime, ProductName, remqty, comment, unit) VALUES "
        "('2026-12-14 00:00:00', '1899-12-30 20:00:00', 'Bun', 6, 'Used on Table 4', 'No'), "
        "('2026-12-14 00:00:00', '1899-12-30 20:00:00', 'Salt', 1, 'Used on Table 4', 'KG')");
    inventoryform& s = open();
    dialogs_.answer(Answer::Yes);
    s.Command12->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to Create a Inventory Report"});
    const QString all = test::words(printed(1)).join(' ');
    // The value column is stock times cost: 24 x 0.40 = 9.60.
    EXPECT_TRUE(all.contains("Bun 24 No 0.40 9.60 10 Baker Bros B100")) << all.toStdString();
    // The value comes from the stored quantity: 3.456 x 12.50 = 43.20. From the printed 3.46 it
    // would be 43.25.
    EXPECT_TRUE(all.contains("O'Neil's relish 3.46 KG 12.50 43.20 2")) << all.toStdString();

    dialogs_.answer(Answer::Yes);
    s.outstockbutt->click();
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to Create a Out of Stock Report "});
    const QString out = test::words(printed(2)).join(' ');
    // Salt, at -2, is out of stock; Bun, with 24 on hand, must not appear.
    EXPECT_TRUE(out.contains("Salt -2 KG 1 Fresh Foods Sam")) << out.toStdString();
    EXPECT_FALSE(out.contains("Bun")) << out.toStdString();

    s.Command6->click();
    // The new product button leaves the details without a product, so the history has nothing to
    // report on.
    s.newproduct->click();
    s.Command3->click();
    EXPECT_EQ(boxes(), QStringList{"You must select a Product first"});
    // Still two reports, as before the refusal.
    printed(2);
    touch(s.stockgrid, rowOf(s, "Bun"));
    dialogs_.answer(Answer::Yes);
    s.Command3->click();
    // The question writes the name in capitals, while the report itself keeps it as stored.
    EXPECT_EQ(boxes(), QStringList{"Are you sure you want to Create a History report for BUN"});
    const QString history = test::words(printed(3)).join(' ');
    EXPECT_TRUE(history.contains("Bun, on hand 24.00 No")) << history.toStdString();
    EXPECT_TRUE(history.contains("24 Raw Stock entered No")) << history.toStdString();
    EXPECT_TRUE(history.contains("6 Used on Table 4 No")) << history.toStdString();
    EXPECT_FALSE(history.contains("Salt")) << history.toStdString();
}

// A product named in letters of central Europe: the reports read back as typed, with no
// complaint of the reader, their columns apart, headings and cells alike, and the history's
// total only "Total" under the product's heading.
TEST_F(InventoryformTest, TheReportsReadCleanlyWithTheirColumnsApart) {
    // These letters lie above U+00FF, outside Latin-1, so a report written in a single-byte
    // western encoding would lose them. The escapes keep the source itself in ASCII.
    const QString name = QString::fromUtf8("\u0141oso\u015b \u0158eka \u0150rs");
    raw(name, 4, "KG", 12, 10, "Baker Bros", "B7");
    shared().execute(
        "INSERT INTO rawlog (ldate, ltime, ProductName, addqty, comment, unit) VALUES "
        "('2026-12-14 00:00:00', '1899-12-30 09:00:00', ?, 4, 'Raw Stock entered', 'KG')",
        {name});
    inventoryform& s = open();
    dialogs_.answer(Answer::Yes);
    s.Command12->click();
    // Called only to clear the record of questions, which are checked elsewhere.
    boxes();
    touch(s.stockgrid, rowOf(s, name));
    dialogs_.answer(Answer::Yes);
    s.Command3->click();
    boxes();
    const QList<devices::SpoolEntry> spool = devices::readSpool("report");
    // ASSERT, not EXPECT: the entries are indexed below, and a shorter list would be read past its
    // end. They lie in the order printed, the inventory first and the history second.
    ASSERT_EQ(spool.size(), 2);
    for (const devices::SpoolEntry& report : spool) EXPECT_EQ(test::pdfWarnings(report.bytes), "");

    const QString all = test::pdfText(spool[0].bytes);
    // The patterns ask for at least two blanks between neighbouring columns, which joining the
    // words with single blanks, as the test above does, would hide. The value is 4 x 12.00 =
    // 48.00.
    for (const char* apart :
         {"Raw Product {2,}Qty on Hand {2,}Unit {2,}Last cost {2,}Value {2,}Reorder Level {2,}"
          "Vendor Supplier {2,}Barcode",
          " {2,}4 {2,}KG {2,}12\\.00 {2,}48\\.00 {2,}10 {2,}Baker Bros {2,}B7"})
        EXPECT_TRUE(all.contains(QRegularExpression(apart))) << apart << "\n" << all.toStdString();
    EXPECT_TRUE(all.contains(name)) << all.toStdString();

    const QString history = test::pdfText(spool[1].bytes);
    EXPECT_TRUE(history.contains(name + ", on hand 4.00 KG")) << history.toStdString();
    // The line breaks at both ends require the total to stand alone on its line: 4 in and 0 out.
    EXPECT_TRUE(history.contains(QRegularExpression("\\n\\s*Total {2,}4 {2,}0\\s*\\n")))
        << history.toStdString();
    EXPECT_FALSE(history.contains("Total Raw product")) << history.toStdString();
}

TEST_F(InventoryformTest, ExitKeepsTheScreenAsItWasAndTheSupplierCardsOfferANewSupplierOnReturn) {
    inventoryform& s = open();
    EXPECT_EQ(s.vendcombo->count(), 2);
    touch(s.stockgrid, rowOf(s, "Bun"));
    s.Command13->click();
    stock::vendcardform& cards = forms::instance<stock::vendcardform>();
    EXPECT_TRUE(cards.isActive());
    // Stored while the supplier cards are open, so the stock screen can know of it only by reading
    // the suppliers again on return.
    vendor("Gas Co");
    cards.Command1->click();
    EXPECT_TRUE(s.isActive());
    EXPECT_EQ(s.vendcombo->count(), 3);
    EXPECT_EQ(s.suppcombo[0]->count(), 3);
    EXPECT_EQ(s.vendcombo->itemText(2), "Gas Co");
    // Filling the combo again must not lose the supplier of the product on show, or recording it
    // afterwards would change its supplier.
    EXPECT_EQ(s.vendcombo->currentText(), "Baker Bros");

    s.Command2->click();
    EXPECT_FALSE(s.isVisible());
    // Exit hides the form without unloading it, which is why the chosen product is still there
    // when it is shown again.
    EXPECT_TRUE(s.isLoaded());
    s.show();
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_EQ(s.Text1[0]->text(), "Bun");
    EXPECT_EQ(s.vendcombo->count(), 3);
    EXPECT_TRUE(boxes().isEmpty());
}

}  // namespace
}  // namespace tillora
