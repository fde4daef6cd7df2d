/*
 * Looks up archived card sales and sends refunds and tip adjustments to the card gateway. Both
 * kinds of request take the same path: a new gateway is configured, reset, filled in through its
 * request and run, and its response is stored in the answer before the gateway is destroyed.
 * Nothing here writes to the database.
 */
#include "drawer/rules/cardactions.h"

#include "common/db/recordset.h"
#include "common/format/number.h"

namespace tillora::drawer {

std::optional<CardPayment> findcardpayment(db::Database& shared, const QString& approval) {
    const db::Recordset found = db::Recordset::select(
        shared,
        QStringLiteral("SELECT approvno, cardpaid, transid FROM savedbills WHERE approvno = ? "
                       "ORDER BY rowid LIMIT 1"),
        {approval.trimmed()});
    if (found.isEmpty()) return {};
    return CardPayment{found.text(QStringLiteral("approvno")),
                       Money::fromDouble(found.number(QStringLiteral("cardpaid"))),
                       found.text(QStringLiteral("transid"))};
}

QString gatewaynumber(const QString& text) {
    return format::cstr(format::val(text));
}

GatewayAnswer sendrefund(const QString& settings, const Refund& refund) {
    const std::unique_ptr<payment::cardgateway> gateway = payment::makecardgateway();
    gateway->configure(settings);
    gateway->reset();
    payment::GatewayRequest& request = gateway->request();
    request.clerk = refund.clerk;
    request.reference = QStringLiteral("Refund");
    request.amount = refund.amount;
    // Both references are reduced to plain numbers, so an approval number of "000123" is sent as
    // "123".
    request.priorReference = gatewaynumber(refund.transref);
    request.transactionId = gatewaynumber(refund.untrans);
    GatewayAnswer answer;
    // The kind decides only which call is made; the request is filled in the same way for credit
    // and debit.
    answer.outcome =
        refund.kind == CardKind::Credit ? gateway->creditrefund() : gateway->debitrefund();
    answer.response = gateway->response();
    return answer;
}

GatewayAnswer sendtip(const QString& settings, const TipAdjustment& tip) {
    const std::unique_ptr<payment::cardgateway> gateway = payment::makecardgateway();
    gateway->configure(settings);
    gateway->reset();
    payment::GatewayRequest& request = gateway->request();
    // Unlike the references of a refund, this id stays text with only the blanks around it
    // removed, so leading zeros are kept.
    request.transactionId = tip.transid.trimmed();
    request.tip = tip.tip;
    // The amount is the total as handed in, not a sum made here: for a tip of 5.00 on a sale of
    // 40.00 the caller passes 45.00.
    request.amount = tip.total;
    request.reference = QStringLiteral("Tip");
    request.clerk = tip.clerk;
    GatewayAnswer answer;
    answer.outcome = gateway->tipadjust();
    answer.response = gateway->response();
    return answer;
}

}  // namespace tillora::drawer
