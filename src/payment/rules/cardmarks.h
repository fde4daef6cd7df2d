#pragma once

#include <QString>

#include "common/db/database.h"

namespace tillora::payment {

// The card marks of the bill being paid, on its first row: the `tables` row of the bill number,
// or a split part's `sbtables` row of its number. `dauth` or `crauth` marks a debit or credit
// card sale through the card gateway as started, `transid` holds the approved sale's answer;
// `auth` marks a credit card authorised outside the gateway. A bill (or split part) has one
// gateway card sale at a time: of two screens on it, only one charges a card.
struct CardRow {
    bool splitpart = false;
    QString key;  // the bill number, or the split part's number
};

struct CardMarks {
    bool found = false;  // the row exists
    bool auth = false;
    bool dauth = false;
    bool crauth = false;
    QString transid;  // trimmed; empty while no answer is stored
    // A sale started whose answer was never stored (the program stopped, or the answer could
    // not be written): whether the card was charged is not known here.
    bool unanswered() const { return (dauth || crauth) && transid.isEmpty(); }
    // The card's amount may be recorded: its sale is marked and its answer stored.
    bool approved(bool debit) const { return (debit ? dauth : crauth) && !transid.isEmpty(); }
};
CardMarks readcardmarks(db::Database shared, const CardRow& row);

// Takes the debit or credit mark before the card is charged, committed in a unit of its own: in
// one statement, and only on a row that carries no gateway mark. Anything but Taken: nothing is
// written and the card must not be charged.
enum class MarkTaken {
    Taken,
    Started,  // a card sale of the bill was started already, here or at another workstation
    NoBill,   // the bill's row is not there
};
MarkTaken takecardmark(db::Database shared, const CardRow& row, bool debit);

// The mark of a sale that did not charge the card cleared, committed: the card may be tried
// again.
void clearcardmark(db::Database shared, const CardRow& row, bool debit);

// The approved sale's answer stored with its mark, committed: from now on its amount may be
// recorded.
void storecardanswer(db::Database shared, const CardRow& row, bool debit, const QString& transid);

}  // namespace tillora::payment
