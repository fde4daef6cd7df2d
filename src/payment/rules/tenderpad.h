#pragma once

#include <QString>
#include <optional>

#include "common/money/money.h"

namespace tillora::payment {

// The tender box the payment screen's keypad and notes key into.
enum class KeyTarget {
    None,
    Cash,
    CashReceived,
    CashSale,  // the cash received of a quick sale
    Cheque,
    Card1,
    Card2,
    Card3,
    Card4,
    DebitPay,
    CreditPay,
    Gift0,
    Gift1,
    Gift2,
    Tips,
    Fin,  // the tip panel's amount
    Tab,
};
// The target's keyword, as the screen's hidden keyword box shows it.
QString keyword(KeyTarget target);

// What a key of the grey keypad does to the box it keys into, in this order.
struct PadKey {
    bool clear = false;            // the box is emptied
    bool marks = false;            // the quick sale's marks changed: shown again
    std::optional<QString> typed;  // typed onto the end of the box's text
    std::optional<QString> text;   // the box's whole new text
};

// What a note or coin does: the cash received emptied first (the first note on a quick sale's
// cash received, the quick sale's marks changed with it), then its value added to the box.
struct PadNote {
    bool clearreceived = false;
    Money value;
};

// The keypad and the notes over the box they key into. A quick sale's cash received is keyed
// afresh: the first key typed replaces what the opening put there, and so does the first note.
class TenderPad {
  public:
    KeyTarget target() const { return target_; }
    void aim(KeyTarget target) { target_ = target; }
    bool cashsalekeyed() const { return keyed_; }
    bool cashsalenoted() const { return noted_; }
    // The opening of a payment: nothing keyed or noted yet.
    void startcashsale() { keyed_ = noted_ = false; }
    void reset();

    // Key `index`: 0-9, 10 "enter", 11 "CLEAR", 12 "."; `tip` the tip box's amount.
    PadKey key(int index, Money tip, bool quicksale);
    // Note or coin `index`: 0.01 up to 500.
    PadNote note(int index, bool quicksale);

  private:
    KeyTarget target_ = KeyTarget::None;
    bool keyed_ = false;
    bool noted_ = false;
};

// The tip keyed in whole units: the digit joins the tip's shortest form and the tip shows as
// "###0.00", so 5 then 3 make 53.00.
QString keyedtip(Money tip, int digit);

// One step of the on-the-spot discount's percentage on what is owing.
struct DiscountStep {
    enum class Kind {
        Reset,    // below 0 %: back to 0.00
        Refused,  // above 100 %
        Stepped,
    };
    Kind kind = Kind::Reset;
    double percent = 0;
    Money left;  // owing after the discount
};
DiscountStep stepdiscount(double percent, int step, Money owing);

}  // namespace tillora::payment
