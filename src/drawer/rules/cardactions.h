#pragma once

#include <QString>
#include <optional>

#include "common/db/database.h"
#include "common/money/money.h"
#include "payment/rules/cardgateway.h"

namespace tillora::drawer {

// A bill paid by card through the card gateway, as the paid-bill archive keeps it.
struct CardPayment {
    QString approvno;
    Money cardpaid;
    QString transid;
};

// The first archived bill whose approval number is the answer (blanks around it aside); the
// answer is only ever a value.
std::optional<CardPayment> findcardpayment(db::Database& shared, const QString& approval);

// A number the gateway is handed as text: the leading number of the text, in its shortest
// form ("000123" is "123", an approval number that begins with a letter is "0").
QString gatewaynumber(const QString& text);

enum class CardKind { Credit, Debit };

struct Refund {
    CardKind kind = CardKind::Credit;
    Money amount;
    QString clerk;
    QString transref;  // the approval number of the sale refunded
    QString untrans;   // the gateway's transaction id of that sale
};

struct GatewayAnswer {
    payment::GatewayOutcome outcome = payment::GatewayOutcome::Failed;
    payment::GatewayResponse response;
};

// A refund on a fresh gateway object configured with the settings text.
GatewayAnswer sendrefund(const QString& settings, const Refund& refund);

struct TipAdjustment {
    QString transid;  // as typed, blanks around it aside
    Money tip;
    Money total;  // the sale with the tip, as the member typed it
    QString clerk;
};

// A tip put on an earlier card sale, on a fresh gateway object.
GatewayAnswer sendtip(const QString& settings, const TipAdjustment& tip);

}  // namespace tillora::drawer
