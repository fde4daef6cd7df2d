/*
 * Works out from a payment request, the bill's card marks and a payment record which row carries
 * the marks, what reference a sale runs under, which card buttons stay open and what a refused
 * payment's message says. Only markauthorised writes to the database; the others compute from
 * their arguments alone. The marks cardoffer judges are those readcardmarks returns for a row such
 * as cardrowof names.
 */
#include "payment/rules/cardroads.h"

#include "common/db/database.h"
#include "common/db/transaction.h"
#include "common/format/messagetext.h"
#include "payment/rules/paymentrequest.h"
#include "payment/rules/processing.h"

namespace tillora::payment {

CardRow cardrowof(const PaymentRequest& request) {
    return {request.splitpart(), request.payingbill()};
}

QString salereference(const PaymentRequest& request) {
    return QStringLiteral("#") + request.payingbill();
}

bool salewanted(bool usegateway, Money debit, Money credit) {
    return usegateway && (debit > Money() || credit > Money());
}

void markauthorised(db::Database shared, const CardRow& row) {
    const QString table = row.splitpart ? QStringLiteral("sbtables") : QStringLiteral("tables");
    const QString key = row.splitpart ? QStringLiteral("sbbillno") : QStringLiteral("billno");
    db::Transaction unit(shared);
    // Both %1 places take the table name and %2 the key column; the mark and the key are bound as
    // parameters.
    shared.execute(QStringLiteral("UPDATE %1 SET auth = ? WHERE rowid = (SELECT rowid FROM %1 "
                                  "WHERE %2 = ? LIMIT 1)")
                       .arg(table, key),
                   {1, row.key});
    unit.commit();
}

CardOffer cardoffer(const CardMarks& marks, bool usegateway) {
    CardOffer offer;
    const bool started = marks.dauth || marks.crauth;
    // Also true when no sale was started, so each use below tests started as well. With dauth set
    // and an empty transid, only salesclosed and sectionclosed become true; with transid
    // "TS000001", debitfinalize does too.
    const bool answered = !marks.unanswered();
    offer.finalizeonly = marks.auth;
    offer.salesclosed = started;
    offer.debitfinalize = started && marks.dauth && answered;
    offer.creditfinalize = started && marks.crauth && answered;
    offer.sectionclosed = marks.auth || started;
    // Left unset, resumedebit means nothing to resume, while false means the credit card.
    if (usegateway && started && answered && !marks.transid.isEmpty())
        offer.resumedebit = marks.dauth;
    return offer;
}

QString transactiontext(const QString& transid, const QString& approval) {
    QString text = QStringLiteral("Trans ID: ") + transid;
    if (!approval.isEmpty()) text += QStringLiteral(", Approval No: ") + approval;
    return text;
}

std::optional<QString> cardrefusal(const PaymentRecord& payment) {
    const bool card = payment.tenders.debit > Money() || payment.tenders.credit > Money();
    if (!payment.facts.usegateway || !card || payment.facts.cardtransid.trimmed().isEmpty())
        return std::nullopt;
    return format::lines(
        {QStringLiteral("This payment was not recorded: its bill or gift card was taken at "
                        "another workstation meanwhile"),
         QStringLiteral("Its card was charged: ") +
             transactiontext(payment.facts.cardtransid, payment.facts.cardapproval)});
}

}  // namespace tillora::payment
