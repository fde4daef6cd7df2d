/*
 * Keeps the text and the amount of each box in two arrays indexed by TenderBox. Input enters
 * through type, and tenders gathers the amounts into the struct that owing works on.
 */
#include "payment/rules/tenderboxes.h"

namespace tillora::payment {

TenderReading TenderBoxes::type(TenderBox box, const QString& text) {
    TenderReading reading = readtender(text);
    // Text and amount change together or not at all: "abc" typed after "5.00" leaves both as they
    // were.
    if (reading.taken()) {
        texts_[std::size_t(box)] = text;
        amounts_[std::size_t(box)] = reading.amount;
    }
    return reading;
}

// CashReceived is left out: counted beside Cash, the same money would pay twice.
Tenders TenderBoxes::tenders() const {
    Tenders t;
    t.tab = amount(TenderBox::Tab);
    t.vouchers = {amount(TenderBox::Gift0), amount(TenderBox::Gift1), amount(TenderBox::Gift2)};
    t.tip = amount(TenderBox::Tip);
    t.cheque = amount(TenderBox::Cheque);
    t.cards = {amount(TenderBox::Card1), amount(TenderBox::Card2), amount(TenderBox::Card3),
               amount(TenderBox::Card4)};
    t.cash = amount(TenderBox::Cash);
    t.debit = amount(TenderBox::Debit);
    t.credit = amount(TenderBox::Credit);
    return t;
}

Money TenderBoxes::handkeyed() const {
    return amount(TenderBox::Card1) + amount(TenderBox::Card2) + amount(TenderBox::Card3) +
           amount(TenderBox::Card4);
}

void TenderBoxes::reset() {
    *this = TenderBoxes();
}

}  // namespace tillora::payment
