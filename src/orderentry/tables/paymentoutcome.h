#pragma once

namespace tillora::payment {
struct PaymentOutcome;
}

namespace tillora::orderentry {

class enterceipt;

// The order screen takes what the payment screen tells of the payments it hands over.
void takepaymentoutcomes(enterceipt& order);

// The order screen's part of a payment's outcome: its bill put away, left idle (unless it is
// being split, the function screen's fields emptied with it), or shown as the payment's unit
// recorded it, its table button with it.
void takepaymentoutcome(enterceipt& order, const payment::PaymentOutcome& outcome);

}  // namespace tillora::orderentry
