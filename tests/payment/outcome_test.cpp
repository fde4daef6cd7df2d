#include <gtest/gtest.h>

#include "payment/rules/outcome.h"
#include "payment/rules/processing.h"

namespace tillora {
namespace {

using payment::ButtonMarks;
using payment::PaymentOutcome;

TEST(PaymentOutcomeRules, ARecordedPaymentTellsItsBillAsTheRecordHoldsIt) {
    payment::PaymentRecord p;
    p.tableid = " Take Out-3";
    const PaymentOutcome whole = payment::recordedoutcome(p, true);
    EXPECT_EQ(whole.kind, PaymentOutcome::Kind::Recorded);
    EXPECT_EQ(whole.tableid, " Take Out-3");
    EXPECT_TRUE(whole.takeawayordelivery);
    EXPECT_FALSE(whole.quicksale);
    EXPECT_FALSE(whole.partpay);
    EXPECT_TRUE(whole.tableplan);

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
        bool paid;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ButtonMarks m = payment::buttonmarks(c.outcome, c.paid);
        EXPECT_EQ(m.freequicksale, c.marks.freequicksale);
        EXPECT_EQ(m.paid, c.marks.paid);
        EXPECT_EQ(m.freelastpart, c.marks.freelastpart);
        EXPECT_EQ(m.showplan, c.marks.showplan);
    }
}

}  // namespace
}  // namespace tillora
