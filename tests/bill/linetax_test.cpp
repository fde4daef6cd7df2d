#include "bill/amounts.h"

#include "support/fixture.h"

namespace tillora::bill {
namespace {

using Taxes = std::array<std::optional<double>, 4>;

// The four values as the tax fields store them.
Taxes stored(const std::array<std::optional<Money>, 4>& values) {
    Taxes out;
    for (int t = 0; t < 4; ++t)
        if (values[t]) out[t] = values[t]->toDouble();
    return out;
}

TEST(LineTaxTest, EachModeTaxesTheLineAsItsPricesCarryTax) {
    const std::optional<double> none;
    struct Case {
        const char* what;
        double linetotal;
        std::array<double, 4> rates;
        TaxMode mode;
        Taxes expected;
    } cases[] = {
        {"parallel: each on the line total",
         10.00,
         {10, 5, 0, 0},
         TaxMode::Parallel,
         {1.00, 0.50, none, none}},
        // 5 % of 10.00 + 1.00 and of 4.00 + 0.40.
        {"cascading: tax 2 on line plus tax 1",
         10.00,
         {10, 5, 0, 0},
         TaxMode::Cascading,
         {1.00, 0.55, none, none}},
        {"cascading, small line",
         4.00,
         {10, 5, 0, 0},
         TaxMode::Cascading,
         {0.40, 0.22, none, none}},
        {"cascading without tax 1: tax 2 on the line",
         10.00,
         {0, 5, 0, 0},
         TaxMode::Cascading,
         {none, 0.50, none, none}},
        // 11.50 x 15 / 115 and 11.00 x 10 / 110.
        {"inclusive 15 %", 11.50, {15, 0, 0, 0}, TaxMode::Inclusive, {1.50, none, none, none}},
        {"inclusive 10 %", 11.00, {10, 0, 0, 0}, TaxMode::Inclusive, {1.00, none, none, none}},
        // 10.05 x 10 / 100 = 1.005, half a cent away from zero.
        {"half a cent rounds up",
         10.05,
         {10, 0, 0, 0},
         TaxMode::Parallel,
         {1.01, none, none, none}},
        {"negative line, half away from zero",
         -10.05,
         {10, 0, 0, 0},
         TaxMode::Parallel,
         {-1.01, none, none, none}},
        {"a rate below 0 writes nothing",
         10.00,
         {-5, 0, 0, 8},
         TaxMode::Parallel,
         {none, none, none, 0.80}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stored(lineTaxes(Money::fromDouble(c.linetotal), c.rates, c.mode)), c.expected)
            << c.what;
}

TEST(LineTaxTest, ModeFollowsTheSettingsWithInclusivePricesFirst) {
    EXPECT_EQ(taxMode(false, false), TaxMode::Parallel);
    EXPECT_EQ(taxMode(false, true), TaxMode::Cascading);
    EXPECT_EQ(taxMode(true, true), TaxMode::Inclusive);
}

TEST(LineTaxTest, TwoDecimalsRoundHalvesAwayFromZeroOnTheDecimalValue) {
    const struct {
        double x;
        const char* text;
    } cases[] = {{1.005, "1.01"},     {0.045, "0.05"},     {2.675, "2.68"}, {-1.005, "-1.01"},
                 {0.1 + 0.2, "0.30"}, {1234.5, "1234.50"}, {0, "0.00"},     {-0.001, "0.00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(twoDecimals(Money::fromDouble(c.x)), c.text) << c.x;
        EXPECT_EQ(toCents(Money::fromDouble(c.x)).toDouble(), QString(c.text).toDouble()) << c.x;
    }
}

TEST(LineTaxTest, CoinRoundingTakesExactlyHalfACoinDown) {
    const struct {
        double total;
        int step;
        double expected;
    } cases[] = {{12.47, 5, 12.45},  {12.48, 5, 12.50},  {12.475, 5, 12.45},
                 {12.45, 10, 12.40}, {12.46, 10, 12.50}, {12.345, 1, 12.34},
                 {12.346, 1, 12.35}, {12.345, 0, 12.34}, {12.40, 5, 12.40}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Money::fromDouble(c.total).roundedToCoin(c.step).toDouble(), c.expected)
            << c.total << " step " << c.step;
}

}  // namespace
}  // namespace tillora::bill
