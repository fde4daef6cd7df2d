/*
 * Tests two decisions taken when the payment screen opens on a bill: what becomes of a card sale
 * whose answer was never stored, and whether the guest is asked to pay in a second currency.
 * `settleunanswered` reaches the card service, the stored marks and the member through the
 * callbacks of `SettleSteps`, so the test puts lambdas there that log their names and give
 * scripted answers. The log shows the order of the steps, and the returned marks show their
 * result.
 */
#include <gtest/gtest.h>

#include "payment/rules/cardsettle.h"
#include "payment/rules/dualcurrency.h"

namespace tillora {
namespace {

using payment::CardMarks;
using payment::GatewayOutcome;

// A card sale left without its stored answer, settled at the opening: what the card service and
// the member say decides what becomes of its mark, and the card is never left free to be charged
// again while it may have been.
TEST(CardSettleRules, ASaleWithoutItsAnswerIsSettledByTheCardServiceOrTheMember) {
    // Approved keeps the sale, declined clears it and tells the member, and failed or timed out
    // asks the member before anything is cleared. When the write fails the marks come back
    // unchanged, so the sale stays open.
    struct Case {
        const char* what;
        CardMarks marks;
        GatewayOutcome outcome;
        bool written;  // the keeping or clearing could be written
        bool charged;  // the member's answer: the terminal shows the card charged
        CardMarks after;
        const char* steps;  // the steps taken, in their order
    } cases[] = {
        {"an answered sale is left alone",
         {.found = true, .dauth = true, .transid = "T-1"},
         GatewayOutcome::Approved,
         true,
         false,
         {.found = true, .dauth = true, .transid = "T-1"},
         ""},
        {"charged: its answer is kept",
         {.found = true, .dauth = true},
         GatewayOutcome::Approved,
         true,
         false,
         {.found = true, .dauth = true, .transid = "TS9"},
         "ask keep(debit)"},
        {"charged, but its answer could not be stored: still open",
         {.found = true, .crauth = true},
         GatewayOutcome::Approved,
         false,
         false,
         {.found = true, .crauth = true},
         "ask keep(credit)"},
        {"no charge: cleared and told",
         {.found = true, .crauth = true},
         GatewayOutcome::Declined,
         true,
         false,
         {.found = true},
         "ask clear(credit) tell"},
        {"no charge, but the mark could not be cleared",
         {.found = true, .dauth = true},
         GatewayOutcome::Declined,
         false,
         false,
         {.found = true, .dauth = true},
         "ask clear(debit)"},
        {"no answer, the terminal shows it charged: kept open",
         {.found = true, .dauth = true},
         GatewayOutcome::Failed,
         true,
         true,
         {.found = true, .dauth = true},
         "ask confirm"},
        {"no answer in time, not charged: cleared",
         {.found = true, .dauth = true},
         GatewayOutcome::TimedOut,
         true,
         false,
         {.found = true},
         "ask confirm clear(debit)"},
        {"not charged, but the mark could not be cleared",
         {.found = true, .crauth = true},
         GatewayOutcome::Failed,
         false,
         false,
         {.found = true, .crauth = true},
         "ask confirm clear(credit)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList steps, told;
        const auto kind = [](bool debit) { return QString(debit ? "debit" : "credit"); };
        payment::SettleSteps s;
        s.asksale = [&](payment::GatewayResponse& reply) {
            steps << "ask";
            // The padded id must reach `keepsale` as it is, but come back in the marks as TS9.
            reply.transactionId = " TS9 ";
            reply.resultText = "Host down";
            return c.outcome;
        };
        s.keepsale = [&](bool debit, const payment::GatewayResponse& reply) {
            EXPECT_EQ(reply.transactionId, " TS9 ");
            steps << "keep(" + kind(debit) + ")";
            // One flag serves both keeping and clearing, as no row does both.
            return c.written;
        };
        s.clearsale = [&](bool debit) {
            steps << "clear(" + kind(debit) + ")";
            return c.written;
        };
        s.tell = [&](const QString& text) {
            steps << "tell";
            told << text;
        };
        s.confirm = [&](const QString& question) {
            steps << "confirm";
            told << question;
            // True leaves the mark standing without a write; false leads on to `clearsale`.
            return c.charged;
        };
        const CardMarks m = payment::settleunanswered(c.marks, s);
        // An answered sale expects an empty log: not even the card service is asked.
        EXPECT_EQ(steps.join(' '), c.steps);
        EXPECT_EQ(m.dauth, c.after.dauth);
        EXPECT_EQ(m.crauth, c.after.crauth);
        EXPECT_EQ(m.transid, c.after.transid);
        // Debit or credit in the opening words follows the marks as they were before settling,
        // since a cleared sale no longer says which it was.
        for (const QString& text : told) {
            EXPECT_TRUE(text.startsWith(payment::opensaletext(c.marks.dauth)))
                << text.toStdString();
            // Two returns in a row would show the member a blank line.
            EXPECT_FALSE(text.contains("\r\r")) << text.toStdString();
        }
        // The failed outcome must show the service's own text in the question; the timed-out row
        // sets the same text but is not checked for it.
        if (c.outcome == GatewayOutcome::Failed && !told.isEmpty())
            EXPECT_TRUE(told[0].contains("\rHost down\r")) << told[0].toStdString();
    }
}

TEST(CardSettleRules, TheCardsLinesLeaveOutThoseWithoutText) {
    // A space alone counts as no text, and an empty list gives an empty string.
    EXPECT_EQ(payment::cardlines({"A", "", " ", "B"}), "A\rB");
    EXPECT_EQ(payment::cardlines({}), "");
    EXPECT_EQ(payment::opensaletext(false),
              "A Credit Card sale of this bill was stopped before its answer was stored");
}

// The second currency at the opening: asked once a bill, never converted twice.
TEST(DualCurrencyRules, TheGuestIsAskedOnceABillAndTheAmountIsNeverConvertedTwice) {
    using Kind = payment::CurrencyOffer::Kind;
    // Bill 77 is already converted, to 100.00. Only the same bill with the same amount and
    // `dualpay` set is taken as converted; a change in any one of the three asks again.
    const payment::Converted earlier{"77", Money::fromCents(10000)};
    struct Case {
        const char* what;
        double rate;
        QString paying;
        qint64 topay;
        bool dualpay;
        Kind kind;
        // Zero unless the guest is asked. 33.33 at 1.25 is 41.6625, expected as 41.66; 90.00 at 2
        // is 180.00.
        qint64 converted;
    } cases[] = {
        {"no second currency", 0, "77", 5000, false, Kind::None, 0},
        {"a rate: asked, to the cent", 1.25, "78", 3333, false, Kind::Asked, 4166},
        {"back over the converted bill", 2, "77", 10000, true, Kind::Converted, 0},
        {"the converted bill's amount changed: asked again", 2, "77", 9000, true, Kind::Asked,
         18000},
        {"another bill", 2, "78", 10000, true, Kind::Asked, 20000},
        {"the guest said no before", 2, "77", 10000, false, Kind::Asked, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const payment::CurrencyOffer o = payment::secondcurrency(
            c.rate, "E", "$", c.paying, Money::fromCents(c.topay), c.dualpay, earlier);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.converted, Money::fromCents(c.converted));
        EXPECT_EQ(o.question.isEmpty(), c.kind != Kind::Asked);
    }
    EXPECT_EQ(payment::secondcurrency(1.5, "E", "$", "78", Money::fromCents(3000), false, earlier)
                  .question,
              "The Total of 30.00 $ equals 45.00 E\r\rWould like to pay in E ?");
}

}  // namespace
}  // namespace tillora
