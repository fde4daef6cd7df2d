/*
 * Checks an amount type that counts ten-thousandths in a 64-bit integer, so that 1.00 is 10000
 * units. Doubles enter through m, products and ratios round to the nearest unit with halves away
 * from zero, and results are mostly compared as units to show exactly where rounding happened.
 * Rounding to a coin differs, as an exact half goes down there. Results too large for the range
 * stop at its end instead of wrapping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "common/money/money.h"
#include "support/fixture.h"
#include "support/money.h"

namespace tillora {

// Amounts in failure messages as their exact text.
void PrintTo(const Money& amount, std::ostream* os) {
    *os << amount.toString().toStdString();
}

namespace {

using test::m;

TEST(MoneyTest, DoublesBecomeTenThousandthsOnTheirDecimalValue) {
    struct Case {
        double value;
        qint64 units;
    } cases[] = {
        {12.3456, 123456},
        {1.00005, 10001},  // half away from zero, though the double is below it
        {-1.00005, -10001},
        {1.00004999, 10000},
        {0.1 + 0.2, 3000},
        {2.675, 26750},
        {0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e30, std::numeric_limits<qint64>::max()},
        {-1e30, std::numeric_limits<qint64>::min()},
    };
    // The value is rounded as its decimal text reads: 1.00005 is 10000.5 units and becomes 10001,
    // and 0.1 + 0.2 loses its binary tail. NaN becomes 0.
    for (const auto& c : cases) EXPECT_EQ(m(c.value).units(), c.units) << c.value;
    EXPECT_EQ(m(12.3456).toDouble(), 12.3456);
    EXPECT_EQ(Money::fromCents(-1250).units(), -125000);
}

TEST(MoneyTest, SumsAreExact) {
    Money total;
    // Added as doubles, ten times 0.1 ends just short of 1; as units it is ten times 1000, exactly
    // 10000.
    for (int i = 0; i < 10; ++i) total += m(0.1);
    EXPECT_EQ(total, Money::fromCents(100));
    EXPECT_EQ(Money::fromCents(1250) - m(0.75), Money::fromCents(1175));
    EXPECT_LT(m(-0.0001), Money());
    EXPECT_GT(m(12.5), m(12.4999));
    EXPECT_EQ(-Money::fromCents(5), Money::fromCents(-5));
    const Money most = Money::fromUnits(std::numeric_limits<qint64>::max());
    EXPECT_EQ(most + Money::fromCents(1), most);  // stops at the end of the range
}

TEST(MoneyTest, ProductsAndPercentagesRoundToTenThousandths) {
    struct Case {
        Money result;
        qint64 units;
    } cases[] = {
        {Money::fromUnits(10) * 1.15, 12},  // 11.5 as written; the binary 1.15 gives 11.49...
        {Money::fromUnits(19999) * 0.5, 10000},
        {Money::fromUnits(-19999) * 0.5, -10000},
        {m(2.5) * 3, 75000},
        {3 * m(2.5), 75000},
        {m(7.5) * -2, -150000},
        {m(4.2) * 0.333, 13986},
        {m(12.345).percent(10), 12345},
        {m(0.05).percent(12.5), 63},  // 0.00625
        {m(-0.05).percent(12.5), -63},
        {m(110).includedPercent(10), 100000},
        {m(11).includedPercent(10), 10000},
        {m(10).includedPercent(12.5), 11111},
        {m(10).includedPercent(0), 0},
        {m(10).includedPercent(-100), 0},
    };
    // percent(12.5) of 0.05 is 62.5 units, rounded to 63. includedPercent takes the part already
    // inside an amount, rate / (100 + rate): 110 at 10 gives 10, or 100000 units. At -100 that
    // divisor would be zero, and the result is 0.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].result.units(), cases[i].units) << "case " << i;
}

TEST(MoneyTest, RoundingToCentsAndToACoin) {
    struct Case {
        double amount;
        int step;
        double coin;
    } cases[] = {
        {12.47, 5, 12.45},  {12.48, 5, 12.50},  {12.475, 5, 12.45},  // exactly half a coin: down
        {12.476, 5, 12.50}, {12.45, 10, 12.40}, {12.46, 10, 12.50},  {12.345, 1, 12.34},
        {12.346, 1, 12.35}, {12.345, 0, 12.34}, {-12.48, 5, -12.50}, {0, 5, 0},
        {0.02, 5, 0},       {0.03, 5, 0.05},    {99.99, 100, 100},
    };
    // The step is in cents, and 0 acts like 1. 12.475 lies halfway between 12.45 and 12.50 and
    // goes to 12.45, while 12.476 is past the half and goes up.
    for (const auto& c : cases)
        EXPECT_EQ(m(c.amount).roundedToCoin(c.step), m(c.coin)) << c.amount << " by " << c.step;

    // Halves go away from zero here, so 1.005 becomes 1.01, unlike the halves in the coin table.
    for (auto [amount, cents] :
         {std::pair{1.005, 1.01}, {1.0049, 1.00}, {-1.005, -1.01}, {2.675, 2.68}, {0.0049, 0.0}})
        EXPECT_EQ(m(amount).roundedToCents(), m(cents)) << amount;
}

TEST(MoneyTest, ScaledByARatioRoundsOnce) {
    const qint64 most = std::numeric_limits<qint64>::max();
    struct Case {
        Money result;
        qint64 units;
    } cases[] = {
        {m(20).scaled(1, 3), 66667},
        {m(20).scaled(2, 3), 133333},
        {m(-20).scaled(1, 3), -66667},
        {m(20).scaled(-1, 3), -66667},
        {m(20).scaled(0.5, 1), 100000},
        {m(12.25).scaled(1, 2), 61250},
        {m(0.0001).scaled(1, 2), 1},  // half a unit, away from zero
        {m(10).scaled(3, 0), 0},      // no denominator, nothing
        {m(10).scaled(0, 7), 0},
        {m(10).scaled(1e300, 1e-300), most},
        {m(10).scaled(1e-300, 1e300), 0},
        {m(1e14).scaled(1e6, 1), most},  // beyond the range stops at its end
        // To the cent in one step: 0.00495 is below half a cent.
        {m(0.099).scaledToCents(5, 100), 0},
        {m(0.099).scaled(5, 100).roundedToCents(), 100},
        {m(11.5).scaledToCents(15, 115), 15000},
        {m(-10.05).scaledToCents(10, 100), -10100},
        {m(80).scaledToCents(20, 400), 40000},
    };
    // scaled(5, 100) of 0.099 is 49.5 units, which becomes 50, and rounding that to cents lifts it
    // to 0.01. scaledToCents rounds 0.00495 only once and gives 0, so the two ways are not
    // interchangeable.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].result.units(), cases[i].units) << "case " << i;
}

TEST(MoneyTest, FormatsTheExactValue) {
    EXPECT_EQ(m(1234.5).format("$###,###,##0.00"), "$1,234.50");
    // 50 units are half a cent and are written as 0.01, 49 as 0.00; toString instead keeps all
    // four places and drops trailing zeros.
    EXPECT_EQ(Money::fromUnits(50).format("###0.00"), "0.01");
    EXPECT_EQ(Money::fromUnits(49).format("###0.00"), "0.00");
    EXPECT_EQ(Money::fromUnits(-10050).format("###0.00"), "-1.01");
    EXPECT_EQ(Money::fromUnits(-1).toString(), "-0.0001");
    EXPECT_EQ(Money::fromCents(1250).toString(), "12.5");
    EXPECT_EQ(Money().toString(), "0");
}

}  // namespace
}  // namespace tillora
