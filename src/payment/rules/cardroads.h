#pragma once

#include <QString>
#include <optional>

#include "common/money/money.h"
#include "payment/rules/cardmarks.h"

namespace tillora::db {
class Database;
}

namespace tillora::payment {

struct PaymentRecord;
struct PaymentRequest;

// The card row of the bill being paid: the split part's, else the bill's.
CardRow cardrowof(const PaymentRequest& request);

// The card sale's reference at the card service: "#" and the bill's or split part's number, so
// that a sale is found again by it.
QString salereference(const PaymentRequest& request);

// The gateway is in use and a card amount is above zero: a card sale runs.
bool salewanted(bool usegateway, Money debit, Money credit);

// The credit card authorised outside the gateway, marked on the bill's row and committed.
// Throws db::DbError, having written nothing.
void markauthorised(db::Database shared, const CardRow& row);

// What the card section offers once the opening read the bill's card marks: a card already
// started is not offered again.
struct CardOffer {
    bool finalizeonly = false;    // authorised outside the gateway: only its Finalize is open
    bool salesclosed = false;     // a gateway sale was started: neither Authorize again
    bool debitfinalize = false;   // with salesclosed: the debit Finalize stays open
    bool creditfinalize = false;  // with salesclosed: the credit Finalize stays open
    bool sectionclosed = false;   // the card section's button is not offered
    // A sale authorised at an earlier payment, completed by its card's Finalize: the gateway's
    // amounts are shown at the debit (true) or credit card's.
    std::optional<bool> resumedebit;
};
CardOffer cardoffer(const CardMarks& marks, bool usegateway);

// A card transaction as the member is told it: "Trans ID: ..." and its approval number.
QString transactiontext(const QString& transid, const QString& approval);

// What the member is told of a payment refused as taken elsewhere after its card was charged:
// the transaction, which no recorded payment holds; none without a card charge.
std::optional<QString> cardrefusal(const PaymentRecord& payment);

}  // namespace tillora::payment
