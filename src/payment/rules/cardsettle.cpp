/*
 * Settles a card sale that is marked on the bill but has no stored answer, and supplies the
 * amounts and texts the card section shows. settleunanswered asks the card service first and turns
 * to the member only when the service cannot tell. It acts through the callbacks in SettleSteps
 * and changes its own copy of the marks only after the matching step reports success.
 */
#include "payment/rules/cardsettle.h"

namespace tillora::payment {

namespace {

const QString kShown = QStringLiteral("####0.00");

}  // namespace

QString cardkind(bool debit) {
    return debit ? QStringLiteral("Debit") : QStringLiteral("Credit");
}

// Blank parts are dropped, so an empty result text from the gateway leaves no gap in the message.
QString cardlines(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty()) kept << part;
    return kept.join(QLatin1Char('\r'));
}

QString opensaletext(bool debit) {
    return QStringLiteral("A %1 Card sale of this bill was stopped before its answer was stored")
        .arg(cardkind(debit));
}

CardMarks settleunanswered(CardMarks marks, const SettleSteps& steps) {
    if (!marks.unanswered()) return marks;
    const bool debit = marks.dauth;
    GatewayResponse reply;
    switch (steps.asksale(reply)) {
        case GatewayOutcome::Approved:
            // If the answer could not be kept, transid stays empty and the sale still counts as
            // unanswered.
            if (steps.keepsale(debit, reply)) marks.transid = reply.transactionId.trimmed();
            return marks;
        case GatewayOutcome::Declined:
            if (!steps.clearsale(debit)) return marks;
            steps.tell(cardlines({opensaletext(debit),
                                  QStringLiteral("The card service has no charge of it: the card "
                                                 "was not charged and may be charged again")}));
            break;
        case GatewayOutcome::Failed:
        case GatewayOutcome::TimedOut:
            // A Yes ends the test before clearsale runs, so the mark stays. After a No, the mark
            // must be cleared first, or the sale stays open as well.
            if (steps.confirm(cardlines(
                    {opensaletext(debit),
                     QStringLiteral("The card service could not tell whether the card was "
                                    "charged:"),
                     reply.resultText,
                     QStringLiteral("Check the card terminal: was the card charged?"),
                     QStringLiteral("Yes keeps the sale open and asks the card service again at "
                                    "the next opening; No lets the card be charged again")})) ||
                !steps.clearsale(debit))
                return marks;
            break;
    }
    (debit ? marks.dauth : marks.crauth) = false;
    return marks;
}

std::optional<QString> debittaken(Money owing) {
    if (owing > Money()) return owing.format(kShown);
    return std::nullopt;
}

// A credit amount already entered is left alone: credit 5.00 with 12.50 owing gives nothing,
// credit 0.00 gives the whole 12.50.
std::optional<QString> creditwhole(Money credit, Money owing) {
    if (credit.isZero() && owing > Money()) return owing.format(kShown);
    return std::nullopt;
}

}  // namespace tillora::payment
