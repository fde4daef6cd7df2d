// The bill model alone: no screen is loaded in these tests.
#include "bill/openbill.h"

#include <functional>

#include "common/db/recordset.h"
#include "support/fixture.h"
#include "support/money.h"
#include "support/workstation.h"

namespace tillora::bill {
namespace {

using test::m;

// Rows are written and read back with plain SQL, past the model, so a test can compare what
// OpenBill holds in memory with what it stored. addLine prepares the rows, read loads a bill from
// them, and stored shows one row as text.
class BillModelTest : public test::WorkstationTest {
  protected:
    // One line of table `id`: its number, text, origin, quantity, unit price and line total,
    // its tax values (rates of 10, 5, 2 and 1 where a value is given), and its printer.
    void addLine(const QString& id, const QVariant& recordid, const QString& name,
                 const QString& origin, const QVariant& qty, const QVariant& price,
                 const QVariant& total, std::array<QVariant, 4> taxes = {},
                 const QString& printer = "kitchen") {
        // A rate is written only beside a tax value; without a value both columns stay null. That
        // lets a test tell "no tax" from "a tax of 0".
        const QVariant rate[4] = {10, 5, 2, 1};
        // One unit is marked as sent whatever the quantity, so a line of 2 starts with one unit
        // unsent. Tests that need another figure must update itemordered afterwards.
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, itemordered, "
            "itemsaleprice, linetotal, itemtaxname, itemtaxperc, itemtaxvalue, itemtaxperc2, "
            "itemtaxvalue2, itemtaxperc3, itemtaxvalue3, itemtaxperc4, itemtaxvalue4, "
            "printername, printer2, modified) VALUES (?, ?, ?, ?, ?, 1, ?, ?, 'GST', ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, 'bar', 0)",
            {id, recordid, name, origin, qty, price, total,
             taxes[0].isNull() ? QVariant() : rate[0], taxes[0],
             taxes[1].isNull() ? QVariant() : rate[1], taxes[1],
             taxes[2].isNull() ? QVariant() : rate[2], taxes[2],
             taxes[3].isNull() ? QVariant() : rate[3], taxes[3], printer});
    }
    OpenBill read(const QString& id) { return OpenBill::read(shared(), id); }
    // number text qty total tax1..tax4 of a stored line
    QString stored(const QString& id, double recordid) {
        // A line without a number cannot be looked up here, since a comparison with null matches
        // no row in SQL.
        const db::Recordset rs = db::Recordset::where(
            shared(), "tablecontent", "TableId = ? AND recordid = ?", {id, recordid});
        if (rs.isEmpty()) return "gone";
        // An empty column inside the row leaves two spaces in a row: "Burger 1  12.5 1.25" is
        // quantity 1, nothing sent, total 12.5, tax 1.25. Empty columns at the end are trimmed
        // away.
        return QStringList{rs.text("itemname"),      rs.text("itemqty"),
                           rs.text("itemordered"),   rs.text("linetotal"),
                           rs.text("itemtaxvalue"),  rs.text("itemtaxvalue2"),
                           rs.text("itemtaxvalue3"), rs.text("itemtaxvalue4")}
            .join(" ")
            .trimmed();
    }
};

// The rows are inserted in neither the expected order nor the order of their numbers. Cola is
// number 1 yet follows Steak, number 2: the expected order goes by origin (ab, c, d, m) and within
// an origin by number, so that "[Rare]", 2.1, stays under its steak.
TEST_F(BillModelTest, ReadsTheHeaderAndTheLinesInTheBillsOrder) {
    shared().execute(
        "INSERT INTO tables (TableId, Guests, ServerName, billno, Billpaid, \"Discount%\", "
        "perpeop, rowdiv) VALUES ('T1', 4, 'Sam', '42', 1, 10, 2, 3)");
    addLine("T1", 2, "Steak", "c", 2, 12.5, 25, {2.5, QVariant(), QVariant(), QVariant()});
    addLine("T1", 1, "Cola", "d", 1, 3, 3, {}, "");
    addLine("T1", 4, "#Misc#", "m", 1, 2, 2, {}, "till");
    addLine("T1", 2.1, "[Rare]", "c", 2, 0, 0);
    addLine("T1", QVariant(), "#Dine In Surcharge#", "ab", 1, 1.5, 1.5);
    addLine("T2", 1, "Other table", "c", 1, 9, 9);

    // The id is given in lower case with a trailing space and must still find the bill of T1.
    const OpenBill b = read("t1 ");
    EXPECT_EQ(b.tableId(), "T1");
    EXPECT_EQ(b.header().guests, 4);
    EXPECT_EQ(b.header().server, "Sam");
    EXPECT_EQ(b.header().billno, "42");
    EXPECT_TRUE(b.header().paid);
    EXPECT_EQ(b.header().discount, 10);
    EXPECT_EQ(b.header().perpeop, 2);
    EXPECT_EQ(b.header().rowdiv, 3);
    QStringList order;
    for (const Line& l : b.lines()) order << l.itemname;
    EXPECT_EQ(order, QStringList({"#Dine In Surcharge#", "Steak", "[Rare]", "Cola", "#Misc#"}));

    const Line& steak = *b.line(1);
    EXPECT_EQ(steak.recordid, 2);
    EXPECT_EQ(steak.quantity(), 2);
    EXPECT_EQ(steak.unitsSent(), 1);
    // 2 ordered less 1 sent.
    EXPECT_EQ(steak.unsent(), 1);
    EXPECT_FALSE(steak.sentInFull());
    EXPECT_EQ(steak.price, m(12.5));
    EXPECT_EQ(steak.total, m(25));
    EXPECT_EQ(steak.taxes[0].name, "GST");
    EXPECT_EQ(steak.taxes[0].rate, 10);
    EXPECT_EQ(steak.taxes[0].value, m(2.5));
    // A tax column that is null is read as no value, not as a value of zero.
    EXPECT_FALSE(steak.taxes[1].value);
    EXPECT_EQ(steak.printer, "kitchen");
    EXPECT_EQ(steak.printer2, "bar");
    EXPECT_FALSE(b.line(0)->recordid);  // the surcharge has no line number
    // Five lines have the indexes 0 to 4; an index past the end gives a null pointer, so callers
    // have to check before they use the line.
    EXPECT_EQ(b.line(5), nullptr);

    // 1.50 + 25.00 + 0.00 + 3.00 + 2.00 = 31.50. The 9.00 of table T2 must not get in.
    EXPECT_EQ(b.plainSum(), m(31.5));
    EXPECT_EQ(b.taxSums(), (std::array<Money, 4>{m(2.5), Money(), Money(), Money()}));
    EXPECT_EQ(b.lastMiscPrinter(), "till");
    // T2 has a line but no row in tables, so there is no header to return.
    EXPECT_FALSE(OpenBill::readHeader(shared(), "T2"));
}

// Lines, quantities, taxes and discounts of bills whose totals were worked out by hand.
TEST_F(BillModelTest, TotalsOfBillsWorkedOutByHand) {
    const QVariant none;
    // Within this test the name hides the model's own Line; here it is just the input for one
    // stored row.
    struct Line {
        const char* name;
        const char* origin;
        double qty, price;
        std::array<QVariant, 4> taxes;
    };
    // The expected texts follow the order of the list compared at the end of the test. An empty
    // text there means that the total is not shown.
    struct Case {
        const char* what;
        QVector<Line> lines;
        TaxMode mode;
        double percent, perpeop, guests;
        int coin;
        // subtotal1 subtax1 subtotal subtax tax4 drinktotal disc billtotal
        QStringList expected;
    };
    // The split payment shows what the discount is taken on: 100.00 less 10.00 less 36.00 leaves
    // 54.00. With the payment line counted in, 10 % of 64.00 would take off 6.40 and leave 57.60.
    // The drink total gathers the beer and the wine (origins r and w), and a bill of food alone
    // gives ".00".
    const Case cases[] = {
        // 2 x 12.50 + 3 x 4.00 = 37.00; taxes 3.70 and 1.85 (parallel), no tax 3 and 4.
        {"parallel, two taxes",
         {{"Steak", "c", 2, 12.5, {2.5, 1.25, none, none}},
          {"Beer", "r", 3, 4, {1.2, 0.6, none, none}}},
         TaxMode::Parallel,
         0,
         0,
         2,
         1,
         {"37.00", "3.70", "1.85", "0.00", "0.00", "12.00", "", "42.55"}},
        // 37.00 + 3.70 = 40.70, tax 2 on it: 1.375 + 0.66 = 2.04 (the lines carry 1.38, 0.66).
        {"cascading",
         {{"Steak", "c", 2, 12.5, {2.5, 1.38, none, none}},
          {"Beer", "r", 3, 4, {1.2, 0.66, none, none}}},
         TaxMode::Cascading,
         0,
         0,
         2,
         1,
         {"37.00", "3.70", "40.70", "2.04", "", "12.00", "", "42.74"}},
        // 2 x 11.00 + 5.50 with the tax inside: 22 x 10 / 110 = 2.00 and 0.50.
        {"prices include tax",
         {{"Steak", "c", 2, 11, {2, none, none, none}},
          {"Wine", "w", 1, 5.5, {0.5, none, none, none}}},
         TaxMode::Inclusive,
         0,
         0,
         2,
         1,
         {"", "", "", "", "2.50", "5.50", "", "27.50"}},
        // 10 % for 3 of 4 guests on 80.00: 6.00 off; the tax of the lines stays 8.00.
        {"discount for three of four guests",
         {{"Set menu", "c", 4, 20, {8, none, none, none}}},
         TaxMode::Parallel,
         10,
         3,
         4,
         1,
         {"74.00", "8.00", "0.00", "0.00", "0.00", ".00", "6.00", "82.00"}},
        // 12.47 + 1.25 = 13.72, to the 5-cent coin: 13.70.
        {"five-cent coin",
         {{"Pasta", "c", 1, 12.47, {1.25, none, none, none}}},
         TaxMode::Parallel,
         0,
         0,
         1,
         5,
         {"12.47", "1.25", "0.00", "0.00", "0.00", ".00", "", "13.70"}},
        // The payment of a split bill is not discounted again: 10 % of 100.00.
        {"split payment",
         {{"Set menu", "c", 1, 100, {none, none, none, none}},
          {"#Payment:#12:00:00", "m", 1, -36, {none, none, none, none}}},
         TaxMode::Parallel,
         10,
         1,
         1,
         1,
         {"54.00", "0.00", "0.00", "0.00", "0.00", ".00", "10.00", "54.00"}},
    };
    // Each case gets a table of its own, T1, T2 and so on, so the lines of earlier cases can stay
    // in the database without entering the sums.
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QString("T%1").arg(++n);
        double recordid = 0;
        for (const Line& l : c.lines)
            addLine(id, ++recordid, l.name, l.origin, l.qty, l.price, l.qty * l.price, l.taxes);
        OpenBill b = read(id);
        // The discount and the guests are set on the model in memory and not saved: totals works
        // from the header the model holds, not from a stored row.
        Header h = b.header();
        h.discount = c.percent;
        h.perpeop = c.perpeop;
        h.guests = c.guests;
        b.setHeader(h);
        TotalsSettings settings;
        settings.mode = c.mode;
        // The coin is in cents: 1 leaves the total as it is, 5 brings 13.72 to 13.70.
        settings.roundingCents = c.coin;
        const BillTotals t = b.totals(settings);
        // The optional totals are turned into empty texts, so one list comparison covers all eight
        // fields.
        EXPECT_EQ((QStringList{t.subtotal1.value_or(""), t.subtax1.value_or(""),
                               t.subtotal.value_or(""), t.subtax.value_or(""), t.tax4.value_or(""),
                               t.drinktotal, t.disc, t.billtotal}),
                  c.expected)
            << c.what;
    }
}

// Two lines carry the same text, so the number has to decide which of them is changed.
TEST_F(BillModelTest, KeyedQuantityStoresTheLineAtTheUnitPriceShown) {
    addLine("T1", 1, "Cola", "d", 2, 2.5, 5, {0.45, 0.45, QVariant(), QVariant()});
    addLine("T1", 3, "Cola", "d", 2, 2.5, 5, {0.45, 0.45, QVariant(), QVariant()});
    OpenBill b = read("T1");
    db::Database db = shared();
    // 12 x 2.50 = 30.00 with both taxes in it: 30 x 10 / 110 = 2.73, 30 x 5 / 105 = 1.43.
    const std::optional<Line> line = b.setKeyedQuantity(db, 3, "Cola", 12, TaxMode::Inclusive);
    ASSERT_TRUE(line);
    // The units sent stay at 1; quantity, total and both tax values are worked out again from the
    // unit price of 2.50.
    EXPECT_EQ(stored("T1", 3), "Cola 12 1 30 2.73 1.43");
    EXPECT_EQ(stored("T1", 1), "Cola 2 1 5 0.45 0.45");
    // The line in memory must follow the stored one. Index 1 is the second line of the bill, the
    // one numbered 3.
    EXPECT_EQ(b.line(1)->total, m(30));
    EXPECT_EQ(b.line(1)->taxes[1].value, m(1.43));
    EXPECT_FALSE(b.setKeyedQuantity(db, 3, "Tea", 5, TaxMode::Inclusive));
    EXPECT_FALSE(b.setKeyedQuantity(db, 2, "Cola", 5, TaxMode::Inclusive));
}

TEST_F(BillModelTest, AKeyedQuantityNeverDeletesALine) {
    // The pizza header shows no quantity; "OK" without keying stores 0 and keeps the line.
    addLine("T1", 1, ">HALF/HALF PIZZA<", "c", QVariant(), 0, QVariant());
    OpenBill b = read("T1");
    db::Database db = shared();
    // Taking units off deletes a line that reaches 0, but a keyed 0 has to keep it. The null
    // quantity and the null total both become 0, and the unit sent stays.
    ASSERT_TRUE(b.setKeyedQuantity(db, 1, ">HALF/HALF PIZZA<", 0, TaxMode::Parallel));
    EXPECT_EQ(stored("T1", 1), ">HALF/HALF PIZZA< 0 1 0");
}

// The line a new item, a special line or a drink gives, worked out by hand: the number, the
// quantity, the units sent, the line total and the four tax values.
TEST_F(BillModelTest, AddingLinesRaisesTheLineAfterTheLastDividerOrStartsANewOne) {
    // The header row has to be there for the last check, which reads back what adding lines wrote
    // into it.
    shared().execute("INSERT INTO tables (TableId) VALUES ('T1')");
    OpenBill b("T1");
    db::Database db = shared();
    // Works on the one bill captured by reference, so each call finds the lines of the calls
    // before it. A tax gets a name only where its rate is above 0.
    const auto add = [&](const QString& text, const QString& origin, double price,
                         std::array<double, 4> rates = {}, bool own = false,
                         TaxMode mode = TaxMode::Parallel) {
        NewLine n;
        n.text = text;
        n.origin = origin;
        n.price = m(price);
        n.rates = rates;
        for (int t = 0; t < 4; ++t) n.taxnames[t] = rates[t] > 0 ? QString("T%1").arg(t + 1) : "";
        n.printer = "kitchen";
        n.ownLine = own;
        return b.addLine(db, n, mode);
    };
    // `add` is a function so that the line is added when the loop reaches the case, not while the
    // table is built. recordid is the number the added line reports; shownAs can point at another
    // line that the same bill holds.
    struct Case {
        const char* what;
        std::function<AddedLine()> add;
        double recordid;
        bool raised;
        double shownAs;  // the line to look at
        const char* line;
    };
    // The numbers depend on the order of the cases. Wine is the first drink and gets 5, because
    // the beverages header took 4 just before it; Cola, the second drink, gets 6 and brings no
    // second header. A case put in or moved shifts the numbers after it.
    const Case cases[] = {
        {"first item",
         [&] {
             return add("Burger", "c", 12.5, {10, 0, 0, 0});
         },
         1, false, 1, "Burger 1  12.5 1.25"},
        {"again: one more unit",
         [&] {
             return add("Burger", "c", 12.5, {10, 0, 0, 0});
         },
         1, true, 1, "Burger 2  25 2.5"},
        {"two taxes",
         [&] {
             return add("Steak", "c", 10, {10, 5, 0, 2});
         },
         2, false, 2, "Steak 1  10 1 0.5  0.2"},
        // 5 % of 10.00 + 1.00.
        {"cascading",
         [&] {
             return add("Fish", "c", 10, {10, 5, 0, 0}, false, TaxMode::Cascading);
         },
         3, false, 3, "Fish 1  10 1 0.55"},
        // 11.50 x 15 / 115.
        {"tax in the price",
         [&] {
             return add("Wine", "w", 11.5, {15, 0, 0, 0}, false, TaxMode::Inclusive);
         },
         5, false, 5, "Wine 1  11.5 1.5"},
        {"the beverages header came first", [&] { return add("Cola", "d", 2); }, 6, false, 4,
         "----------BEVERAGES--------"},
        {"a line of its own", [&] { return add("Burger", "c", 12.5, {}, true); }, 7, false, 7,
         "Burger 1  12.5"},
        {"a marker line counts as sent", [&] { return add("#Misc#", "m", 3); }, 8, false, 8,
         "#Misc# 1 1 3"},
        {"no quantity for the pizza header", [&] { return add(">HALF/HALF PIZZA<", "c", 0); }, 9,
         false, 9, ">HALF/HALF PIZZA<"},
    };
    for (const Case& c : cases) {
        const AddedLine added = c.add();
        EXPECT_EQ(added.recordid, c.recordid) << c.what;
        EXPECT_EQ(added.raised, c.raised) << c.what;
        EXPECT_EQ(stored("T1", c.shownAs), c.line) << c.what;
    }
    // After a divider numbered 9 the burger starts a line of its own, then grows.
    Header h = b.header();
    h.rowdiv = 9;
    b.setHeader(h);
    EXPECT_EQ(add("Burger", "c", 12.5).recordid, 10);
    EXPECT_EQ(add("Burger", "c", 12.5).recordid, 10);
    EXPECT_EQ(stored("T1", 10), "Burger 2  25");
    EXPECT_EQ(stored("T1", 1), "Burger 2  25 2.5");
    // save is not called in this test: adding lines has itself written the ordered mark, the
    // divider and the time to the header row. The time is stored as a time of day on the date
    // 1899-12-30.
    EXPECT_EQ(shared()
                  .scalar("SELECT ordered || '/' || rowdiv || '/' || \"Time\" FROM tables")
                  .toString(),
              "1/9.0/1899-12-30 09:30:00");
}

TEST_F(BillModelTest, UnitsComeOffALineAndItsModifierLines) {
    struct Case {
        const char* what;
        double selected, units;
        double qty, sent;
        QStringList after;  // lines 4, 4.1, 4.2 and 5
    };
    // Steak 5.00 a unit, taxes 10 % and 5 %; modifiers 4.1 (2 of 2.00) and 4.2 (1 of 2.00).
    const Case cases[] = {
        {"one off",
         4,
         1,
         2,
         1,
         {"Steak 1 1 5 0.5 0.25", "[Rare] 1 1 2 0.2 0.1", "gone", "Soup 3 1 12 1.2 0.6"}},
        {"two off, the units sent follow",
         4,
         2,
         4,
         3,
         {"Steak 2 2 10 1 0.5", "gone", "gone", "Soup 3 1 12 1.2 0.6"}},
        {"all of it", 4, 5, 5, 3, {"gone", "gone", "gone", "Soup 3 1 12 1.2 0.6"}},
        {"a modifier line alone",
         4.1,
         2,
         2,
         0,
         {"Steak 2 0 10 1 0.5", "gone", "[Chips] 1 1 2 0.2 0.1", "Soup 3 1 12 1.2 0.6"}},
    };
    for (const Case& c : cases) {
        // The cases share table T1, so the rows of the case before have to go first.
        shared().execute("DELETE FROM tablecontent");
        addLine("T1", 4, "Steak", "c", c.qty, 5, c.qty * 5,
                {c.qty * 0.5, c.qty * 0.25, QVariant(), QVariant()});
        // addLine stores one unit as sent, so the figure of the case is put in here.
        shared().execute("UPDATE tablecontent SET itemordered = ? WHERE recordid = 4", {c.sent});
        // The modifiers cost 2.00 a unit with 0.20 and 0.10 tax, the soup 4.00 with 0.40 and 0.20,
        // which matches the rates of 10 % and 5 %.
        for (const auto& [n, name, qty] :
             {std::tuple{4.1, "[Rare]", 2.0}, {4.2, "[Chips]", 1.0}, {5.0, "Soup", 3.0}}) {
            addLine(
                "T1", n, name, "c", qty, n == 5 ? 4 : 2, qty * (n == 5 ? 4 : 2),
                {qty * (n == 5 ? 0.4 : 0.2), qty * (n == 5 ? 0.2 : 0.1), QVariant(), QVariant()});
        }
        OpenBill b = read("T1");
        db::Database db = shared();
        b.takeUnitsOff(db, c.selected, c.units, TaxMode::Parallel);
        EXPECT_EQ(
            (QStringList{stored("T1", 4), stored("T1", 4.1), stored("T1", 4.2), stored("T1", 5)}),
            c.after)
            << c.what;
        // The model must have dropped the same lines from memory as from the database; four were
        // there at the start.
        EXPECT_EQ(b.lines().size(), 4 - c.after.count("gone")) << c.what;
    }
}

// With two lines of the same text, just the first gives up a unit, and its four tax values are
// worked out again.
TEST_F(BillModelTest, OneUnitComesOffTheFirstLineOfItsText) {
    addLine("T1", 1, "Wine", "w", 3, 4, 12, {1.2, 0.6, 0.24, 0.12});
    addLine("T1", 2, "Wine", "w", 2, 4, 8, {0.8, 0.4, 0.16, 0.08});
    addLine("T1", 3, "Tea", "d", 1, 2, 2);
    OpenBill b = read("T1");
    db::Database db = shared();
    // 2 x 4.00 = 8.00: 0.80, 0.40, 0.16 and 0.08.
    EXPECT_TRUE(b.takeOneOff(db, "Wine", TaxMode::Parallel));
    EXPECT_EQ(stored("T1", 1), "Wine 2 1 8 0.8 0.4 0.16 0.08");
    // Unchanged: this line held 2 units from the start.
    EXPECT_EQ(stored("T1", 2), "Wine 2 1 8 0.8 0.4 0.16 0.08");
    EXPECT_TRUE(b.takeOneOff(db, "Tea", TaxMode::Parallel));
    // The last unit takes the whole line with it.
    EXPECT_EQ(stored("T1", 3), "gone");
    // No line has this text, so nothing can come off and the call reports false.
    EXPECT_FALSE(b.takeOneOff(db, "Coffee", TaxMode::Parallel));
}

TEST_F(BillModelTest, SplitBillsAreThoseNumberedWithTheBillNumberAndAColon) {
    // Three near misses for bill 7: 70 only begins with a 7, "7:" has nothing after the colon, and
    // "17:1" contains "7:1" without starting with it.
    shared().execute("INSERT INTO sbtables (sbbillno) VALUES ('70:1'), ('7:'), ('17:1')");
    OpenBill b("T1");
    Header h = b.header();
    // The blanks around the number must be ignored, or "7:2" would not be found further down.
    h.billno = " 7 ";
    b.setHeader(h);
    EXPECT_FALSE(b.hasSplitBills(shared()));
    shared().execute("INSERT INTO sbtables (sbbillno) VALUES ('7:2')");
    EXPECT_TRUE(b.hasSplitBills(shared()));
}

TEST_F(BillModelTest, ADiscountCoversEveryGuestAtTheTable) {
    addLine("T1", 1, "Set menu", "c", 4, 20, 80);
    OpenBill b = read("T1");
    Header h = b.header();
    h.guests = 4;
    // An amount per person left from before, which giving a percentage has to clear.
    h.discountpp = 2.5;
    b.setHeader(h);
    // Sets the covered guests to the 4 at the table: 80.00 x 10 % x 4 / 4 = 8.00 off. No database
    // is passed, so the change is in the model alone.
    b.giveDiscount(10);
    EXPECT_EQ(b.header().discount, 10);
    EXPECT_EQ(b.header().perpeop, 4);
    EXPECT_EQ(b.header().discountpp, 0);
    EXPECT_EQ(b.totals({}).disc, "8.00");
    EXPECT_EQ(b.totals({}).billtotal, "72.00");
    b.reverseDiscount();
    EXPECT_EQ(b.totals({}).disc, "");
    EXPECT_EQ(b.totals({}).billtotal, "80.00");
    // The limits of a percentage: above 0 and up to 100, with 100 itself allowed.
    for (const auto& [percent, share] :
         {std::pair{0.0, false}, {0.01, true}, {100.0, true}, {100.01, false}, {-5.0, false}})
        EXPECT_EQ(OpenBill::isDiscountShare(percent), share) << percent;
}

TEST_F(BillModelTest, SurchargesDeliveryHeaderDividersAndVoiding) {
    shared().execute("INSERT INTO tables (TableId, rowdiv) VALUES ('Delivery7', 1)");
    OpenBill b("Delivery7");
    db::Database db = shared();
    // Gives four lines numbered -4 to -1, below the item numbers that start at 1, with the name in
    // capitals.
    b.addDeliveryHeader(db, "jane doe", true);
    EXPECT_TRUE(b.addSurcharge(db, "#Delivery Surcharge#", m(3)));
    EXPECT_FALSE(b.addSurcharge(db, "#Delivery Surcharge#", m(3)));  // once a bill
    // Reads the lines again, so that the list below shows the stored rows in the bill's order.
    b.readLines(db);
    QStringList lines;
    // A dash stands for a missing number or total: the header lines have no total and the
    // surcharge has no number.
    for (const Line& l : b.lines())
        lines << l.itemname + "/" + (l.recordid ? QString::number(*l.recordid) : "-") + "/" +
                     (l.total ? l.total->toString() : "-");
    EXPECT_EQ(lines, QStringList({QString(19, '~') + "/-4/-", "####JANE DOE####/-3/-",
                                  "!!! Happy Birthday !!!/-2/-", "Welcome/-1/-",
                                  "#Delivery Surcharge#/-/3"}));
    EXPECT_EQ(b.markLastDivider(db), 1);  // no divider yet
    // A divider is a line of 31 dashes. Both are written past the model, which is not read again,
    // so markLastDivider has to find them in the database. It takes the higher number, 5, and
    // stores it in the header row.
    addLine("Delivery7", 2, QString(31, '-'), "c", 1, 0, 0);
    addLine("Delivery7", 5, QString(31, '-'), "c", 1, 0, 0);
    EXPECT_EQ(b.markLastDivider(db), 5);
    EXPECT_EQ(shared().scalar("SELECT rowdiv FROM tables").toDouble(), 5);
    // The lines, the header row and the list in memory must go together.
    b.discard(db);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tablecontent").toInt(), 0);
    EXPECT_EQ(shared().scalar("SELECT count(*) FROM tables").toInt(), 0);
    EXPECT_TRUE(b.lines().isEmpty());
}

TEST_F(BillModelTest, SavingWritesOneHeaderRowWhateverTheCaseOfItsId) {
    OpenBill b("T5");
    Header h = b.header();
    h.guests = 3;
    h.server = "Kim";
    h.paid = true;
    b.setHeader(h);
    db::Database db = shared();
    b.save(db);
    // The same table in the other letter case: the second save must change the row of the first. A
    // second row would show up in the joined text as another entry after a comma.
    h.tableId = "t5";
    h.guests = 5;
    b.setHeader(h);
    b.save(db);
    EXPECT_EQ(shared()
                  .scalar("SELECT group_concat(TableId || '/' || Guests || '/' || Billpaid) "
                          "FROM tables")
                  .toString(),
              "t5/5/1");
}

}  // namespace
}  // namespace tillora::bill
