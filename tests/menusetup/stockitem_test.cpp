// An item place touched on the items screen: a stored item loaded into the detail frame, or a
// new one typed at a free place, and "Record/Update Item Info" storing it or refusing it.
#include "menusetup/itemsscreen.h"
#include "support/colours.h"

namespace tillora {
namespace {

using menusetup::stocksetupform;

using test::kYellow;

// Plays a user at the items form: touches place buttons, types into the detail frame, records, and
// compares the widgets, the messages shown and the rows of the stock table. typeNew() brings the
// form to a filled but unrecorded item, and expectRefused() builds on it to run one refusal from
// start to end. The tests share the form, the database and dialogs_, so a test stores its items
// before open(), which fills the place buttons, and sets an answer before the touch that raises a
// question.
class StockItemTest : public test::ItemsScreenTest {
  protected:
    // A new item typed at free place 2 of Mains.
    stocksetupform& typeNew(const QString& name = "Coke") {
        stocksetupform& s = open();
        // The place is touched before anything is typed, because a touch on a place empties the
        // frame.
        s.prodbutt[2]->click();
        s.itemname->setText(name);
        // Price and cost are valid here, so that a refusal in a test comes from the one thing its
        // case changes afterwards.
        s.salep->setText("3.50");
        s.costp->setText("1");
        return s;
    }
    // Reads the field as text, so that amounts, flags and names of one row can be compared in a
    // single string list.
    static QString pick(const QString& field, const db::Recordset& r) { return r.text(field); }

    // A new item, changed as a case says, refused on recording with the case's message: the
    // frame stays and the item beside it, Coca Cola, is all that is stored.
    struct Refusal {
        const char* what;
        // Runs on the form after typeNew() has filled it, so a case overwrites just the field it
        // is about.
        std::function<void(stocksetupform&)> edit;
        QString message;
    };
    // Expects the caller to have stored Coca Cola beforehand: the check of the stored names counts
    // on that one row, and a second row would mean that the refused item was written.
    void expectRefused(const Refusal& c) {
        SCOPED_TRACE(c.what);
        stocksetupform& s = typeNew();
        c.edit(s);
        s.recbutt->click();
        // Asserted rather than expected, since the next line reads the first box and there must be
        // one.
        ASSERT_EQ(dialogs_.shown().size(), 1);
        EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
        // boxes() gives the messages since it was last asked, so a test can call it after each
        // step and see that step's messages alone.
        EXPECT_EQ(boxes(), QStringList{c.message});
        EXPECT_EQ(stored("productname"), QStringList{"Coca Cola"});
        EXPECT_TRUE(shown(s.detailframe));
        // Takes the form away with its unrecorded text. Left open, the next case's touch on place
        // 2 would ask about that text and add a box to the count.
        forms::destroyAll();
    }
};

// Follows a new item from the touch on a free place to the stored row. The cost is never typed: it
// comes from the three ingredients, as 1.11, and the profit is 12.5 - 1.11 = 11.39.
TEST_F(StockItemTest, AFreePlaceOpensAnEmptyFrameAndItsItemIsRecordedThere) {
    stocksetupform& s = open();
    s.prodbutt[2]->click();
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_TRUE(shown(s.Text1));
    EXPECT_EQ(s.Text1->text(), "Enter all Ingrediants by clicking here");
    EXPECT_FALSE(shown(s.recibutt));
    // Deleting and modifying need a stored item, so a free place hides both buttons; a loaded item
    // shows them.
    EXPECT_FALSE(shown(s.delbutt));
    EXPECT_FALSE(shown(s.modbutt));
    // Recording is offered once there is a name: the button is hidden here and appears as soon as
    // the name is set below.
    EXPECT_FALSE(shown(s.recbutt));
    EXPECT_EQ(s.moddtemp->text(), "Record Item first and modify after");
    EXPECT_EQ(colourOf(s.prodbutt[2]), kYellow);
    // The list holds the three raw stock names. The first and the last of the seven ingredient
    // boxes are looked at, to show that the filling reaches both ends.
    EXPECT_EQ(s.Combo1[0]->count(), 3);
    EXPECT_EQ(s.Combo1[6]->itemText(2), "Cheese");

    // The blanks around the name are there to be cut off: the row and the button both show plain
    // "Cheeseburger" afterwards.
    s.itemname->setText("  Cheeseburger  ");
    EXPECT_TRUE(shown(s.recbutt));
    s.salep->setText("12.5");
    // The prompt has to be touched away before the ingredients are entered; it hides itself on the
    // click.
    s.Text1->click();
    EXPECT_FALSE(shown(s.Text1));
    choose(s.Combo1[0], "Beef");
    s.Text2[0]->setText("0.25");
    choose(s.Combo1[1], "Bun");
    s.Text2[1]->setText("1");
    choose(s.Combo1[2], "Cheese");
    s.Text2[2]->setText("0.05");
    // Just the tax names are chosen. The percentages 5, 7.5 and 0 expected in the row are filled
    // in by the choice.
    choose(s.taxcombo[0], "GST");
    choose(s.taxcombo[1], "PST");
    choose(s.taxcombo[2], "NO TAX");
    s.spricecheck->setChecked(true);
    s.recbutt->click();

    EXPECT_TRUE(boxes().isEmpty());
    const db::Recordset r = db::Recordset::table(shared(), "stock");
    // The fields are read from the current row, so there must be exactly one before they are
    // compared.
    ASSERT_EQ(r.recordCount(), 1);
    QStringList got;
    for (const char* f :
         {"productname", "menu",       "catindex",   "catname",  "buttloc",      "saleprice",
          "costprice",   "profit",     "taxname",    "taxperc",  "taxname2",     "taxperc2",
          "taxname3",    "taxperc3",   "taxname4",   "taxperc4", "ing1",         "qty1",
          "ing2",        "qty2",       "ing3",       "qty3",     "ing4",         "available",
          "sprice",      "weightsell", "sellweight", "sunit",    "servesonhand", "servingsize",
          "rawproduct"})
        got << pick(f, r);
    // The values stand in the order of the field names above, so a field added there needs its
    // value at the same position here. The "0" for ing4 marks the end of the ingredients, after
    // Beef, Bun and Cheese.
    EXPECT_EQ(got, QStringList({"Cheeseburger",
                                "A",
                                "4",
                                "Mains",
                                "2",
                                "12.5",
                                "1.11",
                                "11.39",
                                "GST",
                                "5",
                                "PST",
                                "7.5",
                                "NO TAX",
                                "0",
                                "Select from List",
                                "0",
                                "Beef",
                                "0.25",
                                "Bun",
                                "1",
                                "Cheese",
                                "0.05",
                                "0",
                                "yes",
                                "1",
                                "0",
                                "0",
                                "na",
                                "0",
                                "0",
                                "0"}));
    // The colour stored is the plain button colour, though the place button is yellow at the
    // moment of recording: the yellow marks the touched place and is no part of the item.
    EXPECT_EQ(r.text("colour"), QString::number(menusetup::colourNumber(buttonFace())));
    EXPECT_EQ(r.text("fname"), "Arial");
    EXPECT_EQ(r.text("fsize"), "10");
    EXPECT_EQ(r.text("fbold"), "False");

    // A successful recording closes and empties the frame, and the place button takes the new name
    // and loses its yellow. A refusal leaves the frame open instead.
    EXPECT_FALSE(shown(s.detailframe));
    EXPECT_EQ(s.itemname->text(), "");
    EXPECT_EQ(s.prodbutt[2]->text(), "Cheeseburger");
    EXPECT_EQ(colourOf(s.prodbutt[2]), buttonFace());
}

TEST_F(StockItemTest, WhatCannotBeRecordedIsRefusedAndNothingIsWritten) {
    // Stored in another menu and department than the item being typed, to show that a name is
    // refused wherever it is used. The message names that place as "GRILL / B", with the
    // department in capitals.
    item("Coca Cola", 9, "menu = 'B', catname = 'Grill'");
    // Expected when a weight is given but no unit is chosen.
    const QString weightUnit =
        "You have switched 'SELL BY WEIGHT ON' , Thus you must enter a unit measurement (ie. "
        "Litre, Gallons,Barolls, Kg, ML etc)";
    // Expected both for an empty weight and for one made of letters alone, so two cases share it.
    const QString weightQty =
        "You have switched 'SELL BY WEIGHT ON' , Thus you must enter the qty for the entered "
        "Price stands for  (ie. $5.00 will be charged for 100 ounces)";
    // Each case breaks one rule of an otherwise valid item. Two prices show where the limits lie:
    // "1e20" is refused as no number because exponents are not read, while twenty nines are a
    // number and are refused as too large.
    const Refusal cases[] = {
        {"blanks for a name", [](stocksetupform& s) { s.itemname->setText("   "); },
         "The Item name must contain a name, please try again"},
        {"an apostrophe", [](stocksetupform& s) { s.itemname->setText("Joe's Cola"); },
         "Characters such as   '   are not allowed to be used in the item name,please try again"},
        {"a bar", [](stocksetupform& s) { s.itemname->setText("Cola|Lime"); },
         "Characters such as   |   are not allowed to be used in the item name,please try again"},
        {"both, the bar first", [](stocksetupform& s) { s.itemname->setText("C|o'la"); },
         "Characters such as   |   are not allowed to be used in the item name,please try again"},
        {"a name in use elsewhere", [](stocksetupform& s) { s.itemname->setText("COCA cola"); },
         "Warning\r===============================\rThis Item Name is already being used in "
         "GRILL / B this or other Menu/Department\rPlease select another name and try again"},
        {"by weight without a unit",
         [](stocksetupform& s) {
             // The weight is filled in, so that the unit is the one thing lacking.
             s.weightyes->setChecked(true);
             s.sellweight->setText("100");
         },
         weightUnit},
        {"by weight for nothing",
         [](stocksetupform& s) {
             s.weightyes->setChecked(true);
             // With the unit chosen, the empty weight is what stops the recording.
             choose(s.sunitcombo, "oz");
         },
         weightQty},
        {"by weight for letters",
         [](stocksetupform& s) {
             s.weightyes->setChecked(true);
             choose(s.sunitcombo, "oz");
             // Letters alone count as no weight entered and bring the same message as an empty
             // field.
             s.sellweight->setText("abc");
         },
         weightQty},
        {"by weight for a weight that is no number",
         [](stocksetupform& s) {
             s.weightyes->setChecked(true);
             choose(s.sunitcombo, "oz");
             // Starts with digits, so it counts as entered but is no number: the message differs
             // from the one for "abc".
             s.sellweight->setText("100g");
         },
         "The qty for the entered Price must be a number (ie. 4.50), please try again"},
        {"a price of letters", [](stocksetupform& s) { s.salep->setText("3.50abc"); },
         "The Price per Serve must be a number (ie. 4.50), please try again"},
        {"a negative price", [](stocksetupform& s) { s.salep->setText("-3.50"); },
         "The Price per Serve cannot be less than 0, please try again"},
        {"a price beyond all money", [](stocksetupform& s) { s.salep->setText("1e20"); },
         "The Price per Serve must be a number (ie. 4.50), please try again"},
        {"a price too large", [](stocksetupform& s) { s.salep->setText("99999999999999999999"); },
         "The Price per Serve is too large to be recorded, please try again"},
        {"the price of an item sold by weight",
         [](stocksetupform& s) {
             // Unit and weight are both valid here, so that the check gets as far as the price.
             // For an item sold by weight the message says "The Price" where it otherwise says
             // "The Price per Serve".
             s.weightyes->setChecked(true);
             choose(s.sunitcombo, "oz");
             s.sellweight->setText("100");
             s.salep->setText("1,50");
         },
         "The Price must be a number (ie. 4.50), please try again"},
        {"a cost of letters", [](stocksetupform& s) { s.costp->setText("x"); },
         "The Cost per serve in $ must be a number (ie. 4.50), please try again"},
        {"a negative cost", [](stocksetupform& s) { s.costp->setText("-1"); },
         "The Cost per serve in $ cannot be less than 0, please try again"},
    };
    // Each case opens, fills and destroys its own form, while the stored Coca Cola stays the same
    // throughout.
    for (const Refusal& c : cases) expectRefused(c);
}

// Taxes must lie between 0 and 100, and quantities must not be negative or too large. Both take
// digits with a decimal point, so a comma, a sign such as %, an exponent, hex or a unit is
// refused.
TEST_F(StockItemTest, ATaxPercentageOrAnIngredientQuantityThatIsNoPlainNumberIsRefused) {
    item("Coca Cola", 9, "menu = 'B', catname = 'Grill'");
    // Makes the edit for one tax field. `t` counts from 0 and the message from 1, so tax(3, "5%")
    // is answered with "Tax 4".
    const auto tax = [](int t, const char* typed) {
        // Captured by value, because the returned function runs after the parameters of this call
        // are gone.
        return [t, typed](stocksetupform& s) { s.taxperc[t]->setText(typed); };
    };
    // Beef and Bun are the item's ingredients, `typed` the quantity of the one at `slot`.
    const auto qty = [](int slot, const char* typed) {
        return [slot, typed](stocksetupform& s) {
            // Both ingredients are chosen whichever slot is tested, since a quantity without its
            // ingredient is not read and could not be refused.
            choose(s.Combo1[0], "Beef");
            choose(s.Combo1[1], "Bun");
            s.Text2[0]->setText("0.25");
            s.Text2[1]->setText("1");
            // Comes last, so that it replaces the valid quantity of its slot: qty(1, "1,5") leaves
            // Beef at 0.25 and makes Bun the faulty one, reported as Ingredient 2.
            s.Text2[slot]->setText(typed);
        };
    };
    // A QString rather than a plain literal, because two literals cannot be joined with + in the
    // cases below.
    const QString notANumber = " must be a number (ie. 4.50), please try again";
    // 100.01 lies just over the upper limit of a tax; 100 itself is recorded further down. Far
    // larger values show that a tax and a quantity are answered differently: "more than 100"
    // against "too large".
    const Refusal cases[] = {
        {"a negative tax", tax(0, "-5"),
         "The percentage of Tax 1 cannot be less than 0, please try again"},
        {"a tax beyond all", tax(0, "999999999999999"),
         "The percentage of Tax 1 cannot be more than 100, please try again"},
        {"a tax just over", tax(1, "100.01"),
         "The percentage of Tax 2 cannot be more than 100, please try again"},
        {"a decimal comma", tax(0, "1,5"), "The percentage of Tax 1" + notANumber},
        {"a percent sign", tax(3, "5%"), "The percentage of Tax 4" + notANumber},
        {"an exponent", tax(2, "1e1"), "The percentage of Tax 3" + notANumber},
        {"words after it", tax(0, "5 OR 1=1"), "The percentage of Tax 1" + notANumber},
        {"a point alone", tax(0, "."), "The percentage of Tax 1" + notANumber},
        {"a negative quantity", qty(0, "-5"),
         "The Qty of Ingredient 1 cannot be less than 0, please try again"},
        {"a quantity beyond all", qty(1, "999999999999999"),
         "The Qty of Ingredient 2 is too large to be recorded, please try again"},
        {"a quantity with a comma", qty(1, "1,5"), "The Qty of Ingredient 2" + notANumber},
        {"a quantity in hex", qty(0, "0x10"), "The Qty of Ingredient 1" + notANumber},
        {"a quantity with a unit", qty(0, "2kg"), "The Qty of Ingredient 1" + notANumber},
    };
    for (const Refusal& c : cases) expectRefused(c);

    // What is a plain number in range is recorded as typed, blanks around it aside; a
    // quantity after the last ingredient is none and is not read.
    stocksetupform& s = typeNew();
    // The upper limit belongs to the allowed range.
    s.taxperc[0]->setText("100");
    s.taxperc[1]->setText(" 7.5 ");
    s.taxperc[2]->setText("0");
    // An empty percentage is recorded as 0 and is not refused.
    s.taxperc[3]->setText("");
    choose(s.Combo1[0], "Beef");
    s.Text2[0]->setText(" 0.5 ");
    choose(s.Combo1[1], "Bun");
    // Nought is a valid quantity: Bun keeps its slot with qty2 = 0 and does not end the list.
    s.Text2[1]->setText("0");
    // The third box has no ingredient. This text would be refused if it were read; instead the row
    // gets ing3 = 0 and qty3 = 0.
    s.Text2[2]->setText("1,5");
    s.recbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    // Looked up by name, because Coca Cola is in the table as well.
    const db::Recordset r =
        db::Recordset::where(shared(), "stock", "productname = ?", {QString("Coke")});
    ASSERT_FALSE(r.isEmpty());
    QStringList got;
    for (const char* f : {"taxperc", "taxperc2", "taxperc3", "taxperc4", "ing1", "qty1", "ing2",
                          "qty2", "ing3", "qty3"})
        got << pick(f, r);
    EXPECT_EQ(got, QStringList({"100", "7.5", "0", "0", "Beef", "0.5", "Bun", "0", "0", "0"}));
}

TEST_F(StockItemTest, TheNameIsRecordedWithoutItsBlanksAndEmptyFiguresAsNought) {
    stocksetupform& s = typeNew("  Coke  ");
    // No ingredient is chosen. The row then holds a cost of 0 whatever is typed here, and the
    // profit is the full 3.5, not 3.46.
    s.costp->setText("0.04");
    s.recbutt->click();
    EXPECT_EQ(stored("productname"), QStringList{"Coke"});
    EXPECT_EQ(stored("costprice"), QStringList{"0"});
    EXPECT_EQ(stored("profit"), QStringList{"3.5"});
    EXPECT_EQ(stored("servingsize"), QStringList{"0"});
    // The end mark already stands in the first slot, as the item has no ingredients.
    EXPECT_EQ(stored("ing1"), QStringList{"0"});

    // A price without a cost: the stored profit is the price, whatever the label kept.
    s.prodbutt[3]->click();
    s.itemname->setText("Water");
    s.salep->setText("2");
    s.recbutt->click();
    // Both rows are read, Coke first and Water second; Water's profit is 2 - 0 = 2.
    EXPECT_EQ(stored("profit"), QStringList({"3.5", "2"}));
}

TEST_F(StockItemTest, AStoredItemIsLoadedWithEveryFieldAndItsFiguresWorkedOutAgain) {
    // The row mixes what is still known with what is not: Lamb has left the raw stock, '0' in ing4
    // ends the ingredients, and Cheese stands beyond that end.
    const qint64 id =
        item("Burger", 6,
             "taxname2 = 'PST', taxperc2 = 7.5, taxname3 = 'Liquor', taxperc3 = 11, "
             "taxname4 = 'Gone', taxperc4 = 3, ing1 = 'Beef', qty1 = 0.25, ing2 = 'Lamb', "
             "qty2 = 1, ing3 = 'Bun', qty3 = 2, ing4 = '0', ing5 = 'Cheese', qty5 = 1, "
             "servingsize = '2', colour = '65280', fname = 'Times', fsize = '14', fbold = 'True', "
             "fitalic = 'False', funderline = 'True', rawproduct = 1, available = 'YES'");
    stocksetupform& s = open();
    s.prodbutt[6]->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_TRUE(shown(s.detailframe));
    EXPECT_EQ(s.itemname->text(), "Burger");
    EXPECT_EQ(s.itemidd->text(), QString::number(id));
    EXPECT_EQ(s.selprodid, QString::number(id));
    EXPECT_EQ(s.salep->text(), "12.50");
    // Beef 0.25 x 1.2 = 0.30, Lamb is no raw stock any more, Bun 2 x 0.333 = 0.67; the list
    // ends before Cheese.
    EXPECT_EQ(s.Combo1[0]->currentText(), "Beef");
    EXPECT_EQ(s.Text3[0]->text(), "kg");
    // The unknown ingredient leaves its box and its quantity empty and adds nothing to the cost,
    // but the loading goes on to Bun.
    EXPECT_EQ(s.Combo1[1]->currentText(), "");
    EXPECT_EQ(s.Text2[1]->text(), "");
    EXPECT_EQ(s.Combo1[2]->currentText(), "Bun");
    EXPECT_EQ(s.Text2[2]->text(), "2");
    EXPECT_EQ(s.Combo1[4]->currentText(), "");
    // Worked out from today's stock prices: 0.30 + 0.67 = 0.97.
    EXPECT_EQ(s.costp->text(), "0.97");
    // Profit is 12.50 - 0.97 = 11.53, and the line below gives it as a share of the price: 11.53 /
    // 12.50 = 92.24 %.
    EXPECT_EQ(s.prof->text(), "11.53");
    EXPECT_EQ(s.perprof->text(), "92.24");
    EXPECT_EQ(s.ssize->text(), "2");
    EXPECT_TRUE(s.spricecheck->isChecked());
    EXPECT_TRUE(s.rawpro->isChecked());
    // The row says 'YES' in capitals while a recorded item says "yes"; both letter cases mean
    // available.
    EXPECT_TRUE(s.avy->isChecked());
    EXPECT_FALSE(s.avn->isChecked());
    EXPECT_EQ(s.taxcombo[0]->currentText(), "GST");
    EXPECT_EQ(s.taxperc[0]->text(), "5");
    EXPECT_EQ(s.taxcombo[1]->currentText(), "PST");
    EXPECT_EQ(s.taxperc[1]->text(), "7.5");
    // The stored percentage stands, not the code's of today.
    EXPECT_EQ(s.taxperc[2]->text(), "11");
    EXPECT_EQ(s.taxcombo[3]->currentText(), "Gone");
    // The stored number keeps red in its lowest byte, then green, then blue: 65280 = 255 x 256 is
    // pure green.
    EXPECT_EQ(colourOf(s.colbutt), QColor(0, 255, 0));
    const QFont font = forms::designFont(s.colbutt);
    EXPECT_EQ(font.family(), "Times");
    EXPECT_EQ(font.pointSizeF(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    // The reverse of a free place: the prompt for ingredients is gone, and the buttons that need a
    // stored item are there, with the name already allowing it to be recorded.
    EXPECT_FALSE(shown(s.Text1));
    EXPECT_TRUE(shown(s.recibutt));
    EXPECT_TRUE(shown(s.delbutt));
    EXPECT_TRUE(shown(s.modbutt));
    EXPECT_TRUE(shown(s.recbutt));
    EXPECT_EQ(colourOf(s.prodbutt[6]), kYellow);
    // The item is not sold by weight, so the weight fields stay hidden and no unit is selected.
    EXPECT_FALSE(shown(s.Frame2));
    EXPECT_EQ(s.sunitcombo->currentIndex(), -1);
}

TEST_F(StockItemTest, ReRecordingALoadedItemReplacesItAndTakesTheCostOfToday) {
    const qint64 id = item("Burger", 6, "ing1 = 'Beef', qty1 = 0.25, servesonhand = 4");
    stocksetupform& s = open();
    s.prodbutt[6]->click();
    // Recorded without a change, so whatever differs in the row afterwards comes from the
    // recording itself.
    s.recbutt->click();
    EXPECT_EQ(stored("productid"), QStringList{QString::number(id)});
    // Beef 0.25 x 1.2 = 0.30, which leaves a profit of 12.5 - 0.3 = 12.2.
    EXPECT_EQ(stored("costprice"), QStringList{"0.3"});
    EXPECT_EQ(stored("profit"), QStringList{"12.2"});
    // The 4 stored beforehand does not survive: recording writes this field as 0.
    EXPECT_EQ(stored("servesonhand"), QStringList{"0"});
    EXPECT_EQ(stored("buttloc"), QStringList{"6"});
    // No unit is selected on the form, and that is stored as "na".
    EXPECT_EQ(stored("sunit"), QStringList{"na"});
    EXPECT_EQ(stored("ing2"), QStringList{"0"});
}

TEST_F(StockItemTest, ALoadedItemRenamedReplacesItselfAndAnIngredientTakenOffGoes) {
    const qint64 id = item("Burger", 6,
                           "ing1 = 'Beef', qty1 = 0.25, ing2 = 'Bun', qty2 = 1, ing3 = 'Cheese', "
                           "qty3 = 0.1");
    stocksetupform& s = open();
    s.prodbutt[6]->click();
    s.itemname->setText("Big Burger");
    // Changing the name of a loaded item hides this button, although the item is already stored.
    EXPECT_FALSE(shown(s.modbutt));
    // The bun is taken off: the cheese after it goes with it.
    s.Combo1[1]->setCurrentIndex(-1);
    s.recbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(stored("productid"), QStringList{QString::number(id)});
    EXPECT_EQ(stored("productname"), QStringList{"Big Burger"});
    EXPECT_EQ(stored("ing1"), QStringList{"Beef"});
    // The end mark moves up to the second slot. The slots behind it are cleared to null with
    // quantity 0, so the old Cheese and its 0.1 do not linger in the row.
    EXPECT_EQ(stored("ing2"), QStringList{"0"});
    EXPECT_EQ(stored("ing3"), QStringList{"null"});
    EXPECT_EQ(stored("qty3"), QStringList{"0"});
    EXPECT_EQ(s.prodbutt[6]->text(), "Big Burger");
    // Loaded again, it shows one ingredient.
    s.prodbutt[6]->click();
    EXPECT_EQ(s.Combo1[0]->currentText(), "Beef");
    EXPECT_EQ(s.Combo1[1]->currentText(), "");
    EXPECT_EQ(s.costp->text(), "0.3");
}

TEST_F(StockItemTest, AFreePlaceAfterAnItemKeepsItsTaxesLookAndWeightChoice) {
    item("Flour", 6,
         "taxname2 = 'PST', taxperc2 = 7.5, weightsell = 1, sellweight = 2, sunit = 'kg', "
         "colour = '65280', fname = 'Times', fsize = '14'");
    stocksetupform& s = open();
    // The stored item must be loaded first, because the free place touched next takes over what
    // the form then holds.
    s.prodbutt[6]->click();
    EXPECT_TRUE(shown(s.Frame2));
    // For an item sold by weight the label reads "Price", the same wording the refusal of its
    // price uses.
    EXPECT_EQ(s.Label3->text(), "Price");
    EXPECT_EQ(s.sunitcombo->currentText(), "kg");
    EXPECT_EQ(s.sellweight->text(), "2");
    s.prodbutt[7]->click();
    // The place left behind returns to its item's own stored colour, green, and not to the plain
    // button colour.
    EXPECT_EQ(colourOf(s.prodbutt[6]), QColor(0, 255, 0));
    EXPECT_EQ(colourOf(s.prodbutt[7]), kYellow);
    // The choice YES is carried over while the weight fields are hidden, which is why the first
    // recording below is refused for lack of a unit.
    EXPECT_FALSE(shown(s.Frame2));
    EXPECT_TRUE(s.weightyes->isChecked());
    s.itemname->setText("Rye");
    s.recbutt->click();
    EXPECT_EQ(boxes(),
              QStringList{"You have switched 'SELL BY WEIGHT ON' , Thus you must enter a unit "
                          "measurement (ie. Litre, Gallons,Barolls, Kg, ML etc)"});
    // Touched again, YES shows the weight fields.
    s.weightyes->click();
    EXPECT_TRUE(shown(s.Frame2));
    choose(s.sunitcombo, "Lb");
    s.sellweight->setText("0.5");
    s.salep->setText("4");
    s.recbutt->click();
    EXPECT_TRUE(boxes().isEmpty());
    const db::Recordset r =
        db::Recordset::where(shared(), "stock", "productname = ?", {QString("Rye")});
    // Taxes, colour and font come from Flour; weight, unit and price are the ones typed for Rye.
    EXPECT_EQ(r.text("taxname2"), "PST");
    EXPECT_EQ(r.text("taxperc2"), "7.5");
    EXPECT_EQ(r.text("colour"), "65280");
    EXPECT_EQ(r.text("fname"), "Times");
    EXPECT_EQ(r.text("weightsell"), "1");
    EXPECT_EQ(r.text("sellweight"), "0.5");
    EXPECT_EQ(r.text("sunit"), "Lb");
    EXPECT_EQ(r.text("buttloc"), "7");
    // The recorded button takes its own colour back at the next touch.
    s.prodbutt[0]->click();
    EXPECT_EQ(colourOf(s.prodbutt[7]), QColor(0, 255, 0));
}

// A touch beside the item in the making, on another place, another department or another
// menu, asks before it empties the frame of what was typed and not recorded: No keeps it all,
// Yes goes where the touch went. Nothing typed, or all of it recorded, asks nothing.
TEST_F(StockItemTest, ATouchThatWouldDropWhatWasTypedAsksFirst) {
    // The same text is expected for all four kinds of touch.
    const QString question =
        "The Item has not been recorded. Are you sure you want to leave it? What you have entered "
        "will be lost";
    struct Touch {
        const char* name;
        // Called twice on the same form, first answered No and then Yes.
        std::function<void(stocksetupform&)> touch;
        std::function<bool(stocksetupform&)> went;  // where the touch leads
    } touches[] = {
        {"another place", [](stocksetupform& s) { s.prodbutt[3]->click(); },
         [](stocksetupform& s) { return s.selbutt == "3"; }},
        {"the place itself", [](stocksetupform& s) { s.prodbutt[2]->click(); },
         [](stocksetupform& s) { return s.itemname->text().isEmpty(); }},
        {"another department", [](stocksetupform& s) { s.catbutt[7]->click(); },
         [](stocksetupform& s) { return s.category->text() == "Wine"; }},
        {"another menu", [](stocksetupform& s) { s.Command2[1]->click(); },
         [](stocksetupform& s) { return s.menu->text() == "B"; }},
    };
    // The one stored item. It stays alone in the table after each round, which shows that leaving
    // Coke does not record it.
    item("Burger", 1);
    for (const Touch& t : touches) {
        SCOPED_TRACE(t.name);
        stocksetupform& s = typeNew();
        choose(s.Combo1[0], "Beef");
        // Set before the touch, because the question is raised and answered within the click.
        dialogs_.answer(dialogs::Answer::No);
        t.touch(s);
        EXPECT_EQ(boxes(), QStringList{question});
        EXPECT_EQ(s.itemname->text(), "Coke");
        EXPECT_EQ(s.salep->text(), "3.50");
        EXPECT_EQ(s.Combo1[0]->currentText(), "Beef");
        // After No the selected place is still 2, so the item can go on being typed where it was
        // begun.
        EXPECT_EQ(s.selbutt, "2");
        EXPECT_TRUE(shown(s.detailframe));

        dialogs_.answer(dialogs::Answer::Yes);
        // The No left the typed item in the frame, so the same touch asks once more.
        t.touch(s);
        EXPECT_EQ(boxes(), QStringList{question});
        EXPECT_TRUE(t.went(s));
        EXPECT_EQ(stored("productname"), QStringList{"Burger"});
        forms::destroyAll();
    }

    // A place opened and left as it opened, and an item recorded: no question.
    stocksetupform& s = open();
    s.prodbutt[2]->click();
    s.prodbutt[3]->click();
    s.prodbutt[1]->click();  // the burger, as stored
    s.prodbutt[2]->click();
    // Typed and recorded before the next touch, so there is nothing left to lose and no question
    // follows.
    s.itemname->setText("Fanta");
    s.salep->setText("3");
    s.recbutt->click();
    s.prodbutt[3]->click();
    // Read once at the end, so a question at one of the touches above would show up here.
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(stored("productname"), (QStringList{"Burger", "Fanta"}));
}

TEST_F(StockItemTest, AnItemGoneSinceTheButtonsWereFilledIsNoLongerAvailable) {
    item("Burger", 6);
    stocksetupform& s = open();
    // Deleted after the form was opened: the button still carries the name Burger, and the missing
    // row is noticed at the touch.
    shared().execute("DELETE FROM stock");
    s.prodbutt[6]->click();
    ASSERT_EQ(dialogs_.shown().size(), 1);
    EXPECT_EQ(dialogs_.shown()[0].box.icon, dialogs::Icon::Critical);
    EXPECT_EQ(boxes(), QStringList{"This Item is no longer available"});
    EXPECT_FALSE(shown(s.detailframe));
    // The failed touch does not leave the button marked as the selected one.
    EXPECT_EQ(colourOf(s.prodbutt[6]), buttonFace());
}

TEST_F(StockItemTest, TheFirstTouchPaintsOnlyItsButton) {
    item("Burger", 6);
    item("Chips", 8, "colour = '16711680'");
    stocksetupform& s = open();
    s.prodbutt[8]->click();
    // Chips has a colour of its own, yet before the touch the buttons show the plain one; `n` in
    // the output names the place that differs.
    for (int n = 0; n < stocksetupform::kPlaces; ++n)
        EXPECT_EQ(colourOf(s.prodbutt[n]), n == 8 ? kYellow : buttonFace()) << n;
    s.prodbutt[6]->click();
    // 16711680 = 255 x 65536 fills the highest of the three colour bytes, which is blue. The
    // colour appears when the touch moves on to another place.
    EXPECT_EQ(colourOf(s.prodbutt[8]), QColor(0, 0, 255));
    EXPECT_EQ(colourOf(s.prodbutt[6]), kYellow);
}

TEST_F(StockItemTest, AStoredUnitThatIsNoneOfTheListIsRecordedAsNone) {
    // A unit the selection list does not offer, so loading the item finds nothing to select.
    item("Burger", 6, "sunit = 'stone'");
    stocksetupform& s = open();
    s.prodbutt[6]->click();
    EXPECT_EQ(s.sunitcombo->currentIndex(), -1);
    s.recbutt->click();
    // Recording replaces the unknown unit with "na", the value for an item without one; the old
    // text is not kept.
    EXPECT_EQ(stored("sunit"), QStringList{"na"});
}

}  // namespace
}  // namespace tillora
