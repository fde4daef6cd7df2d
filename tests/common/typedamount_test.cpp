#include <gtest/gtest.h>

#include "common/money/typedamount.h"
#include "support/fixture.h"

namespace tillora {
namespace {

using Kind = TypedAmount::Kind;

TEST(TypedAmountTest, OnlyAPlainAmountInCentsIsAnAmount) {
    struct Case {
        const char* typed;
        Kind kind;
        qint64 cents;
    } cases[] = {
        {"20", Kind::Amount, 2000},
        {" 12.50 ", Kind::Amount, 1250},
        {"0.5", Kind::Amount, 50},
        {".05", Kind::Amount, 5},
        {"7.", Kind::Amount, 700},
        {"007.10", Kind::Amount, 710},
        {"9999999999999.99", Kind::Amount, 999999999999999},
        {"", Kind::Empty, 0},
        {"   ", Kind::Empty, 0},
        {"0", Kind::Zero, 0},
        {"0.00", Kind::Zero, 0},
        {"-0", Kind::Zero, 0},
        {"-5", Kind::Negative, -500},
        {"-0.01", Kind::Negative, -1},
        {"10000000000000", Kind::TooLarge, 0},
        {"99999999999999999999", Kind::TooLarge, 0},
        {"abc", Kind::NotANumber, 0},
        {"12abc", Kind::NotANumber, 0},
        {"1,250.00", Kind::NotANumber, 0},
        {"10.005", Kind::NotANumber, 0},
        {"1e3", Kind::NotANumber, 0},
        {"+5", Kind::NotANumber, 0},
        {".", Kind::NotANumber, 0},
        {"-", Kind::NotANumber, 0},
        {"1.2.3", Kind::NotANumber, 0},
        {"5\t6", Kind::NotANumber, 0},
    };
    for (const Case& c : cases) {
        const TypedAmount a = readTypedAmount(QString::fromUtf8(c.typed));
        EXPECT_EQ(a.kind, c.kind) << c.typed;
        if (c.kind == Kind::Amount || c.kind == Kind::Zero || c.kind == Kind::Negative) {
            EXPECT_EQ(a.value, Money::fromCents(c.cents)) << c.typed;
        }
    }
    EXPECT_TRUE(readTypedAmount("0").isZeroOrMore());
    EXPECT_FALSE(readTypedAmount("0").isAmount());
    EXPECT_FALSE(readTypedAmount("-1").isZeroOrMore());
}

}  // namespace
}  // namespace tillora
