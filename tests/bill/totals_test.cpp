/*
 * Checks how a bill's figures come from its lines, first in computeTotals() alone and then on the
 * order screen. The plain tests build a TotalsInput, mostly through bill(), set the rule under
 * test on it and compare the texts meant for the boxes. The last test stores lines in the database
 * and lets readbill() fetch, compute and show them, so it also covers the settings, the choice of
 * table and the grid. Amounts are compared as text, which makes the number of decimals and an
 * empty box part of what is checked.
 */
#include "bill/totals.h"

#include <QColor>

#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "support/fixture.h"
#include "support/settings.h"
#include "support/workstation.h"

namespace tillora::bill {
namespace {

// A bill line as both the grid and the database hold it.
struct Line {
    // The cases fill these fields by position, so their order matters. A tax left unset is a line
    // without that tax value, which differs from a stored 0.00.
    QString description;
    QString origin;
    double total;
    std::array<std::optional<double>, 4> taxes{};
};

// A stored line of its text, origin, unit price, line total and tax values.
bill::Line stored(const QString& description, const QString& origin, std::optional<double> price,
                  std::optional<double> total, std::array<std::optional<double>, 4> taxes = {}) {
    // Qualified because the plain name Line means the short test struct above, which hides the
    // real line type inside this unnamed namespace.
    bill::Line line;
    line.itemname = description;
    line.origin = origin;
    // A value not given stays as a new line has it, which is how a text-only line is made.
    if (price) line.price = Money::fromDouble(*price);
    if (total) line.total = Money::fromDouble(*total);
    for (int t = 0; t < 4; ++t)
        if (taxes[t]) line.taxes[t].value = Money::fromDouble(*taxes[t]);
    return line;
}

// Uses each line's total as its unit price too, as for a quantity of one. Tax-free amounts,
// discount and rounding keep their defaults until a test sets them.
TotalsInput bill(const QVector<Line>& lines, TaxMode mode = TaxMode::Parallel) {
    TotalsInput in;
    in.mode = mode;
    for (const Line& l : lines)
        in.lines << stored(l.description, l.origin, l.total, l.total, l.taxes);
    return in;
}

struct Expected {
    // An unset value says that the box must not be written at all, while "0.00" says that zero
    // must be written. Comparing the optionals directly keeps the two apart.
    std::optional<QString> subtotal1, subtax1, subtotal, subtax, tax4;
    QString billtotal;
};

void expectBoxes(const BillTotals& t, const Expected& e, const char* what) {
    EXPECT_EQ(t.subtotal1, e.subtotal1) << what;
    EXPECT_EQ(t.subtax1, e.subtax1) << what;
    EXPECT_EQ(t.subtotal, e.subtotal) << what;
    EXPECT_EQ(t.subtax, e.subtax) << what;
    EXPECT_EQ(t.tax4, e.tax4) << what;
    EXPECT_EQ(t.billtotal, e.billtotal) << what;
}

const std::optional<QString> kNotWritten;

TEST(TotalsTest, EachTaxModeFillsItsBoxes) {
    const std::optional<double> none;
    struct Case {
        const char* what;
        // The mode decides which taxes count and where they show. Cascading ignores the third and
        // fourth tax, so the 9.99 values must not reach the total. Inclusive adds nothing to the
        // lines and reports the first tax contained in them in the tax4 box, leaving the other
        // boxes unwritten.
        TotalsInput in;
        Expected e;
    } cases[] = {
        // 14.00 + 1.40.
        {"parallel",
         bill({{"Steak", "c", 10.00, {1.00, none, none, none}},
               {"Cola", "d", 4.00, {0.40, none, none, none}}}),
         {"14.00", "1.40", "0.00", "0.00", "0.00", "15.40"}},
        // 14.00 + 1.40 + 0.77 + 0.20 + 0.10: every tax counts.
        {"parallel, four taxes",
         bill({{"Steak", "c", 10.00, {1.00, 0.55, 0.20, 0.10}},
               {"Cola", "d", 4.00, {0.40, 0.22, none, none}}}),
         {"14.00", "1.40", "0.77", "0.20", "0.10", "16.47"}},
        // subtotal 14.00 + 1.40 = 15.40, then + 0.77.
        {"cascading",
         bill({{"Steak", "c", 10.00, {1.00, 0.55, 9.99, 9.99}},
               {"Cola", "d", 4.00, {0.40, 0.22, none, none}}},
              TaxMode::Cascading),
         {"14.00", "1.40", "15.40", "0.77", kNotWritten, "16.17"}},
        {"cascading without tax 2",
         bill({{"Steak", "c", 10.00, {1.00, none, none, none}},
               {"Cola", "d", 4.00, {0.40, 0.00, none, none}}},
              TaxMode::Cascading),
         {"14.00", "1.40", "15.40", "0.00", kNotWritten, "15.40"}},
        // 1.00 + 0.50 contained in 16.50; a line without tax values counts 0.
        {"inclusive",
         bill({{"Steak", "c", 11.00, {1.00, none, none, none}},
               {"Cola", "d", 5.50, {0.50, none, none, none}},
               {"Water", "d", 0.00, {none, none, none, none}}},
              TaxMode::Inclusive),
         {kNotWritten, kNotWritten, kNotWritten, kNotWritten, "1.50", "16.50"}},
        {"inclusive, no line taxed",
         bill({{"Steak", "c", 11.00, {none, none, none, none}}}, TaxMode::Inclusive),
         {kNotWritten, kNotWritten, kNotWritten, kNotWritten, "0.00", "11.00"}},
    };
    for (const Case& c : cases) expectBoxes(computeTotals(c.in), c.e, c.what);
}

TEST(TotalsTest, TaxFreeRulesWeighMealsDrinksAndThePlainSum) {
    const std::optional<double> none;
    const QVector<Line> mealAndSoda = {{"Pie", "c", 4.00, {0.40, none, none, none}},
                                       {"Soda", "d", 1.00, {0.10, none, none, none}}};
    struct Case {
        const char* what;
        QVector<Line> lines;
        // Amounts up to which a bill is free of tax, 0 leaving the rule off. The general and meal
        // rules include their amount, the soft-drink rule does not: with 5.00 on the bill, a meal
        // amount of 5 frees it and a soft-drink amount of 5 does not. The meal and soft-drink
        // rules also need a meal line and no beer.
        double general, meals, soft;
        bool taxFree;
        QString billtotal;
    } cases[] = {
        {"meals rule: 5.00 is at most 5.00", mealAndSoda, 0, 5, 0, true, "5.00"},
        {"soft-drink rule: 5.00 is not below 5.00", mealAndSoda, 0, 0, 5, false, "5.50"},
        {"soft-drink rule below its amount", mealAndSoda, 0, 0, 5.01, true, "5.00"},
        {"no meal line", {{"Soda", "d", 3.00, {0.30, none, none, none}}}, 0, 5, 5, false, "3.30"},
        {"a beer spoils the meal rules",
         {{"Pie", "c", 2.00, {0.20, none, none, none}},
          {"Beer", "r", 1.00, {0.10, none, none, none}}},
         0,
         50,
         50,
         false,
         "3.30"},
        {"general rule over its amount",
         {{"Feast", "c", 1250.00, {125.00, none, none, none}}},
         4,
         0,
         0,
         false,
         "1375.00"},
        {"general rule, drinks included",
         {{"Beer", "r", 3.00, {0.30, none, none, none}}},
         3,
         0,
         0,
         true,
         "3.00"},
        // 2.10 + 2.20 is 4.30 to the cent, though not as doubles.
        {"compared in cents",
         {{"Pie", "c", 2.10, {0.21, none, none, none}},
          {"Soda", "d", 2.20, {0.22, none, none, none}}},
         0,
         4.30,
         0,
         true,
         "4.30"},
    };
    for (const Case& c : cases) {
        TotalsInput in = bill(c.lines);
        in.genTaxFree = Money::fromDouble(c.general);
        in.mealTaxFree = Money::fromDouble(c.meals);
        in.softTaxFree = Money::fromDouble(c.soft);
        const BillTotals t = computeTotals(in);
        EXPECT_EQ(t.taxFree, c.taxFree) << c.what;
        EXPECT_EQ(t.billtotal, c.billtotal) << c.what;
        // On a tax-free bill even subtotal1 shows zero, and only billtotal carries the plain sum
        // of the lines.
        if (c.taxFree)
            expectBoxes(t, {"0.00", "0.00", "0.00", "0.00", "0.00", c.billtotal}, c.what);
    }
}

TEST(TotalsTest, DiscountTakesItsShareBeforeTaxAndLeavesSplitPaymentsOut) {
    const std::optional<double> none;
    struct Case {
        const char* what;
        QVector<Line> lines;
        // The percentage, the guests it covers and the guests at the table. The discount is
        // percent of the charged lines, divided by people and multiplied by perpeop; with either
        // count at 0 there is none, so nothing is divided by zero.
        double percent, perpeop, people;
        // A discount that comes to nothing leaves disc empty, not "0.00".
        QString disc, subtotal1, billtotal;
    } cases[] = {
        // 10 % of 80.00 / 4 x 2 = 4.00; the tax of 8.00 stays.
        {"two of four guests",
         {{"Set menu", "c", 80.00, {8.00, none, none, none}}},
         10,
         2,
         4,
         "4.00",
         "76.00",
         "84.00"},
        // 10 % of the 100.00 charged; the paid part (36.00) was discounted with its split bill.
        {"split payment left out",
         {{"Set menu", "c", 100.00, {none, none, none, none}},
          {"#Payment:#12:30:00", "m", -36.00, {none, none, none, none}}},
         10,
         1,
         1,
         "10.00",
         "54.00",
         "54.00"},
        {"no guests at the table",
         {{"Set menu", "c", 80.00, {none, none, none, none}}},
         10,
         2,
         0,
         "",
         "80.00",
         "80.00"},
        {"no guests covered",
         {{"Set menu", "c", 80.00, {none, none, none, none}}},
         10,
         0,
         4,
         "",
         "80.00",
         "80.00"},
        // 1 % of 0.33 is a third of a cent: nothing to take off.
        {"less than a cent",
         {{"Mint", "c", 0.33, {none, none, none, none}}},
         1,
         1,
         1,
         "",
         "0.33",
         "0.33"},
    };
    for (const Case& c : cases) {
        TotalsInput in = bill(c.lines);
        in.percent = c.percent;
        in.perpeop = c.perpeop;
        in.people = c.people;
        const BillTotals t = computeTotals(in);
        EXPECT_EQ(t.disc, c.disc) << c.what;
        EXPECT_EQ(t.subtotal1, c.subtotal1) << c.what;
        EXPECT_EQ(t.billtotal, c.billtotal) << c.what;
    }
}

TEST(TotalsTest, TotalGoesToTheSmallestCoinAndNeverShowsBelowZero) {
    // The nearest coin wins, so with 5 cents 12.47 goes down to 12.45 and 12.48 up to 12.50.
    // Halfway between two coins, 12.45 with 10 cents gives 12.40. A coin of 0 leaves the cents as
    // they are and is reported as "1".
    const struct {
        double line;
        int coin;
        QString billtotal, rounded;
    } cases[] = {{12.47, 5, "12.45", "5"},   {12.48, 5, "12.50", "5"}, {12.45, 10, "12.40", "10"},
                 {12.46, 10, "12.50", "10"}, {12.34, 0, "12.34", "1"}, {-3.00, 5, "0.00", "5"}};
    for (const auto& c : cases) {
        TotalsInput in = bill({{"Dish", "c", c.line}});
        in.roundingCents = c.coin;
        const BillTotals t = computeTotals(in);
        EXPECT_EQ(t.billtotal, c.billtotal) << c.line;
        EXPECT_EQ(t.rounded, c.rounded) << c.line;
    }
    // Payments beyond the lines: the bill owes nothing, whatever the sum.
    const BillTotals t =
        computeTotals(bill({{"Dish", "c", 5.00}, {"#Payment:#10:00:00", "m", -8.00}}));
    // The computed total keeps its sign; only the text shown stops at zero.
    EXPECT_EQ(t.total.toDouble(), -3.00);
    EXPECT_EQ(t.billtotal, "0.00");
}

TEST(TotalsTest, CellsAreRewrittenInTwoDecimalsAndDrinksSummed) {
    // The pizza heading has neither price nor total, so both its cells must stay empty instead of
    // showing zero. The unit price 1.005 lies slightly below that value as a double, yet must show
    // as 1.01.
    TotalsInput in;
    in.lines = {stored(">HALF/HALF PIZZA<", "c", {}, {}), stored("Wine", "w", 7.5, 15),
                stored("#Dine In Surcharge#", "ab", 2, 2), stored("Cola", "d", 1.005, 2.01)};
    const BillTotals t = computeTotals(in);
    // Despite their names, itemCells holds the unit prices and priceCells the line totals: the
    // wine gives 7.50 and 15.00.
    EXPECT_EQ(t.itemCells, QStringList({"", "7.50", "2.00", "1.01"}));
    EXPECT_EQ(t.priceCells, QStringList({"", "15.00", "2.00", "2.01"}));
    EXPECT_EQ(t.marked, QVector<bool>({false, false, true, false}));
    // Wine and cola count as drinks, 15.00 + 2.01, while the surcharge of 2.00 enters only the
    // subtotal. Without a drink the text is ".00", with no digit in front.
    EXPECT_EQ(t.drinktotal, "17.01");
    EXPECT_EQ(t.subtotal1, "19.01");

    in.lines = {stored("Steak", "c", 9, 9)};
    EXPECT_EQ(computeTotals(in).drinktotal, ".00");
}

TEST(TotalsTest, BillWithoutLinesShowsZeroFigures) {
    const BillTotals t = computeTotals(TotalsInput{});
    expectBoxes(t, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, "empty");
    EXPECT_EQ(t.drinktotal, ".00");
    EXPECT_EQ(t.disc, "");
}

// The order screen's totals, from the lines stored for the table on screen.
class TotalBillTest : public test::WorkstationTest {
  protected:
    static orderentry::enterceipt& screen() { return forms::loaded<orderentry::enterceipt>(); }
    void addLine(const QString& id, double recordid, const QString& name, const QString& origin,
                 double total, const QVariant& tax1, const QVariant& tax2) {
        shared().execute(
            "INSERT INTO tablecontent (TableId, recordid, itemname, origin, itemqty, "
            "itemsaleprice, linetotal, itemtaxvalue, itemtaxvalue2) VALUES (?, ?, ?, ?, 1, ?, ?, "
            "?, ?)",
            {id, recordid, name, origin, total, total, tax1, tax2});
    }
};

TEST_F(TotalBillTest, ReadBillFillsTheBoxesOfTheTableOnScreen) {
    shared().execute("UPDATE setup SET rounding = 5");
    shared().execute("INSERT INTO tables (TableId, Guests, Billpaid) VALUES ('T3', 2, 0)");
    addLine("T3", 1, "Steak", "c", 10.00, 1.00, 0.55);
    addLine("T3", 2, "Cola", "d", 4.00, 0.40, QVariant());
    addLine("T3", 3, "#Dine In Surcharge#", "ab", 1.04, QVariant(), QVariant());
    // Has large amounts on purpose: if lines were not limited to the table asked for, each figure
    // below would be off.
    addLine("T4", 1, "Other table", "c", 50.00, 5.00, 5.00);
    orderentry::enterceipt& s = screen();
    // Prices without tax and taxes on top of each other select the cascading mode. This has to be
    // set before readbill(), which computes with it.
    test::business([](auto& b) {
        b.incltax = false;
        b.taxcasc = true;
    });

    s.readbill("T3");
    // Subtotal 15.04, + 1.40 = 16.44, + 0.55 = 16.99, to the 5 cents: 17.00.
    EXPECT_EQ(s.subtotal1->text(), "15.04");
    EXPECT_EQ(s.subtax1->text(), "1.40");
    EXPECT_EQ(s.subtotal->text(), "16.44");
    EXPECT_EQ(s.subtax->text(), "0.55");
    EXPECT_EQ(s.drinktotal->text(), "4.00");
    EXPECT_EQ(s.rounded->text(), "5");
    EXPECT_EQ(s.billtotal->text(), "17.00");
    EXPECT_EQ(s.disc->text(), "");
    EXPECT_EQ(s.rowcount, 69);
    const forms::Grid& grid = *s.bill[0];
    // The surcharge was added last and is expected in the first row. textMatrix() finds it at row
    // 1 and item() at row 0, so the two count rows from different starts. Its yellow background is
    // the mark from the totals; the next row must not have it.
    EXPECT_EQ(grid.textMatrix(1, 0), "#Dine In Surcharge#");
    EXPECT_EQ(grid.item(0, 0)->background().color(), QColor(Qt::yellow));
    EXPECT_NE(grid.item(1, 0)->background().color(), QColor(Qt::yellow));

    // The last lines gone: nothing of the old figures stays.
    shared().execute("DELETE FROM tablecontent WHERE TableId = 'T3'");
    s.readbill("T3");
    // tax4 is among them although cascading leaves that box unwritten while the bill has lines: an
    // empty bill sets all five to zero.
    for (QLineEdit* box :
         {s.subtotal1.data(), s.subtax1.data(), s.subtotal.data(), s.subtax.data(), s.tax4.data()})
        EXPECT_EQ(box->text(), "0.00") << box->objectName().toStdString();
    EXPECT_EQ(s.drinktotal->text(), ".00");
    EXPECT_EQ(s.billtotal->text(), "0.00");
}

}  // namespace
}  // namespace tillora::bill
