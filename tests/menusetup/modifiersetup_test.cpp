// The modifier set-up screen as the owner works it: names typed on the slot buttons, prices,
// ingredients, the tax step, and the modifiers on the order entry screen's pad afterwards.
#include "menusetup/modifiersetup.h"

#include <QApplication>
#include <QTest>

#include "common/db/recordset.h"
#include "common/forms/form.h"
#include "menusetup/stocksetupform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/extraform.h"
#include "support/fixture.h"
#include "support/hostile.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using dialogs::Answer;
using menusetup::modifiersetup;

// Works the modifier screen by mouse, keys and direct calls of its handlers, then reads the
// modifiers table to see what was stored. open fills the menu, department and item labels before
// it shows the screen, because they decide which rows the slots load. The slots are stored when
// the user goes on to another slot, opens the tax step or leaves through Save and Exit. A call of
// boxes() hands over the messages gathered so far and empties the list, so each check sees only
// what came after the last one.
class ModifiersetupTest : public test::OrderEntryTest {
  protected:
    void SetUp() override {
        test::OrderEntryTest::SetUp();
        // The currency symbol appears in the profit hint, and incltax 0 is what makes Label16 read
        // "PLUS TAX".
        shared().execute("UPDATE setup SET currsymbol = '$', incltax = 0");
        shared().execute(
            "INSERT INTO bulkstock (stockname, unit, lastpurchprice) VALUES ('Onion', 'kg', 2), "
            "('Cheddar', 'kg', 9.5)");
        shared().execute(
            "INSERT INTO taxdetails (taxname, taxpercent) VALUES ('GST', 5), "
            "('PST', 7.5)");
    }
    // The screen as the items screen opens it, for an item or ("ALL") the department.
    static modifiersetup& open(const QString& item = "Burger", const QString& menu = "A") {
        // The items screen is shown first because Save and Exit returns to it.
        forms::instance<menusetup::stocksetupform>().show();
        modifiersetup& s = forms::loaded<modifiersetup>();
        s.menulabel->setText(menu);
        s.deplabel->setText("Mains");
        s.itemlabel->setText(item);
        s.show();
        // A slot button can have the keyboard focus only in the active window, and the test of a
        // refused name checks that focus.
        s.window()->activateWindow();
        QApplication::setActiveWindow(s.window());
        return s;
    }
    // Every planted row costs 1.5; the ingredient, quantity and unit are null unless given.
    void stored(int pos, const QString& name, const QString& item, const QString& menu,
                int glob = 0, const QVariant& ing = {}, const QVariant& qty = {},
                const QVariant& unit = {}) {
        shared().execute(
            "INSERT INTO modifiers (mpos, moname, mitem, mname, glob, mprice, ing, ingqty, "
            "ingunit) "
            "VALUES (?, ?, ?, ?, ?, 1.5, ?, ?, ?)",
            {pos, name, item, menu, glob, ing, qty, unit});
    }
    // The unit is not listed here, so a row without a quantity ends in a blank after its
    // ingredient.
    QStringList rows() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "modifiers");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QStringList{r.text("mpos"), r.text("moname"), r.text("mitem"), r.text("mname"),
                               r.text("glob"), r.text("mprice"), r.text("ing"),   r.text("ingqty")}
                       .join(" ");
        return out;
    }
    // Touches a slot button and types on it.
    static void type(modifiersetup& s, int slot, const QString& text) {
        // The click comes first because it makes the slot current. It also leaves the slot touched
        // before, so typing on a second slot stores the first one.
        QTest::mouseClick(s.Command1[slot], Qt::LeftButton);
        QTest::keyClicks(s.Command1[slot], text);
    }
    // The background of the price box marks the current slot: (0, 255, 255) while it is being
    // worked on and white once it is left.
    static QColor priceColour(modifiersetup& s, int slot) {
        return s.modcost[slot]->palette().color(QPalette::Base);
    }
};

TEST_F(ModifiersetupTest, OpensWithTheStoredModifiersOfTheItemOnItsMenu) {
    stored(0, "NO ONION", "Burger", "A", 0, "Onion", 1, "kg");
    stored(2, "EXTRA CHEESE", "Burger", "A");
    stored(3, "BACON", "Burger", "B");       // another menu
    stored(4, "RARE", "Burger", QString());  // no menu letter
    modifiersetup& s = open();
    EXPECT_EQ(s.Command1[0]->text(), "NO ONION");
    // The button carries the id of its row, so that the row can be found again whatever name is
    // typed over it.
    EXPECT_EQ(s.Command1[0]->property("tag").toString(),
              shared().scalar("SELECT id FROM modifiers WHERE mpos = 0").toString());
    EXPECT_EQ(s.modcost[0]->text(), "1.50");
    EXPECT_EQ(s.stockcombo[0]->currentText(), "Onion");
    EXPECT_EQ(s.qty[0]->text(), "1");
    EXPECT_EQ(s.unit[0]->text(), "kg");
    EXPECT_EQ(s.Command1[2]->text(), "EXTRA CHEESE");
    // Shown when the row has no ingredient. It is the caption of the list and not one of its
    // entries, as the entries read below show.
    EXPECT_EQ(s.stockcombo[2]->currentText(), "Ingrediants");
    EXPECT_EQ(s.Command1[3]->text(), "");
    EXPECT_EQ(s.Command1[4]->text(), "");
    // Slot 34 is the last of the 35; a slot without a row shows no price at all, not 0.00.
    EXPECT_EQ(s.modcost[34]->text(), "");
    QStringList entries;
    for (int i = 0; i < s.stockcombo[9]->count(); ++i) entries << s.stockcombo[9]->itemText(i);
    // "No Ingrediant" comes first, so index 1 is Onion and index 2 is Cheddar in the tests that
    // pick by index.
    EXPECT_EQ(entries, QStringList({"No Ingrediant", "Onion", "Cheddar"}));
    entries.clear();
    for (int i = 0; i < s.rcombo[0]->count(); ++i) entries << s.rcombo[0]->itemText(i);
    EXPECT_EQ(entries, QStringList({"SELECT A TAX CODE", "GST", "PST"}));
    EXPECT_EQ(s.Label16->text(), "PLUS TAX");
    EXPECT_FALSE(s.tframe->isVisibleTo(s.window()));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ModifiersetupTest, DepartmentModeShowsOnlyTheDepartmentsOwnModifiers) {
    stored(0, "GRAVY", "Mains", "A", 1);
    stored(1, "MUSTARD", "Mains", "A", 0);
    // ALL in capitals switches the screen to the department named in deplabel, and then only rows
    // with glob 1 are shown.
    modifiersetup& s = open("ALL");
    EXPECT_EQ(s.Command1[0]->text(), "GRAVY");
    EXPECT_EQ(s.Command1[1]->text(), "");
    // The screen is destroyed so that the next open starts afresh; s must not be used after this.
    forms::destroyAll();
    modifiersetup& item = open("all");  // an item of that name is an ordinary item
    EXPECT_EQ(item.Command1[0]->text(), "");
}

TEST_F(ModifiersetupTest, ANameTypedOnASlotIsStoredWhenTheSlotIsLeft) {
    stored(0, "NO ONION", "Burger", "A");
    modifiersetup& s = open();
    type(s, 0, "NO PICKLE");  // the first character replaces the old name
    EXPECT_EQ(s.Command1[0]->text(), "NO PICKLE");
    EXPECT_EQ(priceColour(s, 0), QColor(0, 255, 255));
    EXPECT_EQ(s.currentSlot(), 0);
    s.modcost[0]->setText("0.50");
    // Touching slot 1 is what stores slot 0, with the price entered just above.
    type(s, 1, "Extra cheese");
    EXPECT_EQ(priceColour(s, 0), QColor(255, 255, 255));
    // The old name stays stored beside the new one.
    EXPECT_EQ(rows(), QStringList({"0 NO ONION Burger A 0 1.5  ",
                                   "0 NO PICKLE Burger A 0 0.5 "
                                   "Ingrediants "}));
    QTest::mouseClick(s.Command1[2], Qt::LeftButton);
    EXPECT_EQ(rows().size(), 3);
    // The price was never filled in and is stored as 0.
    EXPECT_EQ(rows().value(2), "1 Extra cheese Burger A 0 0 Ingrediants ");
}

// What a refused number is told: the field named as the items screen names it.
QString refusalOf(const QString& field, const QString& typed) {
    // The row of 300 nines is told as too large and a leading minus sign as less than 0; whatever
    // else is refused is told as not being a number. The caller puts the modifier's name, in
    // capitals, into the field.
    const QString rest = typed == QString(300, '9') ? " is too large to be recorded"
                         : typed.startsWith('-')    ? " cannot be less than 0"
                                                    : " must be a number (ie. 4.50)";
    return "The " + field + rest + ", please try again";
}

TEST_F(ModifiersetupTest, APriceOrQuantityThatIsNoNumberIsToldWhenTheSlotIsLeftAndStoresNothing) {
    stored(0, "NO ONION", "Burger", "A");
    QStringList refused = test::hostileValuesBut({"", "  ", "0"});
    refused << "0.50 each"
            << "50c";
    // Every value is tried once in the price box and once in the quantity box of slot 3, each time
    // on a new screen.
    for (const bool quantity : {false, true}) {
        for (const QString& value : refused) {
            modifiersetup& s = open();
            test::enter(quantity ? s.qty[3] : s.modcost[3], value);
            type(s, 3, "Pickle");
            // Drops whatever was told while the slot was being filled, so that the next check sees
            // only what leaving it brings.
            boxes();
            // What leaving the slot would store.
            const QString before = test::contents(shared()) + test::contents(local());
            QTest::mouseClick(s.Command1[4], Qt::LeftButton);
            EXPECT_EQ(boxes(), QStringList{refusalOf(quantity ? "Qty of the Modifier PICKLE"
                                                              : "Price of the Modifier PICKLE",
                                                     value)})
                << test::shown(value);
            EXPECT_EQ(test::contents(shared()) + test::contents(local()), before)
                << test::shown(value);
            // Save and Exit is refused as well, and the screen stays with the slots.
            s.Command3_Click();
            // The refusal comes once more at each attempt, as the bad number is still in the slot.
            EXPECT_EQ(boxes().size(), 1) << test::shown(value);
            EXPECT_TRUE(s.isActive()) << test::shown(value);
            EXPECT_EQ(test::contents(shared()) + test::contents(local()), before)
                << test::shown(value);
            // A slot without a name is no modifier, so its bad number is not refused again while
            // the screen is destroyed.
            s.Command1[3]->setText(QString());
            forms::destroyAll();
            boxes();
        }
    }
    // A plain price and quantity are stored.
    modifiersetup& s = open();
    // The blanks around the number are dropped and 0.75 is stored.
    test::enter(s.modcost[3], " 0.75 ");
    test::enter(s.qty[3], "2");
    type(s, 3, "Pickle");
    QTest::mouseClick(s.Command1[4], Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty());
    // Index 1, because the planted NO ONION is still the first row.
    EXPECT_EQ(rows().value(1), "3 Pickle Burger A 0 0.75 Ingrediants 2");
}

TEST_F(ModifiersetupTest, BackspaceClearsTheSlotAndItsLoadedRowGoesAtOnce) {
    stored(5, "BACON", "Burger", "A");
    modifiersetup& s = open();
    QTest::mouseClick(s.Command1[5], Qt::LeftButton);
    // One Backspace empties the whole name, not just its last letter, and the loaded row is
    // deleted without waiting for the slot to be left.
    QTest::keyClick(s.Command1[5], Qt::Key_Backspace);
    EXPECT_EQ(s.Command1[5]->text(), "");
    EXPECT_EQ(s.stateMark(5), "DEL");
    EXPECT_TRUE(rows().isEmpty());
    // Typing a new name takes the DEL mark off. With the mark still on, the slot would count as
    // cleared and HAM would not be stored.
    QTest::keyClicks(s.Command1[5], "HAM");
    EXPECT_EQ(s.stateMark(5), "");
}

TEST_F(ModifiersetupTest, ANameUsedBySomeOtherSlotIsRefusedAndTheUserStays) {
    modifiersetup& s = open();
    type(s, 0, "Cheese");
    // Blanks at the ends and letter case are ignored in the comparison, so this is the same name
    // as Cheese in slot 0.
    type(s, 1, " CHEESE ");
    QTest::mouseClick(s.Command1[2], Qt::LeftButton);
    // The message quotes the name as it was typed, blanks included.
    EXPECT_EQ(boxes(), QStringList{"Warning\r==============================\rPlease alter the Name "
                                   " CHEESE  it is being used within this Screen already"});
    EXPECT_TRUE(s.Command1[1]->hasFocus());
    // Only slot 0 was stored, when slot 1 was touched; the refused name left no row.
    EXPECT_EQ(rows(), QStringList{"0 Cheese Burger A 0 0 Ingrediants "});
    // Blanks alone are no name: never the warning.
    QTest::keyClick(s.Command1[1], Qt::Key_Backspace);
    // Slots 1 and 2 are now left one after the other, both empty, and two empty names do not count
    // as the same name.
    QTest::mouseClick(s.Command1[2], Qt::LeftButton);
    QTest::mouseClick(s.Command1[3], Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(ModifiersetupTest, AnIngredientNamesAnEmptySlotAndBringsItsUnit) {
    modifiersetup& s = open();
    // Index 2 is Cheddar. The handler is then called directly, and it reads the entry that is
    // current at that moment, so the index has to be set first.
    s.stockcombo[4]->setCurrentIndex(2);
    s.stockcombo_Click(4);
    EXPECT_EQ(s.Command1[4]->text(), "Cheddar");
    EXPECT_EQ(s.unit[4]->text(), "kg");
    type(s, 5, "Extra");
    s.stockcombo[5]->setCurrentIndex(1);
    s.stockcombo_Click(5);
    // A slot that already has a name keeps it; the ingredient names only an empty one.
    EXPECT_EQ(s.Command1[5]->text(), "Extra");
    s.qty[5]->setText("2");
    // Index 0 is "No Ingrediant": it empties the unit and the quantity but leaves the name alone.
    s.stockcombo[5]->setCurrentIndex(0);
    s.stockcombo_Click(5);
    EXPECT_EQ(s.unit[5]->text(), "");
    EXPECT_EQ(s.qty[5]->text(), "");
    EXPECT_EQ(s.Command1[5]->text(), "Extra");
}

TEST_F(ModifiersetupTest, AQuantityWhoseCostIsAboveThePriceGivesTheProfitHint) {
    modifiersetup& s = open();
    type(s, 0, "Cheese");
    // Cheddar last cost 9.5 a kg, which is the cost that the prices below are held against.
    s.stockcombo[0]->setCurrentIndex(2);
    s.stockcombo_Click(0);
    const struct Case {
        const char* price;
        const char* qty;
        bool hint;
    } cases[] = {{"12.00", "1", false},
                 {"9.50", "1", false},
                 {"9.00", "1", true},
                 {"9.00", "", false},
                 {"9.00", "x", false}};
    // For 1 kg the cost is 9.5: a price of 12.00 or 9.50 covers it and 9.00 does not. Without a
    // usable quantity there is no cost to compare, so an empty one and "x" give no message here.
    for (const auto& c : cases) {
        s.modcost[0]->setText(c.price);
        s.qty[0]->setText(c.qty);
        s.qty_LostFocus(0);
        EXPECT_EQ(boxes(),
                  c.hint ? QStringList{"Information\r========================\rTo make a Profit on "
                                       "this Modifier, You should charge at least $ 9.5\rFor 1 kg "
                                       "of  Cheddar"}
                         : QStringList())
            << c.price << c.qty;
    }
}

TEST_F(ModifiersetupTest, ClearCurrentButtonDeletesTheRowOfTheNameLastTouched) {
    stored(3, "BACON", "Burger", "A");
    stored(3, "BACON", "Burger", "B");
    modifiersetup& s = open();
    // Before any slot was touched: slot 0 is emptied, nothing deleted.
    s.Command1[0]->setText("Typed");
    s.Command4_Click();
    EXPECT_EQ(s.Command1[0]->text(), "");
    EXPECT_EQ(rows().size(), 2);
    // The touch makes slot 3 current and gives Command4 the name whose row it deletes.
    QTest::mouseClick(s.Command1[3], Qt::LeftButton);
    QTest::mouseClick(s.Command4, Qt::LeftButton);
    EXPECT_EQ(s.Command1[3]->text(), "");
    // The row on menu B has the same position, name and item, and stays because the menu letter
    // differs.
    EXPECT_EQ(rows(), QStringList{"3 BACON Burger B 0 1.5  "});
}

TEST_F(ModifiersetupTest, TaxStepStoresTheFourTaxesOfOneModifier) {
    stored(1, "CHEESE", "Burger", "A");
    modifiersetup& s = open();
    // The tax step works on the modifier in the slot with the same index, here CHEESE.
    s.taxbutt[1]->click();
    ASSERT_TRUE(s.tframe->isVisibleTo(s.window()));
    EXPECT_EQ(s.Label11->text(), "CHEESE");
    EXPECT_EQ(s.Check3->text(), "Apply Tax to all Modifiers belonging to Burger");
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(s.rcombo[n]->currentText(), "") << n;
        EXPECT_EQ(s.taxperc[n]->text(), "0") << n;
        EXPECT_EQ(s.rcombo[n]->count(), 2) << n;  // the codes, no "SELECT A TAX CODE" now
    }
    // With the caption gone from the list, index 1 is PST; while "SELECT A TAX CODE" was still the
    // first entry it would have been GST.
    s.rcombo[0]->setCurrentIndex(1);
    s.rcombo_Click(0);
    EXPECT_EQ(s.taxperc[0]->text(), "7.5");
    // The third list is used and the second left empty, to show that the taxes are stored by place
    // and not moved up.
    s.rcombo[2]->setCurrentIndex(0);
    s.rcombo_Click(2);
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{"Important\r====================\rTax Information was saved "
                                   "successfully"});
    EXPECT_FALSE(s.tframe->isVisibleTo(s.window()));
    const db::Recordset row = db::Recordset::table(shared(), "modifiers");
    EXPECT_EQ(QStringList({row.text("taxname1"), row.text("taxname2"), row.text("taxname3"),
                           row.text("taxname4")}),
              QStringList({"PST", "", "GST", ""}));
    EXPECT_EQ(QStringList({row.text("taxper1"), row.text("taxper2"), row.text("taxper3"),
                           row.text("taxper4")}),
              QStringList({"7.5", "0", "5", "0"}));

    // Opened again: the stored taxes; the modifier gone meanwhile: told, nothing stored.
    s.taxbutt[1]->click();
    EXPECT_EQ(s.rcombo[0]->currentText(), "PST");
    EXPECT_EQ(s.taxperc[2]->text(), "5");
    // The row goes while the tax step is open, so Command7 finds nothing to update. That is told
    // to the user, and the step closes as it does after a success.
    shared().execute("DELETE FROM modifiers");
    s.Command7->click();
    EXPECT_EQ(boxes(), QStringList{"Important\r====================\rTax Information could not be "
                                   "saved\rThe Modifier could not be located within the database"});
    EXPECT_FALSE(s.tframe->isVisibleTo(s.window()));
}

TEST_F(ModifiersetupTest, TaxStepOfAnEmptySlotStoresTheSlotsAndStaysClosed) {
    modifiersetup& s = open();
    type(s, 0, "Onion rings");
    // Slot 6 has no name, so there is nothing to tax, but the touch still leaves slot 0 and stores
    // it.
    s.taxbutt[6]->click();
    EXPECT_FALSE(s.tframe->isVisibleTo(s.window()));
    EXPECT_EQ(rows(), QStringList{"0 Onion rings Burger A 0 0 Ingrediants "});
    s.taxbutt[0]->click();
    // Command6 closes the step without any message of a save.
    s.Command6->click();
    EXPECT_FALSE(s.tframe->isVisibleTo(s.window()));
    EXPECT_EQ(s.taxperc[0]->text(), "0");
}

TEST_F(ModifiersetupTest, SaveAndExitStoresTheSlotsAndReturnsToTheItemsScreen) {
    modifiersetup& s = open("ALL");
    type(s, 0, "Gravy");
    s.modcost[0]->setText("1.20");
    s.Command3_Click();
    // In department mode the row is stored under the department's name with glob 1; the word ALL
    // is not written.
    EXPECT_EQ(rows(), QStringList{"0 Gravy Mains A 1 1.2 Ingrediants "});
    // The screen is unloaded, not just hidden, so its next opening starts from the stored rows.
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(forms::instance<menusetup::stocksetupform>().isActive());
}

TEST_F(ModifiersetupTest, SlotsThatCannotBeStoredAreToldAndTheScreenStays) {
    // Every insert fails, which stands for a database that refuses the rows while the typed values
    // themselves are good.
    shared().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON modifiers BEGIN SELECT RAISE(ABORT, 'no'); END");
    modifiersetup& s = open();
    // The name is set without touching the slot; Save and Exit stores all the slots and not only
    // the current one.
    s.Command1[0]->setText("Gravy");
    s.Command3_Click();
    EXPECT_EQ(boxes(), QStringList{"Tillora was unable to complete the task due to the following "
                                   "reason:\rThe changes you requested to the table were not "
                                   "successful because they would create duplicate values or "
                                   "break a rule of the table."});
    // The screen stays open with the typed name, so the user loses nothing and can try again.
    EXPECT_TRUE(s.isActive());
    EXPECT_EQ(s.Command1[0]->text(), "Gravy");
}

TEST_F(ModifiersetupTest, EachActivationShowsWhatIsStoredAgain) {
    stored(0, "NO ONION", "Burger", "A");
    modifiersetup& s = open();
    // No slot is touched, so these two values are never stored and the next activation may replace
    // them.
    s.Command1[0]->setText("Not stored");
    s.modcost[0]->setText("9");
    // Activating the items screen and then this one again is what makes the slots load anew from
    // the table.
    forms::instance<menusetup::stocksetupform>().touched();
    s.touched();
    EXPECT_EQ(s.Command1[0]->text(), "NO ONION");
    EXPECT_EQ(s.modcost[0]->text(), "1.50");
    // The tax lists take the codes again at each activation.
    EXPECT_EQ(s.rcombo[0]->count(), 6);
}

TEST_F(ModifiersetupTest, InformationAndTheForcedButton) {
    modifiersetup& s = open();
    s.Command5->click();
    EXPECT_EQ(boxes(),
              QStringList{"All Modifiers will be show in the MAIN WORKING AREA as displayed "
                          "here\rSelecting the ingrediant of the Modifier is optional. If you do, "
                          "then you must enter the Qty contained in the Modififer\rTo add "
                          "Modifiers with a price, add them as an Item"});
    // The button only switches its own caption, from Forced to Unforced and back at the next
    // click.
    s.force->click();
    EXPECT_EQ(s.force->text(), "Unforced");
    s.force->click();
    EXPECT_EQ(s.force->text(), "Forced");
}

TEST_F(ModifiersetupTest, ModifiersSetUpHereAreOnTheOrderEntryScreensPad) {
    // The item's modifiers are stored first and the department's second, in two openings of the
    // same screen. The pad must then show each set at the slot numbers used here.
    modifiersetup& s = open();
    type(s, 0, "NO ONION");
    type(s, 8, "Extra cheese");
    s.modcost[8]->setText("1.5");
    s.Command3_Click();
    // Save and Exit unloaded the first screen, so from here on only d may be used.
    modifiersetup& d = open("ALL");
    type(d, 2, "Gravy");
    d.Command3_Click();

    screen();
    orderentry::extraform& pad = forms::loaded<orderentry::extraform>();
    // The item's name and the department have to be in place before readdata, which looks the
    // modifiers up by them.
    pad.productext->setText("Burger");
    pad.temptext->setText("Burger");
    pad.globcat = "Mains";
    pad.readdata();
    EXPECT_EQ(pad.Command5[0]->text(), "NO ONION");
    EXPECT_EQ(pad.Command5[8]->text(), "Extra cheese");
    EXPECT_EQ(pad.mprice[8]->text(), "1.50");
    // Command3 turns the pad from the item's modifiers to those of the department, so slot 2 now
    // shows Gravy.
    pad.Command3->click();
    EXPECT_EQ(pad.Command5[2]->text(), "Gravy");
}

}  // namespace
}  // namespace tillora
