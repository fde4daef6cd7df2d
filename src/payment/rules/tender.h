#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "common/money/money.h"
#include "common/money/typedamount.h"

namespace tillora::payment {

// The amounts of one payment as they stand in the payment screen's tender boxes.
struct Tenders {
    Money tab;                      // put on the customer's account
    std::array<Money, 3> vouchers;  // the gift voucher and the two further voucher kinds
    Money tip;
    Money cheque;
    std::array<Money, 4> cards;  // cards 1 to 4 without the card gateway
    Money cash;                  // the cash part of the bill
    Money debit;                 // the gateway's debit amount
    Money credit;                // the gateway's credit amount

    // Every tender but the tip, which is owed on top of the total.
    Money tendered() const;
};

// The tenders of a bill paid in the second currency, in the local currency: the account,
// vouchers, cheque, cards 1 to 4 and cash divided by the rate, each to the cent. The tip and
// the gateway's amounts are taken as they were keyed.
Tenders inlocalcurrency(const Tenders& tenders, double rate);

// What is still owed: the amount to pay plus the tip, less every tender. Negative when the
// guest tendered more than is owed. The one rule every box and every check uses.
Money owing(Money total, const Tenders& tenders);

// The balance as the balance box shows it: "###0.00", never below "0.00".
QString balanceshown(Money owing);
// The balance indicator: red while something is still owed, green otherwise.
bool stillowed(Money owing);

// The change to give back: the cash received less the cash part of the bill; 0 while no cash
// was received. Negative when too little was handed over.
Money changedue(Money received, Money cashpart);
// The change line shown to the operator: "change $:5.00", or "Still need $2.50" while the cash
// received is short of the cash part (also before any cash was received).
QString changeline(const QString& symbol, const QString& needSymbol, Money received,
                   Money cashpart);

// A tender box's text read as an amount: nothing typed counts 0; an amount of money of zero or
// more is taken; anything else is refused, with the message that says why.
struct TenderReading {
    Money amount;
    QString refusal;  // empty when the text is taken
    bool taken() const { return refusal.isEmpty(); }
};
TenderReading readtender(const QString& text);

// The balance after an on-the-spot discount of `percent` % (rounded to the cent), or nothing
// when the percentage lies outside 0 to 100.
std::optional<Money> discountedbypercent(Money balance, double percent);
// The balance after a discount of `amount`, never below zero.
Money discountedbyamount(Money balance, Money amount);

// Whether charging `charge` to an account keeps it within its limit: the balance (what the
// customer owes, a debt being positive) after the charge may go up to the limit and no further.
// An account without a balance or a limit is never refused.
bool withinlimit(std::optional<Money> balance, std::optional<Money> limit, Money charge);

// What the customer pole display receives, line by line with CR LF.
namespace pole {
// The amount due when the payment screen opens: 61 blanks, then "Due: " and the amount.
QByteArray due(const QString& symbol, const QString& balance);
// The amount due of the opening and the change, while cash is entered.
QByteArray change(const QString& symbol, Money due, const QString& change);
// The display blanked.
QByteArray blank();
}  // namespace pole

}  // namespace tillora::payment
