/*
 * Runs a table of typed strings through readTypedAmount, checking the kind each is sorted into
 * and, for the kinds that carry a figure, its value in cents, then how zero and a negative answer
 * the two yes-or-no questions.
 */
#include <gtest/gtest.h>

#include "common/money/typedamount.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using AmountKind = TypedAmount::Kind;

TEST(TypedAmountTest, OnlyAPlainAmountInCentsIsAnAmount) {
    // The limit sits between 9999999999999.99, still an Amount, and 10000000000000, one cent more.
    // The twenty-digit row exceeds what a qint64 holds even before conversion to cents, and must
    // still come back as TooLarge.
    struct Case {
        const char* typed;
        AmountKind kind;
        qint64 cents;
    } cases[] = {
        {"20", AmountKind::Amount, 2000},
        {" 12.50 ", AmountKind::Amount, 1250},
        {"0.5", AmountKind::Amount, 50},
        {".05", AmountKind::Amount, 5},
        {"7.", AmountKind::Amount, 700},
        {"007.10", AmountKind::Amount, 710},
        {"9999999999999.99", AmountKind::Amount, 999999999999999},
        {"", AmountKind::Empty, 0},
        {"   ", AmountKind::Empty, 0},
        {"0", AmountKind::Zero, 0},
        {"0.00", AmountKind::Zero, 0},
        {"-0", AmountKind::Zero, 0},
        {"-5", AmountKind::Negative, -500},
        {"-0.01", AmountKind::Negative, -1},
        {"10000000000000", AmountKind::TooLarge, 0},
        {"99999999999999999999", AmountKind::TooLarge, 0},
        {"abc", AmountKind::NotANumber, 0},
        {"12abc", AmountKind::NotANumber, 0},
        {"1,250.00", AmountKind::NotANumber, 0},
        {"10.005", AmountKind::NotANumber, 0},
        {"1e3", AmountKind::NotANumber, 0},
        {"+5", AmountKind::NotANumber, 0},
        {".", AmountKind::NotANumber, 0},
        {"-", AmountKind::NotANumber, 0},
        {"1.2.3", AmountKind::NotANumber, 0},
        {"5\t6", AmountKind::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const TypedAmount a = readTypedAmount(QString::fromUtf8(c.typed));
        EXPECT_EQ(a.kind, c.kind) << c.typed;
        // Empty, TooLarge and NotANumber rows are checked by kind alone, so the 0 in their cents
        // column is filler and promises nothing about the value.
        if (c.kind == AmountKind::Amount || c.kind == AmountKind::Zero ||
            c.kind == AmountKind::Negative) {
            EXPECT_EQ(a.value, Money::fromCents(c.cents)) << c.typed;
        }
    }
    // Zero passes isZeroOrMore but not isAmount, so the two are not interchangeable.
    EXPECT_TRUE(readTypedAmount("0").isZeroOrMore());
    EXPECT_FALSE(readTypedAmount("0").isAmount());
    EXPECT_FALSE(readTypedAmount("-1").isZeroOrMore());
}

}  // namespace
}  // namespace tillora
