#pragma once

#include <QString>

#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"

namespace tillora::test {

// A bill as PAY hands it over to the payment screen, taken by Kim.
struct HandOver {
    QString table = "T1";
    QString amount = "50.00";
    QString bill = "77";
    QString sbbill;  // the split part paid; empty for the whole bill
    QString staff = "Kim";
};

// The request PAY makes of the hand-over.
inline payment::PaymentRequest request(const HandOver& h) {
    payment::PaymentRequest r;
    r.paying = h.sbbill.isEmpty() ? payment::payingfor(h.table) : payment::Paying::SplitPart;
    r.tableid = h.table;
    r.billno = h.bill;
    r.splitno = h.sbbill;
    r.due = Money::fromDouble(format::val(h.amount));
    r.staff = h.staff;
    // The workstation and the bill as the order screen holds them, as PAY hands them over; a
    // deposit comes from the function screen with no bill.
    const orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    if (!order.isLoaded()) return r;
    r.workstation = order.pcid->text();
    if (r.paying != payment::Paying::Deposit)
        r.bill = order.paymentrequest(r.staff, r.paying == payment::Paying::SplitPart).bill;
    return r;
}

// What the member is told of a card sale authorised on a bill that stays open.
inline QString authorised(const char* kind, const QString& transaction) {
    return QStringLiteral(
               "The %1 Card sale of this bill is authorised: %2\rThe bill stays open "
               "on its table: at its next payment touch Finalize beside the card's "
               "amount to add the tip and take the payment")
        .arg(QString::fromLatin1(kind), transaction);
}
inline QString authorised(const char* kind, int sale) {
    return authorised(
        kind,
        QStringLiteral("Trans ID: TS%1, Approval No: TP%1").arg(sale, 6, 10, QLatin1Char('0')));
}

// The payment screen opened on the hand-over.
inline payment::cashform& handover(const HandOver& h) {
    payment::cashform& c = forms::loaded<payment::cashform>();
    c.open(request(h));
    return c;
}

}  // namespace tillora::test
