#pragma once

#include <QString>

#include "common/money/money.h"

namespace tillora::payment {

struct PaymentRecord;
struct PaymentRequest;

// What a deposit taken on a function leaves its booking: the balance still owed and the amount
// this payment paid (the amount to pay less the balance left), both in the local currency.
struct DepositResult {
    Money balanceleft;
    Money paid;
};

// What the payment screen tells the screens a payment was handed over from, as it happens.
struct PaymentOutcome {
    enum class Kind {
        Recorded,  // the payment is committed: its bill shows what the unit recorded
        Done,      // the payment screen is left for good: the order screen's bill is put away
        PayLater,  // left unpaid (PAY LATER, an authorised card): the bill is idle again
        // The bill's body on the bill printer, as the order screen shows its bill meanwhile:
        OneGuest,         // a bill without guests is printed for one guest
        BillPrinting,     // the body goes to the printer: the bill on screen is hidden
        BillPrinted,      // printed: the order screen takes the member again
        DepositPrinting,  // a deposit's receipt is printing: its function shows it paid
        DepositRecorded,  // a deposit is committed: `deposited` is what it paid and left
        // The screen is closed: the member goes back to the function screen after a deposit,
        // which it was taken from, else to the table plan (`tableplan`) or the order screen.
        Left,
    };
    Kind kind = Kind::Done;
    QString tableid;  // the bill's table id as the payment holds it
    bool partpay = false;
    bool quicksale = false;
    bool takeawayordelivery = false;
    bool tableplan = false;  // the payment was taken over the table plan
    bool deposit = false;    // a function's deposit
    bool unpaid = false;     // Left: no payment was recorded
    DepositResult deposited;
};

// Whether `kind` tells what became of the payment, not of the screen taking it.
bool ofpayment(PaymentOutcome::Kind kind);

// What the payment screen tells of the payment `request` asked for, taken over the table plan
// when `tableplan`.
PaymentOutcome outcomeof(PaymentOutcome::Kind kind, const PaymentRequest& request, bool tableplan);

// The outcome of a recorded payment.
PaymentOutcome recordedoutcome(const PaymentRecord& payment, bool tableplan);

// What a recorded payment does to the table buttons. `paid`: the bill is paid whole now, as a
// split part's bill read back after its payment says.
struct ButtonMarks {
    bool freequicksale = false;  // a quick sale paid whole: its button (by tag) shows it free
    bool paid = false;           // the bill's button (on the table plan when in use) shows paid
    bool freelastpart = false;   // a quick sale paid by its last part: its button shows free
    bool showplan = false;       // the table plan is shown again
};
ButtonMarks buttonmarks(const PaymentOutcome& outcome, bool paid);

}  // namespace tillora::payment
