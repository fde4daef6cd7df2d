/*
 * Checks the payment rules as plain functions, with no screen or database. Amounts go in as whole
 * cents and come back as money, display text, a flag or exact bytes. The larger tests walk a table
 * of cases, and each failure prints the case's label or input. The functions hold no state between
 * calls, so the tests and their cases can run in any order.
 */
#include <gtest/gtest.h>

#include "payment/rules/tender.h"

namespace tillora {
namespace {

using payment::Tenders;

// Expected values start from whole cents, so no floating-point rounding can slip into a
// comparison.
Money m(qint64 cents) {
    return Money::fromCents(cents);
}

// The tip adds to what is owed and every other tender takes from it: 5000 + 500 - 2500 = 3000 for
// the voucher with a tip. In the case with every tender the amounts all differ and sum to 7800, so
// leaving one out would miss the 2200 expected.
TEST(TenderRules, TheBalanceIsTheTotalAndTipLessEveryTenderShownNeverBelowZero) {
    struct Case {
        const char* what;
        qint64 total;
        // A tender that a case does not name keeps its default, which has to count as zero.
        Tenders t;
        // Signed on purpose: an overpayment stays negative here, while the text shown stops at
        // 0.00.
        qint64 owing;
        const char* shown;
        bool red;
    } cases[] = {
        {"nothing tendered", 5000, {}, 5000, "50.00", true},
        {"card 2 of 20", 5000, {.cards = {m(0), m(2000)}}, 3000, "30.00", true},
        {"card and cheque cover it",
         5000,
         {.cheque = m(3000), .cards = {m(0), m(2000)}},
         0,
         "0.00",
         false},
        {"a tip is owed on top", 5000, {.tip = m(500)}, 5500, "55.00", true},
        {"voucher with a tip", 5000, {.vouchers = {m(2500)}, .tip = m(500)}, 3000, "30.00", true},
        {"every tender counts",
         10000,
         {.tab = m(100),
          .vouchers = {m(200), m(300), m(400)},
          .cheque = m(500),
          .cards = {m(600), m(700), m(800), m(900)},
          .cash = m(1000),
          .debit = m(1100),
          .credit = m(1200)},
         2200,
         "22.00",
         true},
        {"an overpayment by card", 5000, {.cards = {m(9000)}}, -4000, "0.00", false},
        {"an overpayment by cheque", 5000, {.cheque = m(5001)}, -1, "0.00", false},
    };
    for (const Case& c : cases) {
        // The same signed balance feeds the text and the red mark, so -1 must give "0.00" and no
        // red.
        const Money o = payment::owing(m(c.total), c.t);
        EXPECT_EQ(o, m(c.owing)) << c.what;
        EXPECT_EQ(payment::balanceshown(o), c.shown) << c.what;
        EXPECT_EQ(payment::stillowed(o), c.red) << c.what;
    }
}

// Received less the cash part decides the wording: 5000 - 4250 gives change of 7.50, while 4000
// falls 2.50 short. Exact cash counts as change of 0.00, not as a shortage.
TEST(TenderRules, TheChangeAndItsLine) {
    struct Case {
        qint64 received, cashpart;
        const char* line;
    } cases[] = {
        {5000, 4250, "change $:7.50"},
        {4000, 4250, "Still need $2.50"},
        {0, 4250, "Still need $42.50"},
        {4250, 4250, "change $:0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(payment::changeline("$", "$", m(c.received), m(c.cashpart)), c.line)
            << c.received;
}

// An empty box is a valid zero and outer spaces are ignored. Trailing letters, a comma, a minus
// sign, a third decimal and an oversized number are refused rather than cut down to a usable part.
TEST(TenderRules, ATenderBoxTakesAmountsOfMoneyAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool taken;
        qint64 cents;
    } cases[] = {
        {"", true, 0},        {"0", true, 0},      {"12.50", true, 1250},
        {" 20 ", true, 2000}, {"12abc", false, 0}, {"12,50", false, 0},
        {"-5", false, 0},     {"1.234", false, 0}, {"9999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        const payment::TenderReading r = payment::readtender(c.text);
        EXPECT_EQ(r.taken(), c.taken) << c.text;
        // The amount is compared only for text that was taken; a refusal must carry a message
        // instead.
        if (c.taken)
            EXPECT_EQ(r.amount, m(c.cents)) << c.text;
        else
            EXPECT_FALSE(r.refusal.isEmpty()) << c.text;
    }
}

TEST(TenderRules, DiscountsAtPaymentNeverTakeTheBalanceBelowZero) {
    EXPECT_EQ(payment::discountedbypercent(m(8000), 3), m(7760));
    EXPECT_EQ(payment::discountedbypercent(m(8000), 2), m(7840));
    EXPECT_EQ(payment::discountedbypercent(m(5000), 100), m(0));
    EXPECT_EQ(payment::discountedbypercent(m(999), 50), m(500));  // 4.995 to the cent
    // A percentage outside 0 to 100 yields no amount at all, whereas a fixed discount larger than
    // the balance stops at zero.
    EXPECT_FALSE(payment::discountedbypercent(m(5000), 101));
    EXPECT_FALSE(payment::discountedbypercent(m(5000), -1));
    EXPECT_EQ(payment::discountedbyamount(m(8000), m(10000)), m(0));
    EXPECT_EQ(payment::discountedbyamount(m(8000), m(1050)), m(6950));
}

// The limit itself is still allowed: 8000 + 2000 reaches 10000 and passes, one cent more fails. A
// negative balance widens the room, so -3000 leaves 13000 to charge.
TEST(TenderRules, TheAccountLimitAllowsTheChargeUpToTheLimit) {
    struct Case {
        // With either of these empty there is nothing to compare, and the charge passes whatever
        // its size.
        std::optional<qint64> balance, limit;
        qint64 charge;
        bool within;
    } cases[] = {
        {0, 10000, 6000, true},         {0, 10000, 15000, false},
        {8000, 10000, 2000, true},      {8000, 10000, 2001, false},
        {-3000, 10000, 13000, true},    {-3000, 10000, 13001, false},
        {0, std::nullopt, 99999, true}, {std::nullopt, 100, 99999, true},
    };
    for (const Case& c : cases) {
        // Keeps an absent value absent instead of turning it into zero, which would be a real
        // balance or limit.
        auto opt = [](std::optional<qint64> v) {
            return v ? std::optional<Money>(m(*v)) : std::nullopt;
        };
        EXPECT_EQ(payment::withinlimit(opt(c.balance), opt(c.limit), m(c.charge)), c.within)
            << c.charge;
    }
}

TEST(TenderRules, ThePoleDisplayLinesAreExactBytes) {
    EXPECT_EQ(payment::pole::due("$", "12.50"), QByteArray(61, ' ') + "\r\nDue: $12.50\r\n");
    EXPECT_EQ(payment::pole::blank(), QByteArray("\x20\r\n\r\r\n\x20\r\n"));
    const QByteArray b22(22, ' ');
    // The amount due goes in as money and is formatted by the function, while the change arrives
    // as finished text.
    EXPECT_EQ(payment::pole::change("$", m(4250), "7.50"), b22 + "\r\n\r\r\n" + b22 + "\r\n\r\r\n" +
                                                               QByteArray(41, ' ') +
                                                               "Due: $42.50\r\nChange: $7.50\r\n");
}

}  // namespace
}  // namespace tillora
