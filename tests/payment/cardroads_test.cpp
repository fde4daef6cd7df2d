/*
 * Checks the rules behind a card sale on plain values, with no screen or database. A bill's card
 * marks and the gateway setting go into `cardoffer`, which says what the card section may offer. A
 * payment request gives the sale's reference and the row that holds its marks, and a payment
 * record gives the text for a refusal after the card was charged.
 */
#include <gtest/gtest.h>

#include "payment/rules/cardroads.h"
#include "payment/rules/paymentrequest.h"
#include "payment/rules/processing.h"

namespace tillora {
namespace {

using payment::CardMarks;
using payment::CardOffer;

TEST(CardRoadRules, TheCardSectionOffersNoCardAlreadyStarted) {
    struct Case {
        const char* what;
        CardMarks marks;
        bool usegateway;
        // Fields a row leaves out keep their defaults, so a row also says what must not be
        // offered: a mark without a `transid` closes the sales and offers neither Finalize.
        CardOffer offer;
    } cases[] = {
        {"no marks", {.found = true}, true, {}},
        {"authorised outside the gateway",
         {.found = true, .auth = true},
         false,
         {.finalizeonly = true, .sectionclosed = true}},
        {"a debit sale answered",
         {.found = true, .dauth = true, .transid = "T-9"},
         true,
         {.salesclosed = true, .debitfinalize = true, .sectionclosed = true, .resumedebit = true}},
        {"a credit sale answered",
         {.found = true, .crauth = true, .transid = "T-9"},
         true,
         {.salesclosed = true,
          .creditfinalize = true,
          .sectionclosed = true,
          .resumedebit = false}},
        {"a sale answered while the gateway is off",
         {.found = true, .crauth = true, .transid = "T-9"},
         false,
         {.salesclosed = true, .creditfinalize = true, .sectionclosed = true}},
        {"a sale never answered",
         {.found = true, .dauth = true},
         true,
         {.salesclosed = true, .sectionclosed = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CardOffer o = payment::cardoffer(c.marks, c.usegateway);
        EXPECT_EQ(o.finalizeonly, c.offer.finalizeonly);
        EXPECT_EQ(o.salesclosed, c.offer.salesclosed);
        EXPECT_EQ(o.debitfinalize, c.offer.debitfinalize);
        EXPECT_EQ(o.creditfinalize, c.offer.creditfinalize);
        EXPECT_EQ(o.sectionclosed, c.offer.sectionclosed);
        EXPECT_EQ(o.resumedebit, c.offer.resumedebit);
    }
}

TEST(CardRoadRules, TheSaleIsTheBillsOrItsSplitParts) {
    payment::PaymentRequest r;
    r.billno = "41";
    EXPECT_EQ(payment::salereference(r), "#41");
    EXPECT_FALSE(payment::cardrowof(r).splitpart);
    EXPECT_EQ(payment::cardrowof(r).key, "41");
    r.paying = payment::Paying::SplitPart;
    // `billno` is still 41 here, so the reference and the row key must come from `splitno` once a
    // split part is paid.
    r.splitno = "41-2";
    EXPECT_EQ(payment::salereference(r), "#41-2");
    EXPECT_TRUE(payment::cardrowof(r).splitpart);
    EXPECT_EQ(payment::cardrowof(r).key, "41-2");

    // A sale needs the first argument true and an amount above zero; one cent in either amount is
    // enough.
    EXPECT_TRUE(payment::salewanted(true, Money::fromCents(1), Money()));
    EXPECT_TRUE(payment::salewanted(true, Money(), Money::fromCents(1)));
    EXPECT_FALSE(payment::salewanted(true, Money(), Money()));
    EXPECT_FALSE(payment::salewanted(false, Money::fromCents(100), Money()));
}

TEST(CardRoadRules, ARefusedPaymentWhoseCardWasChargedTellsItsTransaction) {
    payment::PaymentRecord p;
    p.facts.usegateway = true;
    p.facts.cardtransid = "T-9";
    p.facts.cardapproval = "A7";
    EXPECT_EQ(payment::cardrefusal(p), std::nullopt);  // no card amount
    // The transaction was there before; only together with a card amount is there something to
    // tell.
    p.tenders.credit = Money::fromCents(2500);
    const std::optional<QString> told = payment::cardrefusal(p);
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->endsWith("Its card was charged: Trans ID: T-9, Approval No: A7"));
    // A transaction of one space counts as none, even with 25.00 still on the card.
    p.facts.cardtransid = " ";
    EXPECT_EQ(payment::cardrefusal(p), std::nullopt);
    // An empty approval drops its whole part, comma included.
    EXPECT_EQ(payment::transactiontext("T-1", ""), "Trans ID: T-1");
}

}  // namespace
}  // namespace tillora
