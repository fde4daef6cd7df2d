// Function deposits on the payment screen: the deposit carried into a bill before the screen
// opens, and a deposit's result handed to the function screen after its commit; the gateway's
// card amounts held to the bill's approved marks.
#include "common/app/openers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "customers/customerscreens.h"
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
