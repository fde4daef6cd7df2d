#pragma once

#include <QString>

namespace tillora::payment {

struct PaymentRecord;

// What the payment screen tells the screens a payment was handed over from, as it happens.
struct PaymentOutcome {
    enum class Kind {
        Recorded,  // the payment is committed: its bill shows what the unit recorded
        Done,      // the payment screen is left for good: the order screen's bill is put away
        PayLater,  // left unpaid (PAY LATER, an authorised card): the bill is idle again
    };
    Kind kind = Kind::Done;
    QString tableid;  // the bill's table id as the payment holds it
    bool partpay = false;
    bool quicksale = false;
    bool takeawayordelivery = false;
    bool tableplan = false;  // the payment was taken over the table plan
};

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
