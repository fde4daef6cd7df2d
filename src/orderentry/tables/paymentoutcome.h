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
// recorded it, its table button with it; its bill as it prints; and the table plan or the order
// screen shown when the payment screen is left, unless a deposit goes back to the function
// screen.
void takepaymentoutcome(enterceipt& order, const payment::PaymentOutcome& outcome);

}  // namespace tillora::orderentry
