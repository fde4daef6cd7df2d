// The drawer screen's card actions through the card gateway: refunds of earlier card payments
// and tips added to a credit card sale after it.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "drawer/drawform.h"
#include "drawer/rules/cardactions.h"
#include "drawer/rules/printouts.h"
#include "drawer/rules/records.h"

namespace tillora::drawer {

namespace {

using dialogs::Icon;
using payment::GatewayOutcome;

db::Database sharedDatabase() {
    return db::Database::open(app::glopath());
}

QString notLocated() {
    return QStringLiteral("A Transaction with the Transaction Reference could not be located");
}

// What the member is told of an operation the gateway did not approve.
void notApproved(const QString& what, const GatewayAnswer& answer) {
    // The heading follows from the outcome, and the gateway's own result text is the line beneath
    // it.
    dialogs::msgBox(format::lines({payment::notapprovedheading(what, answer.outcome),
                                   answer.response.resultText}),
                    Icon::Exclamation);
}

}  // namespace

// Finds the card payment to refund and fills the refund frame from it. Nothing goes to the gateway
// until cbutt_Click.
void drawform::dcreturn_Click() {
    // The payment, tip and refund frames take turns: opening one hides the other two.
    payframe->setVisible(false);
    tipframe->setVisible(false);
    const QString answer = dialogs::inputBox(
        QStringLiteral("Please enter the Approval ID of the Transaction you wish to refund"));
    if (answer.trimmed().isEmpty()) return;
    // Still empty after a successful read, it means that no payment has this approval ID. A failed
    // read has been told by attempt() and returns before that message.
    std::optional<CardPayment> paid;
    if (!attempt([&] {
            db::Database shared = sharedDatabase();
            paid = findcardpayment(shared, answer);
        }))
        return;
    if (!paid) {
        dialogs::msgBox(notLocated(), Icon::Critical);
        return;
    }
    returnframe->setVisible(true);
    returnframe->raise();
    // cbutt_Click searches by this text again, so it has to hold the approval number of the
    // payment found.
    transref->setText(paid->approvno);
    // The full card amount is proposed; a smaller one may be typed for a part refund.
    amount->setText(paid->cardpaid.toString());
    cashier->setText(usertext->text());
    untrans->setText(paid->transid);
}

// Checks the refund, sends it and prints its slip. The payment is looked up again, so the limit
// comes from the record and not from the amount box, which the member can change.
void drawform::cbutt_Click() {
    const TypedAmount typed = readTypedAmount(amount->text());
    if (refused(typed, QStringLiteral("You must enter an Amount, greater than Zero"))) return;
    std::optional<CardPayment> paid;
    QString settings;
    // The payment and the gateway settings are read before anything is sent, so a database failure
    // here ends the refund with no request made.
    if (!attempt([&] {
            db::Database shared = sharedDatabase();
            paid = findcardpayment(shared, transref->text());
            settings = payment::gatewaysettings(shared);
        }))
        return;
    if (!paid) {
        dialogs::msgBox(notLocated(), Icon::Critical);
        return;
    }
    // A refund gives back at most what the card paid for the bill.
    if (typed.value > paid->cardpaid) {
        // For a card payment of 50.00, a refund of 50.00 goes on and 50.01 ends here.
        dialogs::msgBox(QStringLiteral("The Amount to refund may not be more than ") +
                            paid->cardpaid.format(QString::fromLatin1(kPlainAmount)) +
                            QStringLiteral(", the amount paid by card"),
                        Icon::Critical);
        return;
    }
    // The kind is read below from Option1 alone, so without this check a refund with neither
    // option chosen would go out as a debit card refund.
    if (!Option1->isChecked() && !Option2->isChecked()) {
        dialogs::msgBox(QStringLiteral("You must select if the refund is a CREDIT CARD or DEBIT "
                                       "CARD refund"),
                        Icon::Information);
        return;
    }
    const bool credit = Option1->isChecked();
    const GatewayAnswer answer =
        sendrefund(settings, {credit ? CardKind::Credit : CardKind::Debit, typed.value,
                              cashier->text(), transref->text(), untrans->text()});
    // By now the gateway has approved the refund. A printer failure is told by attempt() and
    // changes nothing about the refund itself.
    if (answer.outcome == GatewayOutcome::Approved)
        attempt([&] {
            printrefund(billprinter_,
                        {credit ? QStringLiteral("Credit Card") : QStringLiteral("Debit Card"),
                         typed.value, answer.response.approvalNumber, answer.response.cardNumber});
        });
    else
        notApproved(QStringLiteral("The Refund"), answer);
    // Runs for an approved refund and for a refused one, so a second press cannot send the same
    // entry again; another try starts from the approval ID.
    exbutt_Click();
}

void drawform::exbutt_Click() {
    transref->clear();
    amount->clear();
    cashier->clear();
    returnframe->setVisible(false);
}

// Opens the tip frame in place of the other two. Unlike a refund, the transaction is not searched
// for; its ID is typed by the member.
void drawform::dctips_Click() {
    payframe->setVisible(false);
    returnframe->setVisible(false);
    tipframe->setVisible(true);
    tipframe->raise();
}

// Checks the ID, the tip and the new total in turn, asks the member to confirm, then sends the tip
// to the gateway.
void drawform::Command3_Click() {
    if (transid->text().trimmed().isEmpty()) {
        dialogs::msgBox(QStringLiteral("You must enter a valid Transaction ID of the Transaction "
                                       "you wish to add the Tip Amount to"),
                        Icon::Critical);
        return;
    }
    // The two amounts are refused with the message of each when they are not amounts above 0.
    const auto amountOf = [](QLineEdit* box, const QString& message) -> std::optional<Money> {
        // Only an amount too large gets the general message. Zero, an empty box, "-5" and "abc"
        // all get the message of their own box.
        const TypedAmount typed = readTypedAmount(box->text());
        if (typed.isAmount()) return typed.value;
        dialogs::msgBox(
            typed.kind == TypedAmount::Kind::TooLarge ? refusal(typed, QString()) : message,
            Icon::Critical);
        return {};
    };
    // A bad tip returns before the total is read, so the member sees one message at a time.
    const auto tip =
        amountOf(tipamount, QStringLiteral("You must enter a Tip Amount, greater than Zero"));
    if (!tip) return;
    const auto total = amountOf(
        totalamount, QStringLiteral("You must enter a new Total Amount, greater than Zero"));
    if (!total) return;
    // The ID goes to the gateway as typed, so the member is asked to look at it once more before
    // anything is sent.
    if (dialogs::msgBox(QStringLiteral("Are you sure the Transaction ID and Tip Amount is correct"),
                        Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    QString settings;
    if (!attempt([&] {
            db::Database shared = sharedDatabase();
            settings = payment::gatewaysettings(shared);
        }))
        return;
    // The tip and the new total are both sent as entered; neither is worked out from the other
    // here.
    const GatewayAnswer answer =
        sendtip(settings, {transid->text(), *tip, *total, usertext->text()});
    // After a refusal the frame keeps its entries, so they can be corrected; Command4_Click clears
    // them.
    if (answer.outcome != GatewayOutcome::Approved) notApproved(QStringLiteral("The Tip"), answer);
}

void drawform::Command4_Click() {
    transid->clear();
    tipamount->clear();
    totalamount->clear();
    tipframe->setVisible(false);
}

}  // namespace tillora::drawer
