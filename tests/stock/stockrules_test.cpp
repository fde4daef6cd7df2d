// The raw products, deliveries and suppliers below the screens: the listings and their
// searches, the checks and the recording of a product's details, a delivery with the costs it
// passes on to the menu items, and the supplier cards.
#include "common/db/dberror.h"
#include "common/db/transaction.h"
#include "common/db/writehooks.h"
#include "recording/rules/stocksold.h"
#include "stock/rules/deliveries.h"
#include "stock/rules/rawstock.h"
#include "stock/rules/vendors.h"
#include "stocktest.h"

namespace tillora {
namespace {

using stock::RawDetails;
using stock::RawRefusal;
using stock::VendorOutcome;

// Calls the stock rules directly on a shared test database, with no screen in between. SetUp
// stores five raw products; a test adds menu items or suppliers where it needs them, calls a rule,
// and reads the tables back as text with "|" between the fields, so one comparison covers a whole
// row. Deliveries and sales take their time from the constant below, 12:05 on the 15th of December
// 2026, which the expected log rows repeat. Refused and failed deliveries are checked by finding
// the same rows unchanged.
const QDateTime kRuleNoon(QDate(2026, 12, 15), QTime(12, 5, 0));

QStringList names(const stock::StockList& list) {
    QStringList out;
    for (const QStringList& row : list.rows) out << row.value(0);
    return out;
}

class StockRulesTest : public test::StockTest {
  protected:
    // The base SetUp empties bulkstock, so it has to run before the products go in. Their names
    // and barcodes hold %, _, a backslash and an apostrophe, which shows whether a search takes
    // them literally; 1000 Island has no barcode and is stored with NULL there.
    void SetUp() override {
        test::StockTest::SetUp();
        raw("Bun", 24, "No", 0.4, 10, "Baker Bros", "B100");
        raw("Beef patty", 30, "No", 3, 12, "Fresh Foods", "P200");
        raw("100% juice", -2, "L", 1.255, 1, "Fresh Foods", "J_1");
        raw("1000 Island", 0, "L", 4, 1, "Fresh Foods");
        raw("O'Neil's relish", 3.456, "KG", 1234.5, 2, "Fresh Foods", "R\\9");
    }
    void TearDown() override {
        db::writehooks::reset();
        test::StockTest::TearDown();
    }
    // Passes checkRaw as it stands. Quantity and cost are left unset, which recordRaw takes as not
    // typed: a stored product keeps its own.
    RawDetails details(const QString& name) {
        RawDetails d;
        d.name = name;
        d.unit = "KG";
        d.vendor = "Baker Bros";
        d.reorder = "5";
        d.barcode = "X1";
        return d;
    }
};

TEST_F(StockRulesTest, TheListingShowsEachProductFormattedAndTheSearchesMatchTheBeginningAsTyped) {
    const stock::StockList all = stock::listAll(shared());
    EXPECT_EQ(names(all),
              (QStringList{"100% juice", "1000 Island", "Beef patty", "Bun", "O'Neil's relish"}));
    EXPECT_EQ(all.rows.value(0).join('|'), "100% juice|-2.00|L|$1.26|1|Fresh Foods|J_1");
    EXPECT_EQ(all.rows.value(4).join('|'), "O'Neil's relish|3.46|KG|$1,234.50|2|Fresh Foods|R\\9");

    // Taken as a wildcard, the % in 100% would also find 1000 Island, and J% would find J_1. The
    // typed text is matched without regard to letter case, and blanks around it are dropped.
    const struct {
        const char* typed;
        bool byName;
        QStringList found;
    } cases[] = {
        {"  b", true, {"Beef patty", "Bun"}},
        {"100%", true, {"100% juice"}},  // the "%" is a letter of the name
        {"o'n", true, {"O'Neil's relish"}},
        {"", true, {"100% juice", "1000 Island", "Beef patty", "Bun", "O'Neil's relish"}},
        {"J_", false, {"100% juice"}},
        {"J%", false, {}},
        {"R\\", false, {"O'Neil's relish"}},
        {" p2 ", false, {"Beef patty"}},
        {"", false, {"100% juice", "Beef patty", "Bun", "O'Neil's relish"}},  // a barcode each
    };
    for (const auto& c : cases) {
        const stock::StockList list = c.byName ? stock::listByName(shared(), c.typed)
                                               : stock::listByBarcode(shared(), c.typed);
        EXPECT_EQ(names(list), c.found) << c.typed << (c.byName ? " by name" : " by barcode");
    }

    // Enter in the id box: every field as stored, under the field names, the blanks as typed.
    const stock::StockList found = stock::listFound(shared(), "B1");
    EXPECT_EQ(found.fields.join('|'), "stockname|qty|unit|lastpurchprice|reorder|vendorid|barcode");
    EXPECT_EQ(found.rows,
              (QList<QStringList>{{"Bun", "24", "No", "0.4", "10", "Baker Bros", "B100"}}));
    // Unlike listByBarcode, which finds P200 from " p2 ", this search keeps the leading blank, and
    // no barcode begins with one.
    EXPECT_TRUE(stock::listFound(shared(), " B1").rows.isEmpty());
}

TEST_F(StockRulesTest, ACostTypedIsAPlainAmountOfMoneyAndTheListsShowItAsCurrency) {
    const struct {
        const char* text;
        RawRefusal refusal;
    } cases[] = {
        {"3", RawRefusal::None},           {" 1250.50 ", RawRefusal::None},
        {"0", RawRefusal::None},           {"$1.25", RawRefusal::BadCost},
        {"1,250.50", RawRefusal::BadCost}, {"(1.25)", RawRefusal::BadCost},
        {"-0.50", RawRefusal::BadCost},    {"", RawRefusal::BadCost},
        {"abc", RawRefusal::BadCost},      {"12abc", RawRefusal::BadCost},
        {"1.255", RawRefusal::BadCost},    {"1e3", RawRefusal::BadCost},
    };
    for (const auto& c : cases) {
        RawDetails d = details("Salt");
        // An empty text set here counts as a typed cost and is refused, whereas a cost left unset,
        // as details() leaves it, passes.
        d.cost = c.text;
        EXPECT_EQ(stock::checkRaw(d), c.refusal) << c.text;
    }
    EXPECT_EQ(stock::currencyText(1234.5), "$1,234.50");
    EXPECT_EQ(stock::currencyText(-0.001), "$0.00");
}

TEST_F(StockRulesTest, DetailsAreRefusedInTheirOrderAndNothingIsWritten) {
    const struct {
        std::function<void(RawDetails&)> change;
        RawRefusal refusal;
    } cases[] = {
        {[](RawDetails& d) { d.name = "   "; }, RawRefusal::NoName},
        {[](RawDetails& d) { d.unit.reset(); }, RawRefusal::NoUnit},
        {[](RawDetails& d) { d.cost = "cheap"; }, RawRefusal::BadCost},
        {[](RawDetails& d) { d.vendor.reset(); }, RawRefusal::NoVendor},
        {[](RawDetails& d) { d.reorder = "  "; }, RawRefusal::NoReorder},
        {[](RawDetails& d) { d.barcode = " "; }, RawRefusal::NoBarcode},
        {[](RawDetails& d) { d.reorder = "ten"; }, RawRefusal::BadReorder},
        {[](RawDetails& d) { d.reorder = "5 units"; }, RawRefusal::BadReorder},
        {[](RawDetails& d) {
             // With two details wrong at once the missing unit is reported and not the bad reorder
             // number, because the unit is checked first.
             d.unit.reset();
             d.reorder = "ten";
         },
         RawRefusal::NoUnit},
        {[](RawDetails& d) { d.reorder = " 2.5 "; }, RawRefusal::None},
    };
    for (const auto& c : cases) {
        RawDetails d = details("Salt");
        c.change(d);
        EXPECT_EQ(stock::checkRaw(d), c.refusal);
    }
}

TEST_F(StockRulesTest, RecordingKeepsTheStockAndCostUnlessTypedAndFindsTheProductByItsTrimmedName) {
    // A new product starts with nothing in stock and no cost.
    stock::recordRaw(shared(), details("  Salt "));
    EXPECT_EQ(product("Salt"), "Salt|0|KG|0|5|Baker Bros|X1");

    // An existing one, named in another letter case with blanks around: rewritten, its stock
    // and cost as stored.
    RawDetails bun = details(" bun ");
    bun.unit = "doz";
    EXPECT_EQ(stock::storedName(shared(), bun.name), "Bun");
    stock::recordRaw(shared(), bun);
    // The unit and reorder number are replaced, 24 and 0.4 stay, and the name takes the letter
    // case now typed. product() still finds the row under Bun, as stored names are compared
    // without regard to case.
    EXPECT_EQ(product("Bun"), "bun|24|doz|0.4|5|Baker Bros|X1");
    EXPECT_EQ(count("bulkstock"), 6);

    // Typed over after a delivery entry, the quantity and the money text are written.
    RawDetails typed = details("Bun");
    typed.qty = " 20.5 ";
    typed.cost = "1000.25";
    stock::recordRaw(shared(), typed);
    EXPECT_EQ(product("Bun"), "Bun|20.5|KG|1000.25|5|Baker Bros|X1");

    EXPECT_TRUE(stock::deleteRaw(shared(), "  BUN "));
    EXPECT_FALSE(stock::deleteRaw(shared(), "Bun"));
    EXPECT_EQ(product("Bun"), "none");
    EXPECT_EQ(count("bulkstock"), 5);
}

// A burger of half a bun and a beef patty: after a delivery of buns its cost is worked out
// over both its ingredients.
TEST_F(StockRulesTest, ADeliveryRaisesTheStockLogsItAndCostsEveryItemMadeFromTheProduct) {
    // Each item starts with the cost given here and a profit of sale price less cost, so Burger
    // begins at 3.2/6.8 until a delivery changes it.
    item("Burger", 10, 3.2, {{"Bun", 0.5}, {"Beef patty", 1}});
    item("Double bun", 6, 1, {{"Bun", 0.5}, {"Relish", 1}, {"Bun", 1}});
    item("Free bun", 2, 0, {{"Bun", 1}});
    item("Steak", 20, 8, {{"Beef patty", 2}});
    item("Lower bun", 5, 1, {{"bun", 1}, {"Beef patty", 1}});
    shared().execute("UPDATE bulkstock SET reorder = NULL WHERE stockname = 'Bun'");

    // The texts are product, quantity received, total cost and reorder number: 24 + 10 makes 34 in
    // stock, and 25 / 10 makes a cost of 2.50 for one.
    ASSERT_TRUE(stock::recordDelivery(shared(), {"Bun", "10", "25", "8"}, kRuleNoon));
    EXPECT_EQ(product("Bun"), "Bun|34|No|2.5|8|Baker Bros|B100");
    EXPECT_EQ(logRows(), QStringList{"Bun|10||Raw Stock entered|No|2026-12-15 00:00:00|"
                                     "1899-12-30 12:05:00"});
    // 0.5 x 2.50 + 1 x 3.00; the relish is no raw product and adds nothing.
    EXPECT_EQ(costed("Burger"), "4.25/5.75");
    // Bun fills two slots and both count: 0.5 x 2.50 + 1 x 2.50 = 3.75, and the profit is 6 - 3.75
    // = 2.25.
    EXPECT_EQ(costed("Double bun"), "3.75/2.25");
    // An item stored with a cost of 0 keeps it, although its one bun now costs 2.50.
    EXPECT_EQ(costed("Free bun"), "0/2");
    // Steak holds no bun, so it is left alone; worked out afresh, 2 x 3.00 would have given 6/14.
    EXPECT_EQ(costed("Steak"), "8/12");
    EXPECT_EQ(costed("Lower bun"), "1/4");  // its slot spells the product otherwise

    // A delivery left at the stock on hand is counted again; a money text is no total.
    EXPECT_FALSE(stock::recordDelivery(shared(), {"Bun", "34.00", "$2.50", "8"}, kRuleNoon));
    EXPECT_EQ(product("Bun"), "Bun|34|No|2.5|8|Baker Bros|B100");
    // A total of 0 is accepted: 34 + 34 gives 68 in stock, and 0 / 34 a cost of 0. Burger then
    // costs only its patty, 3.00, with 7 left as profit.
    ASSERT_TRUE(stock::recordDelivery(shared(), {"Bun", "34.00", "0", "8"}, kRuleNoon));
    EXPECT_EQ(product("Bun"), "Bun|68|No|0|8|Baker Bros|B100");
    EXPECT_EQ(costed("Burger"), "3/7");
}

TEST_F(StockRulesTest, ADeliveryWithoutProductQuantityOrReorderNumberWritesNothing) {
    const stock::Delivery refused[] = {
        {"", "10", "25", "8"},   {"Salt", "10", "25", "8"}, {"Bun", "0", "25", "8"},
        {"Bun", "", "25", "8"},  {"Bun", "x", "25", "8"},   {"Bun", "10", "25", "eight"},
        {"Bun", "10", "25", ""},
    };
    for (const stock::Delivery& d : refused) {
        EXPECT_FALSE(stock::recordDelivery(shared(), d, kRuleNoon))
            << d.product.toStdString() << "/" << d.received.toStdString();
        EXPECT_EQ(product("Bun"), "Bun|24|No|0.4|10|Baker Bros|B100");
        EXPECT_EQ(count("rawlog"), 0);
    }
}

TEST_F(StockRulesTest, ADeliveryThatFailsAnywhereLeavesStockLogAndCostsAsTheyWere) {
    item("Burger", 10, 3.2, {{"Bun", 0.5}, {"Beef patty", 1}});
    for (const char* table : {"bulkstock", "rawlog", "stock"}) {
        // A delivery writes to all three tables. Whichever write fails, the ones already made have
        // to be undone with it, so Burger keeps 3.2/6.8 instead of 4.25/5.75.
        db::writehooks::failWriteOn(table);
        EXPECT_THROW(stock::recordDelivery(shared(), {"Bun", "10", "25", "8"}, kRuleNoon),
                     db::DbError)
            << table;
        EXPECT_EQ(product("Bun"), "Bun|24|No|0.4|10|Baker Bros|B100");
        EXPECT_EQ(count("rawlog"), 0);
        EXPECT_EQ(costed("Burger"), "3.2/6.8");
    }
}

TEST_F(StockRulesTest, ASaleOnTheDayOfADeliveryLogsItsUseApartFromTheDelivery) {
    shared().execute("UPDATE setup SET stockcontrolactive = 1");
    item("Burger", 10, 3.2, {{"Bun", 0.5}});
    ASSERT_TRUE(stock::recordDelivery(shared(), {"Bun", "10", "25", "8"}, kRuleNoon));
    // Four burgers at half a bun use 2 buns a sale, 4 over the two sales, which leaves 24 + 10 - 4
    // = 30 in stock.
    const bill::Line sold = test::burgersSold(4);
    for (int sale = 0; sale < 2; ++sale) {
        db::Database db = shared();
        db::Transaction unit(db);
        // The sales are recorded at 12:06 and 12:07. The second adds its 2 to the use logged by
        // the first and moves that row's time on, leaving the delivery's row as it was.
        recording::writestocksold(db, {sold}, "12", "1", kRuleNoon.addSecs(60 * (sale + 1)));
        unit.commit();
    }
    EXPECT_EQ(logRows(), (QStringList{"Bun|10||Raw Stock entered|No|2026-12-15 00:00:00|"
                                      "1899-12-30 12:05:00",
                                      "Bun||4|Used on Table 12|No|2026-12-15 00:00:00|"
                                      "1899-12-30 12:07:00"}));
    EXPECT_EQ(product("Bun"), "Bun|30|No|2.5|8|Baker Bros|B100");
}

TEST_F(StockRulesTest,
       ASupplierIsRecordedOnceByNameReplacedWithItsBalanceAndDeletedFirstOfItsName) {
    vendor("Baker Bros", 45.5);
    EXPECT_EQ(stock::recordVendor(shared(),
                                  {"o'brien", "Pat", "0411", "1 Quay St", "Docks", "4000", "QLD"}),
              VendorOutcome::Done);
    EXPECT_EQ(stock::recordVendor(shared(), {"O'BRIEN", "", "", "", "", "", ""}),
              VendorOutcome::Exists);
    stock::VendorList list = stock::listVendors(shared());
    ASSERT_EQ(list.rows.size(), 2);
    EXPECT_EQ(list.rows[0].mid(1).join('|'), "Baker Bros|Sam||||||45.5");
    EXPECT_EQ(list.rows[1].mid(1).join('|'), "o'brien|Pat|0411|1 Quay St|Docks|4000|QLD|0");

    const qlonglong baker = list.rows[0][0].toLongLong();
    // replaceVendor goes by id and lets a supplier take a name already in use, which recordVendor
    // refuses. The balance is not among the details passed, so 45.5 stays.
    EXPECT_EQ(stock::replaceVendor(shared(), baker, {"o'brien", "Al", "", "", "", "", ""}),
              VendorOutcome::Done);
    EXPECT_EQ(stock::listVendors(shared()).rows[0].mid(1).join('|'), "o'brien|Al||||||45.5");
    EXPECT_EQ(stock::replaceVendor(shared(), 999, {"Gone", "", "", "", "", "", ""}),
              VendorOutcome::Gone);

    // Two of one name: the first goes; the raw products naming it stay.
    EXPECT_EQ(stock::deleteVendor(shared(), "O'Brien"), VendorOutcome::Done);
    list = stock::listVendors(shared());
    ASSERT_EQ(list.rows.size(), 1);
    EXPECT_EQ(list.rows[0].mid(1, 2).join('|'), "o'brien|Pat");
    EXPECT_EQ(stock::deleteVendor(shared(), "Nobody"), VendorOutcome::NotFound);
    // Bun still names Baker Bros after that supplier was renamed and deleted, since neither step
    // touches the raw products.
    EXPECT_EQ(product("Bun"), "Bun|24|No|0.4|10|Baker Bros|B100");
}

}  // namespace
}  // namespace tillora
