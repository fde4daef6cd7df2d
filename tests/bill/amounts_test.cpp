/*
 * Holds the amount rules of a bill to figures worked out by hand. The calls sit in a table of
 * cases, so the results are computed while the table is built; one loop then compares them as
 * Money and names the case that fails. Tax values are tested apart, because there the rounding
 * itself is the point.
 */
#include "bill/amounts.h"

#include "support/fixture.h"
#include "support/money.h"

namespace tillora::bill {
namespace {

using test::m;

// Each rule on amounts worked out by hand.
TEST(AmountsTest, EachRuleGivesTheAmountWorkedOutByHand) {
    // The two line totals differ: 3 x 6.6667 keeps 20.0001, while the keypad multiplies the price
    // as shown, 3 x 6.67 = 20.01. With 0 guests at the table the discount must be 0, not a
    // division by zero.
    struct Case {
        const char* what;
        Money result;
        double expected;
    } cases[] = {
        {"line of three at 2.50", lineTotal(m(2.5), 3), 7.5},
        {"line keeps ten-thousandths", lineTotal(m(6.6667), 3), 20.0001},
        {"keypad: 3 x 6.67 shown", keypadLineTotal(m(6.6667), 3), 20.01},
        {"keypad: 12 x 2.50", keypadLineTotal(m(2.5), 12), 30},
        {"0.5 kg of a 20.00 kg price", weighedPrice(m(20), 1, 0.5), 10},
        {"no weight set: per unit", weighedPrice(m(20), 0, 2), 40},
        {"a third of a 20.00 price per 3", weighedPrice(m(20), 3, 1), 6.6667},
        {"dearer half first", halfPizzaPrice(m(12), Money(), true), 12},
        {"dearer half second", halfPizzaPrice(m(15), m(12), true), 3},
        {"cheaper half second", halfPizzaPrice(m(12), m(15), true), 0},
        {"equal halves", halfPizzaPrice(m(14), m(14), true), 0},
        {"half each", halfPizzaPrice(m(15), m(12), false), 7.5},
        {"half of an odd cent", halfPizzaPrice(m(12.25), Money(), false), 6.125},
        {"10 % for 2 of 4 on 80.00", discount(m(80), 10, 2, 4), 4},
        {"12.5 % for 1 of 3 on 10.00 (0.4166...)", discount(m(10), 12.5, 1, 3), 0.42},
        {"no guests covered", discount(m(80), 10, 0, 4), 0},
        {"no guests at the table", discount(m(80), 10, 2, 0), 0},
        {"25.00 at 0.7", inSecondCurrency(m(25), 0.7), 17.5},
        {"10.01 at 0.333 (3.33333)", inSecondCurrency(m(10.01), 0.333), 3.33},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, m(c.expected)) << c.what;
}

// A tax value is rounded once, to the cent: 0.099 at 5 % is 0.00495, no tax.
TEST(AmountsTest, TaxValuesRoundOnceToTheCent) {
    // Rounded to ten-thousandths first, 0.00495 would become 0.0050 and then a whole cent.
    EXPECT_EQ(lineTaxes(m(0.099), {5, 0, 0, 0}, TaxMode::Parallel)[0], Money());
    EXPECT_EQ(lineTaxes(m(10.99), {10, 0, 0, 0}, TaxMode::Inclusive)[0], m(1));  // 0.999...
}

}  // namespace
}  // namespace tillora::bill
