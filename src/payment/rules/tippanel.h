#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "common/money/money.h"

namespace tillora::payment {

// The tip box's text as it shows once taken: "###0.00"; none when it is empty or shows so.
std::optional<QString> reformattedtip(const QString& text);

// What the tip panel's new total stands on: on a gateway transaction what its "Finalize" took
// (the credit card's, else the debit card's), else card 1.
Money tipbase(bool gatewaycards, Money creditfinal, Money debitfinal, Money card1);

// A tip adjustment of a card transaction, checked before the card service is asked.
struct TipAdjustment {
    enum class Kind {
        NoTransaction,  // no transaction id: told
        NoTip,          // nothing to adjust
        NoTotal,        // no new total above zero: told
        Adjusted,       // the transaction had its tip in this run: its outcome stands
        Due,            // asked of the member, then sent
    };
    Kind kind = Kind::Due;
    QString transaction;  // trimmed
    Money newtotal;
    bool approved = false;  // Adjusted: the card service took that tip
};

// The tip panel's work over one payment: the tip waiting for the payment's recording and the
// transactions given their tip, each once, so that a second press never charges a card again
// and never stores a second tip.
class TipPanel {
  public:
    struct Tip {
        Money amount;
        bool cardtip = false;  // else a cash tip
    };

    // The panel's tip kept for its row, a later "Process" standing for it; none above zero:
    // nothing is stored.
    void keep(Money amount, bool cardtip);
    // The tip waiting to be stored with payment `payid`; none once it was.
    std::optional<Tip> due(const QString& payid) const;
    void recorded(const QString& payid);
    // The opening of a payment: no tip waits.
    void drop() { waiting_.reset(); }

    TipAdjustment check(const QString& transaction, Money tip, const QString& totaltext) const;
    void sent(const QString& transaction) { adjusted_.insert(transaction); }
    void approved(const QString& transaction) { approved_.insert(transaction); }

  private:
    std::optional<Tip> waiting_;
    QString recordedfor_;
    QSet<QString> adjusted_;
    QSet<QString> approved_;
};

}  // namespace tillora::payment
