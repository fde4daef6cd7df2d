/*
 * Makes the payment screen's hand-over fields as bare labels and line edits. createControls passes
 * each new widget to carry under a name and keeps the result in a QPointer, which turns null once
 * the widget is deleted.
 */
#include "payment/standins.h"

namespace tillora::payment {

cashform::cashform() : forms::StandinForm(QStringLiteral("cashform")) {}

void cashform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    // The fields are null until this runs. Names match their members, except that gifttext[0] is
    // carried as "gifttext_0".
    bill = carry(new QLineEdit, "bill");
    usertext = carry(new QLabel, "usertext");
    tabelno = carry(new QLabel, "tabelno");
    balancetext = carry(new QLineEdit, "balancetext");
    total = carry(new QLabel, "total");
    cashtext = carry(new QLineEdit, "cashtext");
    cashreceivedtext = carry(new QLineEdit, "cashreceivedtext");
    chequetext = carry(new QLineEdit, "chequetext");
    cardtext1 = carry(new QLineEdit, "cardtext1");
    cardtext2 = carry(new QLineEdit, "cardtext2");
    cardtext3 = carry(new QLineEdit, "cardtext3");
    cardtext4 = carry(new QLineEdit, "cardtext4");
    // >>> the hand-over of a split bill
    gifttext[0] = carry(new QLineEdit, "gifttext_0");
    partpay = carry(new QLineEdit, "partpay");
    // sbbill is a plain string, so it gets no widget here.
    cname = carry(new QLabel, "cname");
    // <<< the hand-over of a split bill
}

}  // namespace tillora::payment
