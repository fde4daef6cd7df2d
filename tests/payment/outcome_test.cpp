/*
 * Checks, with plain values and no screen or database, how a payment becomes an outcome and how an
 * outcome becomes marks on the table buttons. A PaymentRecord goes through recordedoutcome and a
 * PaymentRequest through outcomeof, while buttonmarks takes an outcome together with whether the
 * bill is now paid. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "payment/rules/outcome.h"
#include "payment/rules/paymentrequest.h"
#include "payment/rules/processing.h"

namespace tillora {
namespace {

using payment::ButtonMarks;
using payment::PaymentOutcome;

TEST(PaymentOutcomeRules, ARecordedPaymentTellsItsBillAsTheRecordHoldsIt) {
    payment::PaymentRecord p;
    // The leading blank must come back unchanged in the outcome, yet not stop the name from
    // counting as a take-away.
    p.tableid = " Take Out-3";
    const PaymentOutcome whole = payment::recordedoutcome(p, true);
    EXPECT_EQ(whole.kind, PaymentOutcome::Kind::Recorded);
    EXPECT_EQ(whole.tableid, " Take Out-3");
    EXPECT_TRUE(whole.takeawayordelivery);
    EXPECT_FALSE(whole.quicksale);
    EXPECT_FALSE(whole.partpay);
    EXPECT_TRUE(whole.tableplan);

    // The record is reused with just two fields changed, so "CS4" alone turns quicksale on and
    // takeawayordelivery off, while tableplan follows the second argument.
    p.tableid = "CS4";
    p.partpay = true;
    const PaymentOutcome part = payment::recordedoutcome(p, false);
    EXPECT_TRUE(part.quicksale);
    EXPECT_TRUE(part.partpay);
    EXPECT_FALSE(part.takeawayordelivery);
    EXPECT_FALSE(part.tableplan);
}

TEST(PaymentOutcomeRules, TheTableButtonsAPaymentMarks) {
    struct Case {
        const char* what;
        PaymentOutcome outcome;
        // Whether the whole bill is settled, which partpay does not tell: a split part comes with
        // false while guests still owe, and with true when it was the last.
        bool paid;
        // A mark that a row leaves out is compared too, at its default.
        ButtonMarks marks;
    } cases[] = {
        {"a table paid whole", {.tableid = "T1"}, true, {.paid = true}},
        {"a table paid whole over the plan",
         {.tableid = "T1", .tableplan = true},
         true,
         {.paid = true}},
        {"a quick sale paid whole",
         {.tableid = "CS1", .quicksale = true},
         true,
         {.freequicksale = true}},
        {"a take-away paid whole is cleared",
         {.tableid = "Take Out-2", .takeawayordelivery = true},
         true,
         {}},
        {"a split part leaving the bill open",
         {.tableid = "T1", .partpay = true, .tableplan = true},
         false,
         {.showplan = true}},
        {"the last split part",
         {.tableid = "T1", .partpay = true},
         true,
         {.paid = true, .freelastpart = true}},
        {"the last split part of a take-away still marks it",
         {.tableid = "Delivery-4", .partpay = true, .takeawayordelivery = true},
         true,
         {.paid = true, .freelastpart = true}},
        {"the last split part of a quick sale over the plan",
         {.tableid = "CS2", .partpay = true, .quicksale = true, .tableplan = true},
         true,
         {.paid = true, .freelastpart = true, .showplan = true}},
    };
    // A split part outranks a quick sale: CS1 paid whole gives freequicksale, but CS2 as the last
    // part gives paid and freelastpart instead. The plan shows just after a split part, so T1 paid
    // whole over the plan leaves showplan false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ButtonMarks m = payment::buttonmarks(c.outcome, c.paid);
        EXPECT_EQ(m.freequicksale, c.marks.freequicksale);
        EXPECT_EQ(m.paid, c.marks.paid);
        EXPECT_EQ(m.freelastpart, c.marks.freelastpart);
        EXPECT_EQ(m.showplan, c.marks.showplan);
    }
}

// What the payment screen tells carries the request it was opened with, whatever happened.
TEST(PaymentOutcomeRules, AnOutcomeTellsThePaymentAsItsRequestGaveIt) {
    using Kind = PaymentOutcome::Kind;
    struct Case {
        const char* what;
        payment::Paying paying;
        const char* tableid;
        bool tableplan;
        // SplitPart does not say what was sold, so quicksale in the CS2 row has to come from the
        // table's name.
        bool partpay, quicksale, deposit;
    } cases[] = {
        {"a table's bill", payment::Paying::TableBill, "T4", true, false, false, false},
        {"a split part of a quick sale", payment::Paying::SplitPart, "CS2", false, true, true,
         false},
        {"a quick sale", payment::Paying::QuickSale, " CS7", false, false, true, false},
        {"a function's deposit", payment::Paying::Deposit, "F", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        payment::PaymentRequest r;
        r.paying = c.paying;
        r.tableid = c.tableid;
        // The kind must not influence the other fields, so each request is told in three ways
        // against the same expectations.
        for (const Kind kind : {Kind::Done, Kind::Left, Kind::DepositPrinting}) {
            const PaymentOutcome o = payment::outcomeof(kind, r, c.tableplan);
            EXPECT_EQ(o.kind, kind);
            EXPECT_EQ(o.tableid, c.tableid);
            EXPECT_EQ(o.partpay, c.partpay);
            EXPECT_EQ(o.quicksale, c.quicksale);
            EXPECT_EQ(o.deposit, c.deposit);
            EXPECT_EQ(o.tableplan, c.tableplan);
            EXPECT_FALSE(o.unpaid);
            EXPECT_FALSE(o.takeawayordelivery);
        }
    }
    // The payment's fate, apart from what is told of the screen meanwhile.
    for (const Kind kind : {Kind::Recorded, Kind::Done, Kind::PayLater, Kind::DepositRecorded})
        EXPECT_TRUE(payment::ofpayment(kind));
    // Neither loop notices a kind missing from both lists, so a new kind has to be added to one of
    // them by hand.
    for (const Kind kind :
         {Kind::OneGuest, Kind::BillPrinting, Kind::BillPrinted, Kind::DepositPrinting, Kind::Left})
        EXPECT_FALSE(payment::ofpayment(kind));
}

}  // namespace
}  // namespace tillora
