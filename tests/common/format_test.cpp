/*
 * Checks how numbers and dates are turned into text and how a number is read back from text,
 * mostly by running tables of inputs against their expected results. format::format is called with
 * a double or with a format::Decimal, and one test holds the two ways to the same output. The
 * other tests cover val, cstr, str and date. Each test builds its own data and shares nothing, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/format/decimal.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "support/fixture.h"

namespace tillora {
namespace {

// The row 1.15 * 3 is the strictest: rounding its computed digits 3.4499999999999997 to one place
// would give 3.4, so 3.5 comes out only if the value is first brought to fewer significant digits,
// 3.45, and the half is then rounded up.
TEST(FormatTest, PatternsRoundHalvesAwayFromZeroOnTheDecimalValue) {
    struct Case {
        double value;
        const char* pattern;
        // A "#" place shows nothing for a missing digit, so 0 under "####" is empty, while a "0"
        // place is padded, so 12 under "00000" is 00012. A point in the pattern is written even
        // with no digit after it, as in "5.".
        const char* text;
    } cases[] = {
        {1.005, "###0.00", "1.01"},  // 1.00499999... as a binary value
        {2.675, "###0.00", "2.68"},
        {0.045, "###0.00", "0.05"},
        {1.15 * 3, "###0.0", "3.5"},  // 3.4499999999999997 computed
        {-1.005, "###0.00", "-1.01"},
        {-0.004, "###0.00", "0.00"},  // no sign on a zero
        {0, "###0.00", "0.00"},
        {999.995, "###0.00", "1000.00"},
        {12.5, "####0.00", "12.50"},
        {1234567.891, "$###,###,##0.00", "$1,234,567.89"},
        {-1234.5, "$###,###,##0.00", "-$1,234.50"},
        {0.5, "$###,###,##0.00", "$0.50"},
        {1e15, "#,##0", "1,000,000,000,000,000"},
        {999, "#,##0", "999"},
        {0, "####.00", ".00"},
        {0.5, "###.00", ".50"},
        {0, "####", ""},
        {0.4, "####", ""},
        {2.5, "#####", "3"},
        {-2.5, "#####", "-3"},
        {123456, "#0", "123456"},
        {12, "00000", "00012"},
        {5, "#.##", "5."},
        {1.5, "0.0#", "1.5"},
        {1.256, "0.0#", "1.26"},
        {12.5, "0.00 each", "12.50 each"},
        {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
        {11.5, "", "11.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format::format(c.value, QString::fromLatin1(c.pattern)), c.text)
            << c.value << " " << c.pattern;
}

// The amounts of the lists and reports take a quicker way than other patterns: it must write
// every value as the decimal rounding does.
TEST(FormatTest, PlainPatternsWriteWhatTheDecimalRoundingWrites) {
    const char* patterns[] = {"###0.00",
                              "###0.##",
                              "0.00",
                              "0",
                              "#",
                              "#.##",
                              "0.0#",
                              "00000.000",
                              ".",
                              "####",
                              "###0.0000000000000000000"};
    // Halves, a value just under a half, both zeros, sizes around 1e15 where fifteen digits run
    // out, and the values that are not finite.
    QList<double> values = {0.0,
                            -0.0,
                            0.005,
                            0.0049999999,
                            -0.005,
                            0.095,
                            0.995,
                            9.995,
                            99999.995,
                            1e-9,
                            -1e-9,
                            123456789012345.6,
                            999999999999999.0,
                            1e15,
                            1e20,
                            -1e22,
                            1e300,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::denorm_min()};
    // And a spread of cents, halves and long fractions, as tills store them.
    for (int i = -2000; i <= 2000; ++i) {
        // For i = 1 this adds 0.01, 0.0055, 0.3666... and 2.675, so both exact cents and ties at
        // the third decimal are met, on both sides of zero.
        values << i * 0.01 << i * 0.005 + 0.0005 << i * 1.1 / 3 << i * 2.675;
    }
    for (const char* p : patterns) {
        const QString pattern = QString::fromLatin1(p);
        // Comparing texts rather than numbers lets NaN take part, as NaN never equals itself.
        for (const double v : values)
            EXPECT_EQ(format::format(v, pattern),
                      format::format(format::Decimal::fromDouble(v), pattern))
                << v << " " << p;
    }
}

// Reading stops at the first character that cannot continue the number: "1,250.00" gives 1 because
// of the comma, "1e3" gives 1 because exponents are not read, and "- 5" gives 0 because a blank
// follows the sign.
TEST(FormatTest, ValReadsTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},      {"abc", 0}, {"", 0},        {" 3.5 x", 3.5},
        {"\t-7.25", -7.25}, {"+4", 4},  {"-.5", -0.5},  {"5.", 5},
        {".", 0},           {"-", 0},   {"1.2.3", 1.2}, {"1,250.00", 1},
        {"- 5", 0},         {"007", 7}, {"1e3", 1},     {"12.345678901234567", 12.345678901234567},
    };
    for (const auto& c : cases) EXPECT_EQ(format::val(c.text), c.value) << c.text;
    // The sign bit is looked at because -0.0 == 0 holds, so a plain comparison would miss a
    // negative zero.
    EXPECT_FALSE(std::signbit(format::val("-0")));
}

// Fifteen significant digits are kept, which turns 0.1 + 0.2 into 0.3; 1e15 would need sixteen and
// goes to the exponent form. str puts a blank where a minus would stand, cstr does not.
TEST(FormatTest, NumbersShowInTheirShortestForm) {
    struct Case {
        double value;
        const char* cstr;
        const char* str;
    } cases[] = {
        {4.5, "4.5", " 4.5"},
        {12, "12", " 12"},
        {11.5, "11.5", " 11.5"},
        {0.1 + 0.2, "0.3", " 0.3"},
        {1.1 * 1.1, "1.21", " 1.21"},
        {-4.5, "-4.5", "-4.5"},
        {3024, "3024", " 3024"},
        {0, "0", " 0"},
        {-0.0, "0", " 0"},
        {0.25, "0.25", " 0.25"},
        {1.0 / 3, "0.333333333333333", " 0.333333333333333"},
        {2.0 / 3, "0.666666666666667", " 0.666666666666667"},
        {123456789012345, "123456789012345", " 123456789012345"},
        {1e15, "1E+15", " 1E+15"},
        {-1.5e20, "-1.5E+20", "-1.5E+20"},
        {0.0001, "0.0001", " 0.0001"},
        {0.00001, "1E-05", " 1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format::cstr(c.value), c.cstr) << c.cstr;
        EXPECT_EQ(format::str(c.value), c.str) << c.cstr;
    }
}

TEST(FormatTest, DatesShowAsDayMonthYear) {
    EXPECT_EQ(format::date(QDate(2024, 3, 5)), "5 Mar 2024");
    EXPECT_EQ(format::date(QDate(1999, 12, 25)), "25 Dec 1999");
    EXPECT_EQ(format::date(QDate(2024, 9, 30)), "30 Sep 2024");
    // A null date shows as empty text, not as an error.
    EXPECT_EQ(format::date(QDate()), "");
}

}  // namespace
}  // namespace tillora
