// The modifier rows of an item or a department, stored from the 35 slots of the set-up screen.
#include "menusetup/rules/modifierrecords.h"

#include "common/db/recordset.h"
#include "support/fixture.h"
#include "support/hostile.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using namespace menusetup;
using Slots = std::array<ModifierSlot, kModifierSlots>;

// Checks how the slots of the set-up screen become rows of the modifiers table in the shared
// database. The storing tests plant rows with stored, fill a Slots array through slot, call
// saveinfo and compare the whole table through rows, so a row too many fails as surely as a wrong
// one. A row's owner is a menu letter, a name and a flag that tells a department from an item.
// Other tests cover reading back, clearing, taxes, ingredients and the profit hint.
const ModifierOwner kBurger{"A", "Burger", false};
const ModifierOwner kMains{"A", "Mains", true};

class ModifierRecordsTest : public test::WorkstationTest {
  protected:
    // Planted rows have price 1, quantity 3 and no ingredient or unit, which tells them from rows
    // written by saveinfo. The id comes back because a loaded slot refers to its row by it.
    qlonglong stored(int pos, const QString& name, const QString& item, const QVariant& menu,
                     const QVariant& glob = 0) {
        shared().execute(
            "INSERT INTO modifiers (mpos, moname, mitem, mname, glob, mprice, ingqty) "
            "VALUES (?, ?, ?, ?, ?, 1, 3)",
            {pos, name, item, menu, glob});
        return shared().scalar("SELECT max(id) FROM modifiers").toLongLong();
    }
    // Every row: "mpos name item menu glob price ing qty unit", in stored order.
    QStringList rows() {
        // A null and an empty field both leave nothing between the blanks, so "1  3 " reads as
        // price 1, no ingredient, quantity 3, no unit. An updated row keeps its place in the list.
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "modifiers");
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QStringList{r.text("mpos"),  r.text("moname"), r.text("mitem"),
                               r.text("mname"), r.text("glob"),   r.text("mprice"),
                               r.text("ing"),   r.text("ingqty"), r.text("ingunit")}
                       .join(" ");
        return out;
    }
    // The default ingredient is the text a list shows while nothing is picked; saveinfo stores
    // that text as it stands.
    static ModifierSlot slot(const QString& name, const QString& price = "1.50",
                             const QString& qty = "", const QString& ingredient = "Ingrediants",
                             const QString& unit = "") {
        ModifierSlot s;
        s.name = name;
        s.price = price;
        s.qty = qty;
        s.ingredient = ingredient;
        s.unit = unit;
        return s;
    }
};

TEST_F(ModifierRecordsTest, NamedSlotsAreAddedWithTheirPriceIngredientAndQuantity) {
    Slots s;
    // An empty price is stored as 0.
    s[0] = slot("NO ONION", "");
    s[3] = slot("Cheese", " 2.50 ", "0.25", "Cheddar", "kg");
    s[4] = slot("   ", "abc", "x");  // blanks only: no modifier, whatever its price
    s[6] = slot("Sauce", "0", "2", "Ketchup", "ml");
    s[7] = slot("Salt", ".5", "");
    EXPECT_TRUE(saveinfo(shared(), kBurger, s));
    EXPECT_EQ(rows(), QStringList({"0 NO ONION Burger A 0 0 Ingrediants  ",
                                   "3 Cheese Burger A 0 2.5 Cheddar 0.25 kg",
                                   "6 Sauce Burger A 0 0 Ketchup 2 ml",
                                   "7 Salt Burger A 0 0.5 Ingrediants  "}));
    EXPECT_TRUE(db::Recordset::table(local(), "modifiers").isEmpty());

    // The same slots again: the same rows, none added.
    EXPECT_TRUE(saveinfo(shared(), kBurger, s));
    // The second save finds each row by its name and updates it.
    EXPECT_EQ(rows().size(), 4);
}

TEST_F(ModifierRecordsTest, APriceOrQuantityThatIsNoNumberStoresNoSlotAndNamesTheModifier) {
    // Planted with price 1 while slot 0 below asks for 2, so a save that stored the good slot
    // before refusing the bad one would show up as a change.
    stored(0, "NO ONION", "Burger", "A");
    QList<std::pair<QString, QString>> refused;  // the price and the quantity typed
    // Empty, blank and zero are left out because they are not refused. Each other value is tried
    // once as the price with no quantity, and once as the quantity beside a good price, so the
    // field to be named is known.
    for (const QString& value : test::hostileValuesBut({"", "  ", "0"})) {
        refused.append(std::pair{value, QString()});
        refused.append(std::pair{QString("1.50"), value});
    }
    refused.append(std::pair{QString("2.50 each"), QString()});
    refused.append(std::pair{QString("1.50"), QString("2 spoons")});
    for (const auto& [price, qty] : refused) {
        Slots s;
        s[0] = slot("NO ONION", "2");
        s[3] = slot(" Cheese ", price, qty, "Cheddar", "kg");
        const QString before = test::contents(shared()) + test::contents(local());
        const std::optional<QString> refusal = refusedSlot(s);
        ASSERT_TRUE(refusal) << test::shown(price) << " " << test::shown(qty);
        // An empty quantity means the price was the bad value.
        const QString typed = qty.isEmpty() ? price : qty;
        const bool large = typed == QString(300, '9');
        const bool negative = typed.startsWith('-');
        const QString field = qty.isEmpty() ? "Price" : "Qty";
        // The name is told trimmed and in capitals: " Cheese " becomes CHEESE. The row of 300
        // nines is told as too large, not as something other than a number.
        EXPECT_EQ(*refusal, "The " + field + " of the Modifier CHEESE " +
                                (large      ? "is too large to be recorded"
                                 : negative ? "cannot be less than 0"
                                            : "must be a number (ie. 4.50)") +
                                ", please try again")
            << test::shown(price) << " " << test::shown(qty);
        EXPECT_FALSE(saveinfo(shared(), kBurger, s));
        EXPECT_EQ(test::contents(shared()) + test::contents(local()), before)
            << test::shown(price) << " " << test::shown(qty);
    }
    // A slot being cleared is no slot to check.
    Slots s;
    s[3] = slot("Cheese", "abc");
    s[3].cleared = true;
    EXPECT_FALSE(refusedSlot(s));
}

TEST_F(ModifierRecordsTest, ARowIsFoundByItsNameItemAndMenuWhereverItStood) {
    stored(5, "Cheese", "Burger", "A");
    stored(5, "Cheese", "Burger", "B");
    stored(9, "Cheese", "Pizza", "A");
    stored(2, "Cheese", "Burger", QVariant());  // the order screen's quick edit: no menu
    Slots s;
    // The row at position 5 moves to 1 and takes the new spelling and price, but keeps its
    // quantity of 3, because an empty quantity in the slot does not overwrite the stored one.
    s[1] = slot("CHEESE", "3");  // another letter case, another position: the same modifier
    s[4] = slot("Bacon");
    saveinfo(shared(), kBurger, s);
    EXPECT_EQ(rows(),
              QStringList({"1 CHEESE Burger A 0 3 Ingrediants 3 ", "5 Cheese Burger B 0 1  3 ",
                           "9 Cheese Pizza A 0 1  3 ", "2 Cheese Burger  0 1  3 ",
                           "4 Bacon Burger A 0 1.5 Ingrediants  "}));
}

TEST_F(ModifierRecordsTest, AClearedSlotDeletesOnlyTheRowItWasLoadedWith) {
    const qlonglong loaded = stored(3, "Cheese", "Burger", "A");
    stored(4, "Bacon", "Burger", "A");
    Slots s;
    // The id ties the slot to its row; a cleared slot deletes by this id, not by its name.
    s[3].id = QString::number(loaded);
    s[3].cleared = true;
    s[3].name = "Cheddar";  // named again by its ingredient: still only the delete
    s[4].cleared = true;    // no row loaded into it
    s[5] = slot("Bacon ");  // a new name typed over a slot: a second row
    saveinfo(shared(), kBurger, s);
    // Row 3 is gone and no Cheddar was added. Bacon at 4 stays because its cleared slot had no id.
    // "Bacon " with its trailing blank does not match "Bacon", so it becomes a row of its own,
    // with the blank kept.
    EXPECT_EQ(rows(),
              QStringList({"4 Bacon Burger A 0 1  3 ", "5 Bacon  Burger A 0 1.5 Ingrediants  "}));
    saveinfo(shared(), kBurger, s);  // the mark stays; nothing more goes
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(ModifierRecordsTest, DepartmentModifiersServeTheWholeDepartment) {
    stored(0, "Gravy", "Mains", "A", 0);  // an item that carries the department's name
    Slots s;
    s[0] = slot("Gravy");
    s[1] = slot("Chips", "1", "150", "Potato", "g");
    saveinfo(shared(), kMains, s);
    // The planted Gravy row is taken over: glob goes from 0 to 1 and the price from 1 to 1.5,
    // while its quantity of 3 stays.
    EXPECT_EQ(rows(), QStringList({"0 Gravy Mains A 1 1.5 Ingrediants 3 ",
                                   "1 Chips Mains A 1 1 Potato 150 g"}));

    stored(2, "Mustard", "Mains", "A", 0);
    QStringList shown;
    // Read as a department, only rows with glob 1 count, so Mustard is missing.
    for (const StoredModifier& m : storedModifiers(shared(), kMains)) shown << m.name;
    EXPECT_EQ(shown, QStringList({"Gravy", "Chips"}));
    shown.clear();
    // Read as an item named Mains, glob is not looked at and all three rows come back.
    for (const StoredModifier& m : storedModifiers(shared(), {"A", "Mains", false}))
        shown << m.name;
    EXPECT_EQ(shown, QStringList({"Gravy", "Chips", "Mustard"}));
}

TEST_F(ModifierRecordsTest, SlotsThatCannotAllBeStoredStoreNoneAndTheFailureIsTold) {
    stored(0, "Old", "Burger", "A");
    // The trigger lets the update of Old and the insert of Good through and fails only at the
    // third slot, when there is already work to undo.
    shared().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON modifiers WHEN NEW.moname = 'Bad' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Slots s;
    s[0] = slot("Old", "9");
    s[1] = slot("Good");
    s[2] = slot("Bad");
    // A database failure reaches the caller as an exception; the return value false is for a
    // refused number.
    EXPECT_THROW(saveinfo(shared(), kBurger, s), db::DbError);
    EXPECT_EQ(rows(), QStringList{"0 Old Burger A 0 1  3 "});
}

// The first two rows each differ in one thing, the menu or the position, and the last two are
// twins. One call removes one twin and nothing else; the letter case of the name does not matter.
TEST_F(ModifierRecordsTest, ClearingDeletesTheFirstRowOfTheNameAtThePositionOnItsOwnMenu) {
    stored(3, "Cheese", "Burger", "B");
    stored(4, "Cheese", "Burger", "A");
    stored(3, "Cheese", "Burger", "A");
    stored(3, "Cheese", "Burger", "A");
    clearModifier(shared(), kBurger, 3, "cheese");
    EXPECT_EQ(rows(), QStringList({"3 Cheese Burger B 0 1  3 ", "4 Cheese Burger A 0 1  3 ",
                                   "3 Cheese Burger A 0 1  3 "}));
    // An empty name deletes nothing.
    clearModifier(shared(), kBurger, 3, "");
    EXPECT_EQ(rows().size(), 3);
}

TEST_F(ModifierRecordsTest, TaxesOfAModifierAreReadAndWrittenByItsName) {
    stored(3, "Cheese", "Burger", "A");
    // No value means that no row has the name; a row without taxes gives a value with empty names.
    EXPECT_FALSE(modifierTaxes(shared(), kBurger, "Bacon"));
    const std::optional<ModifierTaxes> none = modifierTaxes(shared(), kBurger, "Cheese");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->names[0], "");
    // The gaps at the second and fourth tax stay where they are and are not closed up. The
    // percents go in as numbers and come back as text.
    EXPECT_TRUE(
        saveModifierTaxes(shared(), kBurger, "Cheese", {"GST", "", "PST", ""}, {5, 0, 7.5, 0}));
    const std::optional<ModifierTaxes> taxes = modifierTaxes(shared(), kBurger, "CHEESE");
    ASSERT_TRUE(taxes);
    EXPECT_EQ(taxes->names, (std::array<QString, 4>{"GST", "", "PST", ""}));
    EXPECT_EQ(taxes->percents, (std::array<QString, 4>{"5", "0", "7.5", "0"}));
    EXPECT_FALSE(saveModifierTaxes(shared(), kBurger, "Bacon", {}, {}));
}

TEST_F(ModifierRecordsTest, IngredientsOfRawStockInStoredOrder) {
    shared().execute(
        "INSERT INTO bulkstock (stockname, unit, lastpurchprice) VALUES ('Onion', 'kg', 2), "
        "('Cheddar', 'kg', 9.5)");
    EXPECT_EQ(ingredientNames(shared()), QStringList({"Onion", "Cheddar"}));
    EXPECT_EQ(ingredient(shared(), "cheddar")->unit, "kg");
    EXPECT_EQ(ingredient(shared(), "cheddar")->lastPrice, 9.5);
    // Letter case is ignored in the lookup, but a trailing blank is not.
    EXPECT_FALSE(ingredient(shared(), "Cheddar "));
}

TEST(ProfitHintTest, AHintOnlyForAPriceBelowTheCostToTheCent) {
    const struct Case {
        const char* price;
        double qty, lastPrice;
        std::optional<double> cost;
    } cases[] = {
        {"9.00", 1, 9.5, 9.5},      {"12.00", 1, 9.5, std::nullopt}, {"9.50", 1, 9.5, std::nullopt},
        {"", 0, 9.5, std::nullopt}, {"0.99", 0.333, 3, 1.0},         {"abc", 0.25, 2, 0.5},
    };
    // The cost is quantity times last price, to the cent: 0.333 x 3 = 0.999 becomes 1.00, which is
    // above 0.99 and gives a hint. A price equal to the cost gives none. "abc" counts as 0, below
    // 0.25 x 2 = 0.5, while an empty price with quantity 0 has no cost to fall below.
    for (const auto& c : cases)
        EXPECT_EQ(profitHint(c.price, c.qty, c.lastPrice), c.cost) << c.price;
}

}  // namespace
}  // namespace tillora
