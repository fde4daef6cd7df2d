/*
 * Drives the on-screen keypad's rules without a screen. The pad never touches a box: each key or
 * note returns a step saying what to clear, append or replace, and the caller applies it. The pad
 * remembers the box aimed at and whether a quick sale has had its first key and first note, so the
 * order of calls matters within a test. Tip keying and discount steps are also checked as free
 * functions that take their current value as an argument.
 */
#include <gtest/gtest.h>

#include "payment/rules/tenderpad.h"

namespace tillora {
namespace {

using payment::KeyTarget;
using payment::TenderPad;

// The box's text after keys of the grey keypad (a letter a key: "0".."9", "." the point, "C"
// CLEAR, "e" enter), as the screen applies each step to it.
QString keyed(TenderPad& pad, QString box, const char* keys, bool quicksale = false,
              Money tip = Money()) {
    for (const char* k = keys; *k; ++k) {
        const int index = *k == '.' ? 12 : *k == 'C' ? 11 : *k == 'e' ? 10 : *k - '0';
        const payment::PadKey step = pad.key(index, tip, quicksale);
        // Clearing has to come before appending: the first key of a quick sale does both, so
        // "23.50" then 2 becomes "2". In the other order the new digit would be lost.
        if (step.clear) box.clear();
        if (step.typed) box += *step.typed;
        // A tip key returns the whole new text, which replaces the box instead of extending it.
        if (step.text) box = *step.text;
    }
    return box;
}

// Enter adds nothing to the text, and with no box aimed at even CLEAR changes nothing. In the last
// case 2 replaces "23.50", C empties the box and 5 starts it again.
TEST(TenderPadRules, KeysTypeIntoTheBoxAimedAt) {
    struct Case {
        const char* what;
        KeyTarget target;
        const char* before;
        const char* keys;
        bool quicksale;
        const char* after;
    } cases[] = {
        {"digits and a point on the cash", KeyTarget::Cash, "1", "2.5e", false, "12.5"},
        {"CLEAR empties the box", KeyTarget::Cheque, "40", "C7", false, "7"},
        {"no box aimed at", KeyTarget::None, "40", "12C", false, "40"},
        {"a quick sale's first key replaces the opening's amount", KeyTarget::CashSale, "23.50",
         "20", true, "20"},
        {"and CLEAR still empties it", KeyTarget::CashSale, "23.50", "2C5", true, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new pad for each case, since a first key remembered from an earlier one would stop the
        // replacement.
        TenderPad pad;
        pad.aim(c.target);
        EXPECT_EQ(keyed(pad, c.before, c.keys, c.quicksale), c.after);
    }
}

// A digit continues the tip passed in, as if written after it without its trailing zeros: 5.00 and
// 3 give 53.00, 2.50 and 1 give 2.51. The point key types nothing.
TEST(TenderPadRules, TheTipIsKeyedInWholeUnits) {
    TenderPad pad;
    pad.aim(KeyTarget::Tips);
    EXPECT_EQ(keyed(pad, "", "5", false), "5.00");
    EXPECT_EQ(keyed(pad, "", ".", false, Money::fromCents(500)), "");
    EXPECT_EQ(payment::keyedtip(Money::fromCents(500), 3), "53.00");
    EXPECT_EQ(payment::keyedtip(Money::fromCents(250), 1), "2.51");
    EXPECT_EQ(payment::keyedtip(Money(), 0), "0.00");
}

// The first key and the first note are remembered separately. Only the first note asks for the
// cash received to be cleared; later ones add to it.
TEST(TenderPadRules, AQuickSalesMarksFollowItsFirstKeyAndFirstNote) {
    TenderPad pad;
    pad.aim(KeyTarget::CashSale);
    pad.startcashsale();
    const payment::PadNote first = pad.note(11, true);
    EXPECT_TRUE(first.clearreceived);
    EXPECT_EQ(first.value, Money::fromCents(2000));
    EXPECT_TRUE(pad.cashsalenoted());
    EXPECT_FALSE(pad.note(0, true).clearreceived);
    EXPECT_FALSE(pad.cashsalekeyed());
    // The two notes above did not use up the first key, so this one still clears and the next does
    // not.
    EXPECT_TRUE(pad.key(1, Money(), true).clear);
    EXPECT_FALSE(pad.key(1, Money(), true).clear);
    EXPECT_TRUE(pad.cashsalekeyed());

    // CLEAR on the cash part of a quick sale lets the next note replace the cash received.
    pad.aim(KeyTarget::Cash);
    // CLEAR reports changed marks only in a quick sale; the same key outside one leaves them
    // alone.
    EXPECT_TRUE(pad.key(11, Money(), true).marks);
    EXPECT_FALSE(pad.cashsalenoted());
    EXPECT_FALSE(pad.key(11, Money(), false).marks);
    pad.aim(KeyTarget::CashSale);
    EXPECT_TRUE(pad.note(15, true).clearreceived);
    // Not a quick sale: a note only adds.
    pad.startcashsale();
    EXPECT_FALSE(pad.note(15, false).clearreceived);

    pad.reset();
    EXPECT_EQ(pad.target(), KeyTarget::None);
    EXPECT_FALSE(pad.cashsalekeyed());
    EXPECT_EQ(payment::keyword(KeyTarget::Gift1), "gifttext 1");
    EXPECT_EQ(payment::keyword(KeyTarget::None), "");
}

// Each step is worked out on the full 5000, not on what the last step left: 11 percent leaves
// 4450. Going below 0 is a reset and going above 100 is refused.
TEST(TenderPadRules, TheDiscountStepsByOnePercentFromNoneToAll) {
    using Kind = payment::DiscountStep::Kind;
    struct Case {
        double percent;
        int step;
        Kind kind;
        // Holds the percentage tried, even when it was not accepted, such as -1 or 101.
        double after;
        // Zero for a reset or a refusal, but also for a valid 100 percent, so the kind has to be
        // read first.
        qint64 left;
    } cases[] = {
        {0, 1, Kind::Stepped, 1, 4950}, {10, 1, Kind::Stepped, 11, 4450},
        {0, -1, Kind::Reset, -1, 0},    {100, 1, Kind::Refused, 101, 0},
        {99, 1, Kind::Stepped, 100, 0}, {1, -1, Kind::Stepped, 0, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const payment::DiscountStep s =
            payment::stepdiscount(c.percent, c.step, Money::fromCents(5000));
        EXPECT_EQ(s.kind, c.kind);
        // Exact comparison works because these are small whole numbers, which a double holds
        // without error.
        EXPECT_EQ(s.percent, c.after);
        EXPECT_EQ(s.left, Money::fromCents(c.left));
    }
}

}  // namespace
}  // namespace tillora
