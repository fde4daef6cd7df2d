// Function deposits on the payment screen: the deposit carried into a bill before the screen
// opens, and a deposit's result handed to the function screen after its commit; the gateway's
// card amounts held to the bill's approved marks.
#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/rules/deposit.h"
#include "tables/seltable.h"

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

void cashform::handdeposit(const PaymentRecord& payment) {
    const DepositResult result = depositresult(payment);
    customers::funcform& function = forms::loaded<customers::funcform>();
    function.takedeposit(result);
    try {
        function.prc();
        function.record();
    } catch (const db::DbError& e) {
        // The deposit is recorded; the booking keeps its fields for the function screen.
        dialogs::unableToComplete(e.description());
        return;
    }
    function.clear();
    dialogs::msgBox(
        QStringLiteral("Payment for this Function has been successfully processed and recorded"),
        dialogs::Icon::Information);
}

void cashform::unloadto(bool tableplan) {
    // A deposit is taken from the function screen, which stays open beneath: the member goes
    // back to it, not into the working area, which asks for a pincode of its own.
    const bool deposit = request_.deposit();
    const bool unpaid = !recorded_;
    unload();
    customers::funcform& function = forms::instance<customers::funcform>();
    if (deposit && function.isLoaded()) {
        // Left by any road without paying, the deposit is over: the day's functions go on
        // their tables again and another function can be loaded.
        if (unpaid) function.clear();
        function.show();
    } else if (tableplan) {
        forms::instance<tables::seltable>().show();
    } else {
        forms::instance<orderentry::enterceipt>().show();
    }
}

void cashform::leaveidle() {
    tell(PaymentOutcome::Kind::PayLater);
    leave(false);
}

void cashform::tell(PaymentOutcome::Kind kind) {
    emit paymentoutcome({.kind = kind,
                         .tableid = request_.tableid,
                         .partpay = request_.splitpart(),
                         .quicksale = request_.quicksale(),
                         .tableplan = tableplan_});
}

std::optional<Refusal> cashform::unapprovedcard() const {
    const Tenders t = tenders();
    try {
        return checkcardmarks(app::sharedDatabase(), {usegateway_, request_.splitpart(),
                                                      request_.payingbill(), t.debit, t.credit});
    } catch (const db::DbError& e) {
        return Refusal{failuremessage(e)};
    }
}

}  // namespace tillora::payment
