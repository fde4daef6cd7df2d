#include "bill/origin.h"

#include "bill/totals.h"
#include "support/fixture.h"

namespace tillora::bill {
namespace {

TEST(OriginTest, LettersTellTheKindsOfLineApartExactly) {
    const struct {
        const char* letter;
        bool drink, alcohol, meal, soft;
    } cases[] = {
        {"d", true, false, false, true},    {"w", true, true, false, false},
        {"r", true, true, false, false},    {"x", true, true, false, false},
        {"c", false, false, true, false},   {"D", false, false, false, false},
        {"X", false, false, false, false},  {"C", false, false, false, false},
        {"ca", false, false, false, false}, {"ab", false, false, false, false},
        {"m", false, false, false, false},  {"s", false, false, false, false},
        {"", false, false, false, false},   {"d ", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(origin::isDrink(c.letter), c.drink) << c.letter;
        EXPECT_EQ(origin::isAlcohol(c.letter), c.alcohol) << c.letter;
        EXPECT_EQ(origin::isMeal(c.letter), c.meal) << c.letter;
        EXPECT_EQ(origin::isSoftDrink(c.letter), c.soft) << c.letter;
    }
}

// The drinks total and the tax-free rules read the letters as the bill lines do.
TEST(OriginTest, TotalsCountOnlyTheSmallDrinkLetters) {
    TotalsInput in;
    for (const auto& [text, letter, amount] :
         {std::tuple{"Cola", "d", 2.00}, {"Odd", "D", 3.00}, {"Stew", "C", 1.00}}) {
        Line line;
        line.itemname = text;
        line.origin = letter;
        line.price = line.total = Money::fromDouble(amount);
        in.lines << line;
    }
    in.mealTaxFree = Money::fromCents(5000);
    const BillTotals t = computeTotals(in);
    EXPECT_EQ(t.drinktotal, "2.00");
    // "C" is no meal line, so the meals rule cannot hold.
    EXPECT_FALSE(t.taxFree);
}

}  // namespace
}  // namespace tillora::bill
