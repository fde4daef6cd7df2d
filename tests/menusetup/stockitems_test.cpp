// The menu item records below the items screen: adding, replacing, renaming and deleting items
// in the shared database, their ingredient slots, and the figures and typed numbers of an item.
#include "menusetup/rules/stockitems.h"

#include "common/db/recordset.h"
#include "support/fixture.h"
#include "support/workstation.h"

namespace tillora {
namespace {

using namespace menusetup;

// Checks the functions that read and write stock rows without a form. burger() gives a complete
// valid entry that a test changes in a field or two and passes to recordItem(), with the id of the
// loaded item or with nullopt for a new one. stored() puts rows in by plain SQL, and items() and
// ingredientSlots() turn the table into short strings to compare. The tests after the class need
// no database: they cover the sums, the reading of typed numbers and the characters of a name.
class StockItemsTest : public test::WorkstationTest {
  protected:
    // Stands at menu A, department 4, place 12; the tests rely on this place when they store a row
    // that is to count as the same item or as another one.
    static ItemEntry burger() {
        ItemEntry e;
        e.productname = "Burger";
        e.menu = "A";
        e.catname = "Mains";
        e.catindex = 4;
        e.buttloc = 12;
        e.saleprice = Money::fromCents(1250);
        e.costprice = Money::fromCents(400);
        e.servingsize = "0";
        e.taxname = {"GST", "PST", "NO TAX", "Select from List"};
        e.taxperc = {5, 7.5, 0, 0};
        e.ingredients = {{"Beef", 0.25}, {"Bun", 1}};
        e.colour = 65280;
        e.fname = "Times";
        e.fsize = 14;
        e.fbold = true;
        e.sunit = "na";
        return e;
    }
    // An item stored at a place, as an older program or another screen left it.
    qint64 stored(const QString& name, const QString& menu, int catindex, int buttloc,
                  const QString& catname = "Mains") {
        // Written past recordItem(), so a test can set up rows it would refuse or alter. The three
        // ingredients are there to be replaced or removed.
        shared().execute(
            "INSERT INTO stock (productname, menu, catindex, buttloc, catname, ing1, qty1, ing2, "
            "qty2, ing3, qty3) VALUES (?, ?, ?, ?, ?, 'Beef', 1, 'Bun', 1, 'Cheese', 2)",
            {name, menu, catindex, buttloc, catname});
        // Ids grow, so the highest one belongs to the row just inserted.
        return shared().scalar("SELECT max(productid) FROM stock").toLongLong();
    }
    QStringList items() {
        QStringList out;
        const db::Recordset rs = db::Recordset::table(shared(), "stock");
        // Steps through a copy, as the recordset itself is const.
        for (db::Recordset r = rs; !r.eof(); r.moveNext())
            out << QStringList{r.text("productid"), r.text("productname"), r.text("menu"),
                               r.text("catindex"), r.text("buttloc")}
                       .join(" ");
        return out;
    }
    QStringList ingredientSlots(qint64 id) {
        const db::Recordset r = db::Recordset::where(shared(), "stock", "productid = ?", {id});
        QStringList out;
        // Writes a slot as "name:quantity" and tells a null name from the text "0": "0" ends the
        // ingredients, null stands in the slots after it.
        for (int k = 1; k <= 7; ++k)
            out << (r.isNull("ing" + QString::number(k)) ? "null"
                                                         : r.text("ing" + QString::number(k))) +
                       ":" + r.text("qty" + QString::number(k));
        return out;
    }
};

TEST_F(StockItemsTest, NewItemIsAddedWithEveryFieldAndTheIdTheDatabaseGives) {
    // Makes the next id 5000000001, which does not fit in 32 bits; an id cut short on its way back
    // would fail the check below.
    shared().execute("INSERT INTO sqlite_sequence (name, seq) VALUES ('stock', 5000000000)");
    const Recorded r = recordItem(shared(), burger(), std::nullopt);
    EXPECT_EQ(r.kind, Recorded::Kind::Added);
    EXPECT_EQ(r.productid, 5000000001);
    const db::Recordset row = db::Recordset::table(shared(), "stock");
    // The expected values further down follow this order. The profit is not part of the entry:
    // 12.5 - 4 = 8.5.
    const QStringList fields = {
        "productid",  "productname", "menu",       "catindex", "catname",      "buttloc",
        "saleprice",  "costprice",   "profit",     "taxname",  "taxperc",      "taxname2",
        "taxperc2",   "taxname3",    "taxperc3",   "taxname4", "taxperc4",     "available",
        "sprice",     "colour",      "fname",      "fsize",    "fbold",        "fitalic",
        "funderline", "weightsell",  "sellweight", "sunit",    "servesonhand", "servingsize",
        "rawproduct"};
    QStringList values;
    for (const QString& f : fields) values << row.text(f);
    EXPECT_EQ(
        values,
        QStringList(
            {"5000000001", "Burger", "A", "4",     "Mains", "12",     "12.5", "4",
             "8.5",        "GST",    "5", "PST",   "7.5",   "NO TAX", "0",    "Select from List",
             "0",          "yes",    "0", "65280", "Times", "14",     "True", "False",
             "False",      "0",      "0", "na",    "0",     "0",      "0"}));
    // Two ingredients fill two slots, the third holds the end mark, and the remaining four are
    // null.
    EXPECT_EQ(ingredientSlots(r.productid),
              QStringList({"Beef:0.25", "Bun:1", "0:0", "null:0", "null:0", "null:0", "null:0"}));
}

TEST_F(StockItemsTest, AmountsAreKeptToTheCentAndProfitIsPriceLessCost) {
    ItemEntry e = burger();
    // 12.505 becomes 12.51 and the cost 0.004 becomes 0, so the profit is 12.51 - 0 = 12.51.
    e.saleprice = Money::fromDouble(12.505);
    e.costprice = Money::fromDouble(0.004);
    e.ingredients = {{"Beef", 0.125}};
    const Recorded r = recordItem(shared(), e, std::nullopt);
    const db::Recordset row = db::Recordset::table(shared(), "stock");
    EXPECT_EQ(row.text("saleprice"), "12.51");
    EXPECT_EQ(row.text("costprice"), "0");
    EXPECT_EQ(row.text("profit"), "12.51");
    // Quantities are rounded to two places like the amounts: 0.125 is kept as 0.13.
    EXPECT_EQ(ingredientSlots(r.productid).first(), "Beef:0.13");
}

TEST_F(StockItemsTest, TheNameIsTakenAnywhereInTheTableWhateverItsLetterCase) {
    // Differs from the entry in letter case, menu, department and place, and still blocks the
    // name.
    stored("BURGER", "B", 7, 3, "Grill");
    ItemEntry e = burger();
    const Recorded r = recordItem(shared(), e, std::nullopt);
    EXPECT_EQ(r.kind, Recorded::Kind::NameInUse);
    // The refusal tells where the name is used, so that the caller can say so in its message.
    EXPECT_EQ(r.catname, "Grill");
    EXPECT_EQ(r.menu, "B");
    // Also for an item that stands at the same place of another menu.
    e.menu = "B";
    e.catindex = 4;
    // Same department number and same place as the entry; the menu alone differs, and that is
    // enough to make it another item.
    stored("Chips", "A", 4, 12);
    e.productname = "chips";
    EXPECT_EQ(recordItem(shared(), e, std::nullopt).kind, Recorded::Kind::NameInUse);
    // Neither refusal has written or changed a row.
    EXPECT_EQ(items(), QStringList({"1 BURGER B 7 3", "2 Chips A 4 12"}));
}

TEST_F(StockItemsTest, AnItemOfTheNameAtTheSamePlaceIsReplacedKeepingItsId) {
    // No loaded id is passed below. The name, compared without regard to case, and the equal place
    // make this row the one to replace.
    const qint64 id = stored("burger", "A", 4, 12);
    const Recorded r = recordItem(shared(), burger(), std::nullopt);
    EXPECT_EQ(r.kind, Recorded::Kind::Replaced);
    EXPECT_EQ(r.productid, id);
    // The id stays while the name takes the new spelling.
    EXPECT_EQ(items(), QStringList{QString::number(id) + " Burger A 4 12"});
}

TEST_F(StockItemsTest, ALoadedItemRenamedReplacesItsOwnRecordAndNoOtherName) {
    const qint64 id = stored("Hamburger", "A", 4, 12);
    // A neighbour in the same department, whose name the loaded item must not take.
    stored("Cheeseburger", "A", 4, 13);
    ItemEntry e = burger();
    // The loaded id points to the row to replace, although its stored name is Hamburger and
    // matches nothing in the entry.
    Recorded r = recordItem(shared(), e, id);
    EXPECT_EQ(r.kind, Recorded::Kind::Replaced);
    EXPECT_EQ(items(),
              QStringList({QString::number(id) + " Burger A 4 12", "2 Cheeseburger A 4 13"}));
    // Its own old name in another case is its own.
    e.productname = "BURGER";
    EXPECT_EQ(recordItem(shared(), e, id).kind, Recorded::Kind::Replaced);
    // Another item's name is refused; nothing changes.
    e.productname = "cheeseburger";
    r = recordItem(shared(), e, id);
    EXPECT_EQ(r.kind, Recorded::Kind::NameInUse);
    EXPECT_EQ(items(),
              QStringList({QString::number(id) + " BURGER A 4 12", "2 Cheeseburger A 4 13"}));
    // A loaded item deleted meanwhile is added again as a new item.
    shared().execute("DELETE FROM stock WHERE productid = ?", {id});
    e.productname = "Burger";
    r = recordItem(shared(), e, id);
    EXPECT_EQ(r.kind, Recorded::Kind::Added);
    // The id passed in is out of date; the row is added under a new id and the old one is not
    // brought back.
    EXPECT_NE(r.productid, id);
}

TEST_F(StockItemsTest, IngredientsTakenOffTheItemLeaveNoSlotBehind) {
    const qint64 id = stored("Burger", "A", 4, 12);
    EXPECT_EQ(ingredientSlots(id).mid(0, 3), QStringList({"Beef:1", "Bun:1", "Cheese:2"}));
    ItemEntry e = burger();
    e.ingredients = {{"Beef", 1}};
    recordItem(shared(), e, id);
    // Bun gives way to the end mark and Cheese to null, both with quantity 0.
    EXPECT_EQ(ingredientSlots(id),
              QStringList({"Beef:1", "0:0", "null:0", "null:0", "null:0", "null:0", "null:0"}));
    e.ingredients.clear();
    recordItem(shared(), e, id);
    // Without ingredients the end mark stands in the first slot.
    EXPECT_EQ(ingredientSlots(id).first(), "0:0");
    // Fills all seven slots with quantities from 0.5 to 6.5. There is then no room for an end
    // mark, and the last slot holds a real ingredient.
    for (int k = 0; k < 7; ++k) e.ingredients.append({"Stock " + QString::number(k), k + 0.5});
    recordItem(shared(), e, id);
    EXPECT_EQ(ingredientSlots(id).last(), "Stock 6:6.5");
}

TEST_F(StockItemsTest, DeletingAnItemDeletesItsRecipeInTheSameUnitOfWork) {
    const qint64 id = stored("Burger", "A", 4, 12);
    // Has a recipe too, to show that just the rows of the given id are deleted.
    const qint64 other = stored("Chips", "A", 4, 13);
    shared().execute(
        "INSERT INTO recipie (id, itemname, rectext) VALUES (?, 'Burger', 'Grill'), "
        "(?, 'Chips', 'Fry')",
        {id, other});
    // A recipe that cannot be deleted keeps the item too.
    shared().execute(
        "CREATE TRIGGER keep BEFORE DELETE ON recipie BEGIN SELECT RAISE(ABORT, 'no'); END");
    // The trigger aborts the deletion of the recipe; both items must still be there, so the two
    // deletions succeed or fail together.
    EXPECT_THROW(deleteItem(shared(), id), db::DbError);
    EXPECT_EQ(items().size(), 2);
    shared().execute("DROP TRIGGER keep");

    EXPECT_TRUE(deleteItem(shared(), id));
    EXPECT_EQ(items(), QStringList{QString::number(other) + " Chips A 4 13"});
    // Joins the names of the recipes left, so a remaining Burger would show up beside Chips.
    EXPECT_EQ(shared().scalar("SELECT group_concat(itemname) FROM recipie").toString(), "Chips");
    // An id that is no longer there is answered with false and not with an error.
    EXPECT_FALSE(deleteItem(shared(), id));
    EXPECT_EQ(items().size(), 1);
}

TEST_F(StockItemsTest, FindsTheFirstItemOfTheNameInTheDepartment) {
    // Same name in department 5, stored first: the search for department 4 has to pass it by.
    stored("Burger", "B", 5, 1);
    const qint64 id = stored("Burger", "A", 4, 12);
    shared().execute(
        "UPDATE stock SET saleprice = 9, colour = '255', sellweight = 2, weightsell = 1, "
        "sunit = 'kg', available = 'YES', fbold = 'True' WHERE productid = ?",
        {id});
    // The name is given in capitals although stored as "Burger", so letter case does not count in
    // the search.
    const std::optional<StoredItem> item = findItem(shared(), "BURGER", 4);
    // Must hold before the item is read through the pointer syntax below.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->productid, id);
    EXPECT_EQ(item->saleprice, 9);
    EXPECT_EQ(item->colour, "255");
    EXPECT_TRUE(item->weightsell);
    EXPECT_EQ(item->sellweight, 2);
    EXPECT_EQ(item->sunit, "kg");
    EXPECT_TRUE(item->font.fbold);
    // Counted from 0 here and from 1 in the table: index 2 is ing3.
    EXPECT_EQ(item->ingredients[2].name, "Cheese");
    // The name exists, but not in this department, so the result is empty.
    EXPECT_FALSE(findItem(shared(), "Burger", 6));
    EXPECT_EQ(departmentItems(shared(), "A", 4).size(), 1);
    EXPECT_EQ(departmentItems(shared(), "A", 4).first().buttloc, 12);
}

TEST(ItemFiguresTest, IngredientCostsProfitAndMargin) {
    EXPECT_EQ(ingredientCost(0.25, 1.2), Money::fromCents(30));
    // 2 x 0.333 = 0.666 is rounded up to 67 cents.
    EXPECT_EQ(ingredientCost(2, 0.333), Money::fromCents(67));
    // Rounded once, to the cent: 0.00495 is no cent.
    EXPECT_EQ(ingredientCost(0.099, 0.05), Money());
    EXPECT_EQ(itemProfit(Money::fromCents(1250), Money::fromCents(400)), Money::fromCents(850));
    // The margin is the profit as a percentage of the price: 8.5 / 12.5 = 68 %.
    EXPECT_DOUBLE_EQ(itemMargin(8.5, 12.5), 68);
    EXPECT_DOUBLE_EQ(itemMargin(0.5, 5), 10);
    // A price of 0 gives a margin of 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(itemMargin(3, 0), 0);
}

TEST(ItemNumberTest, TypedPricesCostsAndWeights) {
    using K = ItemNumber::Kind;
    // Empty or blank text reads as the number 0, and a point may lead or trail. The last two rows
    // enclose the upper limit: 9999999999999.99 is accepted and 10000000000000 is too large.
    const struct {
        const char* text;
        K kind;
        double value;
    } cases[] = {
        {"", K::Number, 0},
        {"  ", K::Number, 0},
        {"12", K::Number, 12},
        {" 4.50 ", K::Number, 4.5},
        {".5", K::Number, 0.5},
        {"3.", K::Number, 3},
        {"0.125", K::Number, 0.125},
        {"12abc", K::NotANumber, 0},
        {"abc", K::NotANumber, 0},
        {"1,250", K::NotANumber, 0},
        {"1e5", K::NotANumber, 0},
        {".", K::NotANumber, 0},
        {"-", K::NotANumber, 0},
        {"1.2.3", K::NotANumber, 0},
        {"-1", K::Negative, -1},
        {"-0.01", K::Negative, -0.01},
        {"10000000000000", K::TooLarge, 1e13},
        {"9999999999999.99", K::Number, 9999999999999.99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ItemNumber n = readItemNumber(c.text);
        EXPECT_EQ(n.kind, c.kind);
        // A negative or too large number still carries its value; what is not a number carries 0.
        EXPECT_DOUBLE_EQ(n.value, c.value);
    }
}

TEST(ItemNameTest, TheFirstForbiddenCharacterFromTheLeft) {
    // An ampersand is allowed, so the result is empty.
    EXPECT_FALSE(forbiddenCharacter("Fish & Chips"));
    EXPECT_EQ(forbiddenCharacter("Joe's"), QChar('\''));
    EXPECT_EQ(forbiddenCharacter("A|B"), QChar('|'));
    // The bar stands before the apostrophe and is reported; the next line swaps the two and gets
    // the apostrophe.
    EXPECT_EQ(forbiddenCharacter("A|B's"), QChar('|'));
    EXPECT_EQ(forbiddenCharacter("A'B|"), QChar('\''));
}

}  // namespace
}  // namespace tillora
