#pragma once

#include <QString>

#include "common/forms/form.h"
#include "payment/cashform.h"

namespace tillora::test {

// A bill as PAY hands it over to the payment screen, taken by Kim.
struct HandOver {
    QString table = "T1";
    QString amount = "50.00";
    QString bill = "77";
    QString sbbill;  // the split part paid; empty for the whole bill
};

// The payment screen filled with the hand-over, then shown.
inline payment::cashform& handover(const HandOver& h) {
    payment::cashform& c = forms::loaded<payment::cashform>();
    c.bill->setText(h.bill);
    c.usertext->setText("Kim");
    c.tabelno->setText(h.table);
    c.balancetext->setText(h.amount);
    c.total->setText(h.amount);
    c.partpay->setText(h.sbbill.isEmpty() ? "false" : "true");
    c.sbbill = h.sbbill;
    c.show();
    return c;
}

}  // namespace tillora::test
