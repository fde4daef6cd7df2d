/*
 * Builds the outcomes that a payment reports, from the request while it is under way or from the
 * frozen record once it is committed, and turns a recorded outcome into changes of the table
 * buttons.
 */
#include "payment/rules/outcome.h"

#include "payment/rules/paymentrequest.h"
#include "payment/rules/processing.h"

namespace tillora::payment {

bool ofpayment(PaymentOutcome::Kind kind) {
    using Kind = PaymentOutcome::Kind;
    return kind == Kind::Recorded || kind == Kind::Done || kind == Kind::PayLater ||
           kind == Kind::DepositRecorded;
}

// Here takeawayordelivery, unpaid and deposited keep their defaults, so a caller that needs them
// must set them on the result.
PaymentOutcome outcomeof(PaymentOutcome::Kind kind, const PaymentRequest& request, bool tableplan) {
    PaymentOutcome o;
    o.kind = kind;
    o.tableid = request.tableid;
    o.partpay = request.splitpart();
    o.quicksale = request.quicksale();
    o.tableplan = tableplan;
    o.deposit = request.deposit();
    return o;
}

PaymentOutcome recordedoutcome(const PaymentRecord& payment, bool tableplan) {
    PaymentOutcome o;
    o.kind = PaymentOutcome::Kind::Recorded;
    o.tableid = payment.tableid;
    o.partpay = payment.partpay;
    o.quicksale = payment.quicksale();
    o.takeawayordelivery = payment.takeawayordelivery();
    o.tableplan = tableplan;
    return o;
}

ButtonMarks buttonmarks(const PaymentOutcome& o, bool paid) {
    ButtonMarks marks;
    // A quick sale paid whole is gone from the open bills.
    if (!o.partpay && o.quicksale) {
        marks.freequicksale = true;
        return marks;
    }
    // A take-away or delivery bill paid whole is cleared, not marked on a button.
    const bool cleared = !o.partpay && o.takeawayordelivery;
    // The exception covers whole bills only: a split part of a take-away still shows paid once its
    // bill is paid whole.
    marks.paid = paid && !cleared;
    if (!o.partpay) return marks;
    // A part that leaves the bill unpaid frees nothing, yet the table plan comes back either way.
    marks.freelastpart = paid;
    marks.showplan = o.tableplan;
    return marks;
}

}  // namespace tillora::payment
