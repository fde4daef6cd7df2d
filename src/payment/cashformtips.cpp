// The tip panel: opened on a card transaction by a "Finalize", or by "Add Cash Tips " once the
// payment was processed; the keypad types the tip and the new total follows it. Its "Process"
// gives the card transaction its tip at the card gateway, or keeps the tip for its `tips` row,
// and completes the payment through OK. The tip box of the screen itself is formatted here.
#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/devices/printitem.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "payment/cashform.h"

namespace tillora::payment {

void cashform::connectTipControls() {
    connect(tipbutt, &QPushButton::clicked, this, &cashform::tipbutt_Click);
    connect(probutt[13], &QPushButton::clicked, this, &cashform::probutt_Click);
    connect(Command94, &QPushButton::clicked, this, &cashform::Command94_Click);
    connect(tipamount, &QLineEdit::textChanged, this, &cashform::tipamount_Change);
    // After the tender box's own handler, which has taken or refused the text by then.
    connect(tiptext, &QLineEdit::textChanged, this, &cashform::tiptext_Change);
}

void cashform::resettips() {
    tipframe->hide();
    tipbutt->hide();
    tipprocessed = false;
    cashtip = cardtip = gatewaytip = false;
    debitfinal = creditfinal = Money();
    tips_.drop();
}

void cashform::tiptext_Change() {
    // Written back once; that change finds the text formatted already.
    if (const std::optional<QString> formatted = reformattedtip(tiptext->text()))
        tiptext->setText(*formatted);
    settarget(KeyTarget::Tips);
}

void cashform::tipbutt_Click() {
    settarget(KeyTarget::Fin);
    tipamount->clear();
    tipframe->show();
    tipframe->raise();
    tipamount->setFocus();
    totalamount->setText(devices::generalNumber(dueamount_.toDouble()));
    cashtip = true;
    gatewaytip = false;
    transid->setText(request_.billno);
}

void cashform::tipamount_Change() {
    // A tip that is no amount adds nothing: "5x" is no tip of 5.00, "-5" none taken off.
    const Money tip = readtender(tipamount->text()).amount;
    const Money base = tipbase(!Frame3->isHidden(), creditfinal, debitfinal, amountOf(cardtext1));
    totalamount->setText((tip + base).format(QStringLiteral("####0.00")));
}

void cashform::probutt_Click() {
    // A press that reaches the frame after it closed (a double tap) does nothing.
    if (tipframe->isHidden()) return;
    // A tip that is no amount, or a negative one, is never sent or stored: the frame stays
    // open with it for correcting.
    const TenderReading typed = readtender(tipamount->text());
    if (!typed.taken()) {
        dialogs::msgBox(typed.refusal, dialogs::Icon::Exclamation);
        return;
    }
    settarget(KeyTarget::None);
    Money stored = typed.amount;
    if (gatewaytip) {
        // Whatever the adjustment's outcome, the payment is completed; a tip the card took is
        // the waiter's card tip of the shift.
        if (!processchargeitpro(typed.amount)) stored = Money();
        tipamount->clear();
        tipframe->hide();
    }
    // Stored once the payment itself is recorded, so never a tip without its payment; a
    // later press stands for the tip instead of adding another.
    tips_.keep(stored, !cashtip);
    tipframe->hide();
    tipprocessed = true;
    processpayment();
}

bool cashform::processchargeitpro(Money tip) {
    const TipAdjustment adjustment = tips_.check(transid->text(), tip, totalamount->text());
    switch (adjustment.kind) {
        case TipAdjustment::Kind::NoTransaction:
            dialogs::msgBox(QStringLiteral("You must enter a valid Transaction ID of the "
                                           "Transaction you wish to add the Tip Amount to"),
                            dialogs::Icon::Critical);
            return false;
        case TipAdjustment::Kind::NoTip:
            return false;
        case TipAdjustment::Kind::NoTotal:
            dialogs::msgBox(QStringLiteral("You must enter a new Total Amount, greater than Zero"),
                            dialogs::Icon::Critical);
            return false;
        case TipAdjustment::Kind::Adjusted:
            // A transaction has its tip once: a second press never charges the card again.
            return adjustment.approved;
        case TipAdjustment::Kind::Due:
            break;
    }
    const QString& transaction = adjustment.transaction;
    if (dialogs::msgBox(QStringLiteral("Are you sure the Transaction ID and Tip Amount is correct"),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return false;
    const std::optional<QString> settings = readgatewaysettings();
    if (!settings) return false;
    const std::unique_ptr<cardgateway> gateway = makecardgateway();
    gateway->configure(*settings);
    gateway->reset();
    GatewayRequest& request = gateway->request();
    request.transactionId = transaction;
    request.tip = tip;
    request.amount = adjustment.newtotal;
    request.reference = QStringLiteral("Tip");
    request.clerk = request_.staff;
    tips_.sent(transaction);
    const GatewayOutcome outcome = gateway->tipadjust();
    // The payment completes either way; the member is told that the card kept its old total.
    if (outcome != GatewayOutcome::Approved) {
        dialogs::msgBox(format::lines({notapprovedheading(QStringLiteral("The Tip"), outcome),
                                       gateway->response().resultText}),
                        dialogs::Icon::Exclamation);
        return false;
    }
    tips_.approved(transaction);
    return true;
}

bool cashform::recordpaneltip(const PaymentRecord& payment) {
    const std::optional<TipPanel::Tip> tip = tips_.due(payment.payid);
    if (!tip) return true;
    try {
        recordtip(app::sharedDatabase(), payment, tip->amount, tip->cardtip);
    } catch (const db::DbError& e) {
        // Rolled back: the payment stands, the tip is not stored, and the screen stays open.
        dialogs::msgBox(failuremessage(e), dialogs::Icon::Critical);
        return false;
    }
    tips_.recorded(payment.payid);
    return true;
}

void cashform::Command94_Click() {
    tipframe->hide();
    tipamount->clear();
    settarget(KeyTarget::None);
}

}  // namespace tillora::payment
