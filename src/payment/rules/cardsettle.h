#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/money/money.h"
#include "payment/rules/cardgateway.h"
#include "payment/rules/cardmarks.h"

namespace tillora::payment {

// The kind of card a sale is on, as the member is told it: "Debit" or "Credit".
QString cardkind(bool debit);

// What the member is told of a card: its lines one under the other, those without text left
// out.
QString cardlines(const QStringList& parts);

// The first line of what the member is told of a card sale whose answer was never stored.
QString opensaletext(bool debit);

// The steps a sale left without its stored answer is settled by, as the screen carries them
// out: asking the card service, keeping the sale it found (stored and told), clearing the mark
// (false, told, when it could not be written), telling the member and asking the member.
struct SettleSteps {
    std::function<GatewayOutcome(GatewayResponse& reply)> asksale;
    std::function<bool(bool debit, const GatewayResponse& reply)> keepsale;
    std::function<bool(bool debit)> clearsale;
    std::function<void(const QString& text)> tell;
    std::function<bool(const QString& question)> confirm;
};

// A mark whose sale's answer was never stored: the card service is asked about that sale; a
// charge it has is kept; no charge clears the mark, and the member is told the card may be
// charged again; no answer leaves the member to decide after checking the terminal, and the
// mark stays unless the member says the card was not charged. The card is never charged again
// while it may have been. The marks as they stand afterwards.
CardMarks settleunanswered(CardMarks marks, const SettleSteps& steps);

// What a card's Authorize or Finalize keys into the card gateway's boxes. The debit card takes
// what is owing only when something is owed (none: its box keeps what it shows); the credit card
// takes the balance as shown, and the whole amount owing instead when that counts 0 while
// something is owed (none: it keeps the balance).
std::optional<QString> debittaken(Money owing);
std::optional<QString> creditwhole(Money credit, Money owing);

}  // namespace tillora::payment
