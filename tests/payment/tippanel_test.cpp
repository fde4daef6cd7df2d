/*
 * Checks the tip panel's rules: the tip text, the amount a tip is added to, and the panel's
 * memory. That memory has two separate parts: the transactions already sent for a tip adjustment,
 * and the tip kept until its payment is recorded. Both exist so that repeating Process neither
 * adjusts a sale twice nor stores a tip twice.
 */
#include <gtest/gtest.h>

#include "payment/rules/tippanel.h"

namespace tillora {
namespace {

using payment::TipAdjustment;
using payment::TipPanel;

Money cents(qint64 cents) {
    return Money::fromCents(cents);
}

// No value means the text can stay as it is, either empty or already in two decimals.
TEST(TipPanelRules, TheTipBoxAndTheNewTotalsBase) {
    EXPECT_EQ(payment::reformattedtip(""), std::nullopt);
    EXPECT_EQ(payment::reformattedtip("5"), "5.00");
    EXPECT_EQ(payment::reformattedtip("5.00"), std::nullopt);
    EXPECT_EQ(payment::reformattedtip("2.5"), "2.50");

    // With the flag set the first amount wins unless it is zero, then the second is used; without
    // it only the third counts.
    EXPECT_EQ(payment::tipbase(true, cents(3000), cents(2000), cents(1000)), cents(3000));
    EXPECT_EQ(payment::tipbase(true, Money(), cents(2000), cents(1000)), cents(2000));
    EXPECT_EQ(payment::tipbase(false, cents(3000), cents(2000), cents(1000)), cents(1000));
}

TEST(TipPanelRules, ATransactionIsGivenItsTipOnce) {
    struct Case {
        const char* what;
        const char* transaction;
        qint64 tip;
        const char* total;
        TipAdjustment::Kind kind;
    } cases[] = {
        {"no transaction", "  ", 500, "25.00", TipAdjustment::Kind::NoTransaction},
        {"no tip", "T-1", 0, "25.00", TipAdjustment::Kind::NoTip},
        {"no total", "T-1", 500, "0", TipAdjustment::Kind::NoTotal},
        {"a total not typed whole", "T-1", 500, "25abc", TipAdjustment::Kind::NoTotal},
        {"due", " T-1 ", 500, "25.00", TipAdjustment::Kind::Due},
    };
    // Being const, it cannot remember a case, so none affects the next.
    const TipPanel fresh;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fresh.check(c.transaction, cents(c.tip), c.total).kind, c.kind);
    }
    const TipAdjustment due = fresh.check(" T-1 ", cents(500), "25.00");
    EXPECT_EQ(due.transaction, "T-1");
    // The new total is the one typed, with the tip not added again.
    EXPECT_EQ(due.newtotal, cents(2500));

    TipPanel panel;
    panel.sent("T-1");
    panel.sent("T-2");
    panel.approved("T-2");
    // T-1 was sent but never approved. It still counts as adjusted, so a declined tip is not sent
    // a second time.
    const TipAdjustment declined = panel.check("T-1", cents(500), "25.00");
    EXPECT_EQ(declined.kind, TipAdjustment::Kind::Adjusted);
    EXPECT_FALSE(declined.approved);
    // The lookup goes by transaction alone; a different tip and total do not make it due again.
    EXPECT_TRUE(panel.check("T-2", cents(700), "27.00").approved);
    EXPECT_EQ(panel.check("T-3", cents(500), "25.00").kind, TipAdjustment::Kind::Due);
}

TEST(TipPanelRules, ThePanelsTipIsStoredOncePerPayment) {
    TipPanel panel;
    EXPECT_FALSE(panel.due("p1"));
    panel.keep(cents(300), true);
    panel.keep(cents(400), false);  // a later press stands for the tip
    // Stops the test here if nothing is due, because the next lines dereference the result.
    ASSERT_TRUE(panel.due("p1"));
    // Keeping again replaces the tip, 400 rather than 700, and asking what is due does not use it
    // up.
    EXPECT_EQ(panel.due("p1")->amount, cents(400));
    EXPECT_FALSE(panel.due("p1")->cardtip);
    panel.recorded("p1");
    EXPECT_FALSE(panel.due("p1"));
    panel.keep(cents(200), true);
    EXPECT_FALSE(panel.due("p1"));  // that payment has its tip
    EXPECT_TRUE(panel.due("p2"));
    // A zero tip also discards the 200 kept before it.
    panel.keep(Money(), true);  // nothing to store
    EXPECT_FALSE(panel.due("p2"));
    panel.keep(cents(200), true);
    panel.drop();
    EXPECT_FALSE(panel.due("p2"));
}

}  // namespace
}  // namespace tillora
