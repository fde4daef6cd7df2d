#pragma once

#include <QString>
#include <array>

#include "common/money/money.h"
#include "payment/rules/tender.h"

namespace tillora::payment {

// The payment screen's boxes that take an amount of money.
enum class TenderBox {
    Tab,
    Gift0,
    Gift1,
    Gift2,
    Tip,
    Cheque,
    Card1,
    Card2,
    Card3,
    Card4,
    Debit,
    Credit,
    Cash,
    CashReceived,
};
inline constexpr int kTenderBoxes = int(TenderBox::CashReceived) + 1;

// The amounts of the tender boxes, each the one its box last took: a text that is no amount of
// money is refused and the box shows again the text it last took, keeping its amount. The boxes
// only show what is held here.
class TenderBoxes {
  public:
    // The box's new text read. Taken, its amount and text are held; refused, `shown` is the
    // text the box goes back to.
    TenderReading type(TenderBox box, const QString& text);
    Money amount(TenderBox box) const { return amounts_[std::size_t(box)]; }
    // The text the box last took; empty before any.
    const QString& shown(TenderBox box) const { return texts_[std::size_t(box)]; }
    Tenders tenders() const;
    // Cards 1 to 4, keyed by hand.
    Money handkeyed() const;
    // A new payment: no box took anything.
    void reset();

  private:
    std::array<QString, kTenderBoxes> texts_;
    std::array<Money, kTenderBoxes> amounts_{};
};

}  // namespace tillora::payment
