// Function deposits on the payment screen: the deposit carried into a bill before the screen
// opens; the way out and what the screens the payment came from are told; the gateway's card
// amounts held to the bill's approved marks.
#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "payment/cashform.h"
#include "payment/rules/deposit.h"

namespace tillora::payment {

void cashform::recordtrans(PrepaidDeposit deposit) {
    // The deposit line carries the amount with its sign; the takings take what was paid.
    if (deposit.prefun.isNegative()) deposit.prefun = -deposit.prefun;
    origin->setText(QStringLiteral("enterceipt"));
    prefun->setText(format::cstr(deposit.prefun.toDouble()));
    if (deposit.prefun > Money())
        recordprepaiddeposit(app::sharedDatabase(), app::localDatabase(), deposit);
    origin->clear();
    prefun->clear();
}

void cashform::unloadto(bool tableplan) {
    // Told once the screen is gone, as the request it held gave it.
    PaymentOutcome left = outcomeof(PaymentOutcome::Kind::Left, request_, tableplan_);
    left.tableplan = tableplan;
    left.unpaid = !recorded_;
    unload();
    emit paymentnotice(left);
}

void cashform::leaveidle() {
    tell(PaymentOutcome::Kind::PayLater);
    leave(false);
}

void cashform::tell(PaymentOutcome::Kind kind) {
    const PaymentOutcome told = outcomeof(kind, request_, tableplan_);
    if (ofpayment(kind))
        emit paymentoutcome(told);
    else
        emit paymentnotice(told);
}

std::optional<Refusal> cashform::unapprovedcard() const {
    const Tenders t = boxes_.tenders();
    try {
        return checkcardmarks(app::sharedDatabase(), {usegateway_, request_.splitpart(),
                                                      request_.payingbill(), t.debit, t.credit});
    } catch (const db::DbError& e) {
        return Refusal{failuremessage(e)};
    }
}

}  // namespace tillora::payment
