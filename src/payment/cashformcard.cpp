// The payment screen's card payments: the credit card authorised outside the gateway, the
// gateway's Authorize and Finalize buttons with the tip frame they open, the card sale and the card
// marks on the bill's row. A mark is taken, committed, before the card is charged, and only on a
// bill that carries none, and the answer is written in a second small unit, so that a bill once
// sent to the card service is never offered the same sale again; a mark whose answer never came
// is settled at the next opening. Also the second currency offered at opening, and the pole
// display blanked while another screen is in front.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/db/transaction.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "payment/cashform.h"
#include "payment/rules/cardmarks.h"
#include "payment/rules/cardsettle.h"
#include "preferences/rules/snapshot.h"

namespace tillora::payment {

namespace {

const QString kShown = QStringLiteral("####0.00");

// What the member is told of a sale the card gateway failed or gave no answer in time: unlike a
// decline, the card may have been charged all the same.
QString saleunanswered(bool debit, GatewayOutcome outcome, const QString& resulttext) {
    const QString sale = QStringLiteral("The %1 Card Sale").arg(cardkind(debit));
    return cardlines({outcome == GatewayOutcome::TimedOut
                          ? sale + QStringLiteral(" got no answer in time from the card gateway")
                          : notapprovedheading(sale, outcome),
                      resulttext,
                      QStringLiteral("The card may have been charged: check the card terminal "
                                     "before the card is charged again")});
}

}  // namespace

void cashform::connectCardControls() {
    connect(dualbutt, &QPushButton::clicked, this, &cashform::dualbutt_Click);
    connect(Command7, &QPushButton::clicked, this, [this] { cardFinalize(true); });
    connect(Command8, &QPushButton::clicked, this, [this] { cardFinalize(false); });
    connect(fin1, &QPushButton::clicked, this, &cashform::fin1_Click);
    connect(alldebit, &QPushButton::clicked, this, &cashform::alldebit_Click);
    connect(allcredit, &QPushButton::clicked, this, &cashform::allcredit_Click);
    connect(auth1, &QPushButton::clicked, this, &cashform::auth1_Click);
    connect(Command4, &QPushButton::clicked, this, [this] { cardAuthorize(true); });
    connect(Command6, &QPushButton::clicked, this, [this] { cardAuthorize(false); });
}

void cashform::cardOpening() {
    const bool usa = preferences::settings().locale() == QLatin1String("USA");
    auth1->setVisible(usa);
    fin1->setVisible(usa);
    for (QPushButton* b : {auth1.data(), fin1.data(), Command4.data(), Command6.data(),
                           Command7.data(), Command8.data()})
        b->setEnabled(true);
    cardslipprinted = false;
    debitfinal = creditfinal = Money();
    gatewaytip = cardtip = false;
    // A card reply belongs to its bill: no other bill's receipt may show it.
    if (request_.payingbill() != cardbill_) {
        cardapproved = false;
        cardtransid.clear();
        cardapproval.clear();
        cardnumber.clear();
        cardtype.clear();
        cardbill_.clear();
    }
}

// The guest may pay in the second currency: then the amount to pay is converted and every
// amount on the screen is in that currency.
void cashform::askSecondCurrency(double rate, const QString& xsymbol) {
    exchrate = rate;
    exchsymbol = xsymbol;
    dualbutt->setVisible(rate != 0);
    const QString paying = request_.payingbill();
    const CurrencyOffer offer =
        secondcurrency(rate, xsymbol, localsymbol_, paying, topay_, dualpay, converted_);
    if (offer.kind == CurrencyOffer::Kind::Converted) {
        symbol->setText(xsymbol);
        return;
    }
    dualpay = false;
    if (offer.kind == CurrencyOffer::Kind::None) return;
    if (dialogs::msgBox(offer.question, dialogs::Icon::Question, dialogs::Buttons::YesNo) !=
        dialogs::Answer::Yes)
        return;
    dualpay = true;
    topay_ = owing_ = offer.converted;
    const QString converted = offer.converted.format(QStringLiteral("###0.00"));
    total->setText(converted);
    showbalance(converted);
    // Every tender from here is in the second currency, and so is what they are owed against.
    dueamount_ = offer.converted;
    symbol->setText(xsymbol);
    converted_ = {paying, offer.converted};
}

void cashform::dualbutt_Click() {
    dialogs::msgBox(
        format::lines({QStringLiteral("DUAL CURRENCY INFORMATION"),
                       QStringLiteral("====================================="),
                       QStringLiteral("Afte a Payment was as accepted using the second currency"),
                       QStringLiteral("All transaction will be recorded in the local currency"),
                       QStringLiteral("Affecting all End of Shift Z-read and all Reporting")}),
        dialogs::Icon::Information);
}

void cashform::formDeactivate() {
    polefound = false;
    try {
        const std::optional<QString> poleprinter = stationpole();
        if (!poleprinter) return;
        polefound = devices::findprinter(*poleprinter, devices::Match::Exact).found;
        if (!polefound) return;
        devices::Printers& printer = devices::printers();
        for (int line = 0; line < 2; ++line) {
            printer.setFontName(QStringLiteral("Times New Roman"));
            printer.setFontSize(7);
            printer.print();
        }
        printer.endDoc();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError&) {
        // The pole display is the guest's view only: a printer that fails loses no payment.
    }
}

void cashform::cardMarks(const CardMarks& marks) {
    const CardOffer offer = cardoffer(marks, usegateway_);
    if (offer.finalizeonly) {
        auth1->setEnabled(false);
        fin1->setEnabled(true);
    }
    if (offer.salesclosed) closecardsales(offer.debitfinalize, offer.creditfinalize);
    if (offer.sectionclosed) cardbutt->hide();
    // The gateway's amounts are shown with the sale's Finalize, as the member was told when the
    // sale was authorised.
    if (offer.resumedebit) {
        const bool debit = *offer.resumedebit;
        Frame2->hide();
        Frame3->show();
        (debit ? debitpay : creditpay)->setFocus();
        settarget(debit ? KeyTarget::DebitPay : KeyTarget::CreditPay);
    }
}

void cashform::closecardsales(bool debit, bool credit) {
    Command4->setEnabled(false);
    Command6->setEnabled(false);
    Command7->setEnabled(debit);
    Command8->setEnabled(credit);
}

SettleSteps cashform::settlesteps() {
    return {
        .asksale = [this](GatewayResponse& reply) { return asksale(reply); },
        .keepsale = [this](bool debit,
                           const GatewayResponse& reply) { return keepfoundsale(debit, reply); },
        .clearsale = [this](bool debit) { return clearsale(debit); },
        .tell = [](const QString& text) { dialogs::msgBox(text, dialogs::Icon::Information); },
        .confirm =
            [](const QString& question) {
                return dialogs::msgBox(question, dialogs::Icon::Question,
                                       dialogs::Buttons::YesNo) == dialogs::Answer::Yes;
            }};
}

GatewayOutcome cashform::asksale(GatewayResponse& reply) {
    const std::optional<QString> settings = readgatewaysettings();
    if (!settings) return GatewayOutcome::Failed;
    cardgateway& gateway = cardservice(*settings);
    gateway.request().clerk = request_.staff;
    gateway.request().reference = salereference(request_);
    const GatewayOutcome outcome = gateway.findsale();
    reply = gateway.response();
    // Charged without a transaction to record is no answer.
    if (outcome == GatewayOutcome::Approved &&
        (!gateway.approved() || reply.transactionId.trimmed().isEmpty()))
        return GatewayOutcome::Failed;
    return outcome;
}

bool cashform::keepfoundsale(bool debit, const GatewayResponse& reply) {
    const CardRow row = cardrowof(request_);
    // Not stored: the sale stays open, its card closed, and the next opening asks again.
    if (!cardwrite([&](db::Database& shared) {
            storecardanswer(shared, row, debit, reply.transactionId);
        }))
        return false;
    keepreply(reply);
    dialogs::msgBox(cardlines({opensaletext(debit),
                               QStringLiteral("The card service has it as charged: ") +
                                   transactiontext(cardtransid, cardapproval),
                               QStringLiteral("It is kept as this bill's card payment: the card is "
                                              "not charged again")}),
                    dialogs::Icon::Information);
    return true;
}

bool cashform::clearsale(bool debit) {
    const CardRow row = cardrowof(request_);
    return cardwrite([&](db::Database& shared) { clearcardmark(shared, row, debit); });
}

// Emptying the other card first lets the balance rise again, so the whole remaining balance
// lands on the card chosen.
void cashform::alldebit_Click() {
    creditpay->clear();
    debitpay->setText(balance_);
}

void cashform::allcredit_Click() {
    debitpay->clear();
    creditpay->setText(balance_);
}

void cashform::auth1_Click() {
    polefound = false;  // the guest's display keeps what it shows while the bill stays open
    cardflow = true;
    if (amountOf(cardtext1).isZero() && owing_ > Money())
        cardtext1->setText(format::cstr(owing_.toDouble()));
    if (!cardslipprinted) printbill();
    if (!markauthorised()) return;
    leaveidle();
}

void cashform::cardAuthorize(bool debit) {
    cardflow = true;
    takeCardAmount(debit);
    const bool sale = salewanted(usegateway_, amountOf(debitpay), amountOf(creditpay));
    if (!chargeCard(debit)) return;
    // The bill stays open: the member is told the sale and the way to complete it.
    if (sale)
        dialogs::msgBox(
            cardlines({QStringLiteral("The %1 Card sale of this bill is authorised: ")
                               .arg(cardkind(debit)) +
                           transactiontext(cardtransid, cardapproval),
                       QStringLiteral("The bill stays open on its table: at its next payment touch "
                                      "Finalize beside the card's amount to add the tip and take "
                                      "the payment")}),
            dialogs::Icon::Information);
    leaveidle();
}

// The twins take the balance each in its own way: the debit card only a balance above zero,
// the credit card the balance shown as it stands, then the whole of it when that counts 0.
void cashform::takeCardAmount(bool debit) {
    if (debit) {
        if (const std::optional<QString> taken = debittaken(owing_)) debitpay->setText(*taken);
        creditpay->clear();
    } else {
        debitpay->clear();
        creditpay->setText(balance_);
        if (const std::optional<QString> whole = creditwhole(amountOf(creditpay), owing_))
            creditpay->setText(*whole);
    }
}

// Marks the bill, charges the card and prints the bill once; false when the screen stays: the
// mark could not be taken (the card is then not charged), the sale was not approved, or its
// answer could not be stored. A card sale's slip is printed once the sale is approved, so that
// it carries the transaction a tip is later added to, and a declined card gets no slip to sign.
bool cashform::chargeCard(bool debit) {
    const bool sale = salewanted(usegateway_, amountOf(debitpay), amountOf(creditpay));
    if (!sale && !cardslipprinted) printbill();
    if (!takemark(debit)) return false;
    if (debit) creditpay->clear();
    if (sale) {
        handlecard();
        if (!cardapproved || !cardstored_) {
            Command2->show();
            // Charged without its answer stored: no card of this bill until the next opening
            // settles it.
            if (cardapproved) closecardsales(false, false);
            return false;
        }
        if (!cardslipprinted) printbill();
    }
    // Charged: neither Authorize charges a card of this bill again on this opening.
    closecardsales(debit, !debit);
    return true;
}

bool cashform::takemark(bool debit) {
    MarkTaken taken = MarkTaken::NoBill;
    const CardRow row = cardrowof(request_);
    if (!cardwrite([&](db::Database& shared) { taken = takecardmark(shared, row, debit); }))
        return false;
    if (taken == MarkTaken::Taken) return true;
    dialogs::msgBox(taken == MarkTaken::Started
                        ? QStringLiteral("The card was not charged: a card sale of this bill was "
                                         "already started at this or another workstation")
                        : QStringLiteral("The card was not charged: this bill is no longer among "
                                         "the open bills"),
                    dialogs::Icon::Exclamation);
    return false;
}

// A Finalize on a bill not yet charged for its card charges it as Authorize does, then opens
// the tip frame on the sale; on a bill already charged it only takes the balance and opens the
// tip frame on the stored transaction, without a second sale.
void cashform::cardFinalize(bool debit) {
    QLineEdit* amount = debit ? debitpay : creditpay;
    if ((debit ? Command4 : Command6)->isEnabled()) {
        cardflow = true;
        takeCardAmount(debit);
        (debit ? debitfinal : creditfinal) = amountOf(amount);
        if (!chargeCard(debit)) return;
    } else {
        amount->setText(format::cstr(owing_.toDouble()));
        (debit ? debitfinal : creditfinal) = amountOf(amount);
    }
    totalamount->setText(amountOf(amount).format(kShown));
    gatewaytip = true;
    openTipframe(cardtransid);
}

void cashform::fin1_Click() {
    cardtip = true;
    if (auth1->isEnabled()) {
        cardflow = true;
        if (amountOf(cardtext1).isZero() && owing_ > Money())
            cardtext1->setText(format::cstr(owing_.toDouble()));
        if (!cardslipprinted) printbill();
        if (!markauthorised()) return;
    } else if (owing_ > Money()) {
        cardtext1->setText(format::cstr(owing_.toDouble()));
    }
    openTipframe(request_.payingbill());
    totalamount->setText(amountOf(cardtext1).format(kShown));
}

void cashform::openTipframe(const QString& transaction) {
    tipframe->show();
    tipframe->raise();
    transid->setText(transaction);
    settarget(KeyTarget::Fin);
    tipamount->setFocus();
}

std::optional<QString> cashform::readgatewaysettings() {
    try {
        db::Database shared = app::sharedDatabase();
        return gatewaysettings(shared);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return std::nullopt;
    }
}

cardgateway& cashform::cardservice(const QString& settings) {
    if (!gateway_) gateway_ = makecardgateway();
    gateway_->configure(settings);
    gateway_->reset();
    return *gateway_;
}

void cashform::keepreply(const GatewayResponse& reply) {
    cardapproved = true;
    cardtransid = reply.transactionId;
    cardapproval = reply.approvalNumber;
    cardnumber = maskedcardnumber(reply.cardNumber);
    cardtype = reply.cardType;
    cardbill_ = request_.payingbill();
}

void cashform::handlecard() {
    const Money debit = amountOf(debitpay);
    const Money credit = amountOf(creditpay);
    if (debit <= Money() && credit <= Money()) return;
    // One sale a call: the callers leave the other card empty, and a second sale would hide
    // the first one's answer.
    const bool isdebit = debit > Money();
    const CardRow row = cardrowof(request_);
    cardstored_ = false;
    const std::optional<QString> settings = readgatewaysettings();
    if (!settings) {
        cardapproved = false;
        clearsale(isdebit);
        return;
    }
    cardgateway& gateway = cardservice(*settings);
    GatewayRequest& request = gateway.request();
    request.clerk = request_.staff;
    request.reference = salereference(request_);
    request.amount = isdebit ? debit : credit;
    const GatewayOutcome outcome = isdebit ? gateway.debitsale() : gateway.creditsale();
    if (!gateway.approved()) {
        cardapproved = false;
        clearsale(isdebit);
        // A decline is plain at the terminal; a failure or a time-out leaves the card unknown.
        if (outcome == GatewayOutcome::Failed || outcome == GatewayOutcome::TimedOut)
            dialogs::msgBox(saleunanswered(isdebit, outcome, gateway.response().resultText),
                            dialogs::Icon::Exclamation);
        return;
    }
    keepreply(gateway.response());
    cardstored_ = cardwrite(
        [&](db::Database& shared) { storecardanswer(shared, row, isdebit, cardtransid); });
}

bool cashform::cardwrite(const std::function<void(db::Database&)>& write) {
    try {
        db::Database shared = app::sharedDatabase();
        write(shared);
        return true;
    } catch (const db::DbError& e) {
        // The unit is rolled back by now: the message waits on no open transaction.
        dialogs::unableToComplete(e.description());
        return false;
    }
}

bool cashform::markauthorised() {
    const CardRow row = cardrowof(request_);
    return cardwrite([&](db::Database& shared) { payment::markauthorised(shared, row); });
}

}  // namespace tillora::payment
