// The payment screen's work: its opening, the tender boxes and the balance, the keypads, the
// sections, the discount, the account tender, the pole display and the ways out.
#include <QSignalBlocker>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "drawer/drawform.h"
#include "payment/cashform.h"
#include "preferences/rules/snapshot.h"

namespace tillora::payment {

using dialogs::Icon;

namespace {

// The total and the change are written in this form; the balance after a discount and the notes
// keyed into the cash received use "####0.00" instead.
const QString kShown = QStringLiteral("###0.00");

// The tender box a box of the screen is, if it is one.
std::optional<TenderBox> boxof(const cashform& c, const QLineEdit* box) {
    // The list is built anew on each call because it holds the boxes of the screen passed in. A
    // box that is not listed, such as the tip panel's tipamount or the discount's currper, gives
    // no tender box.
    const std::pair<const QLineEdit*, TenderBox> kBoxes[] = {
        {c.tabtext, TenderBox::Tab},       {c.gifttext[0], TenderBox::Gift0},
        {c.gifttext[1], TenderBox::Gift1}, {c.gifttext[2], TenderBox::Gift2},
        {c.tiptext, TenderBox::Tip},       {c.chequetext, TenderBox::Cheque},
        {c.cardtext1, TenderBox::Card1},   {c.cardtext2, TenderBox::Card2},
        {c.cardtext3, TenderBox::Card3},   {c.cardtext4, TenderBox::Card4},
        {c.debitpay, TenderBox::Debit},    {c.creditpay, TenderBox::Credit},
        {c.cashtext, TenderBox::Cash},     {c.cashreceivedtext, TenderBox::CashReceived}};
    for (const auto& [shown, which] : kBoxes)
        if (box && shown == box) return which;
    return std::nullopt;
}

}  // namespace

// --- The tender boxes and the balance.

void cashform::watch(QLineEdit* box) {
    // The box is captured so that one handler serves them all. Pass only boxes that boxof lists,
    // as boxChanged dereferences its result without a test.
    connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
}

// This reads the amount boxes_ holds for the box and not the text on the screen. A box that is no
// tender box counts as zero.
Money cashform::amountOf(const QLineEdit* box) const {
    const std::optional<TenderBox> which = boxof(*this, box);
    return which ? boxes_.amount(*which) : Money();
}

// Text typed, keyed or set by the code ends up here, so boxes_ and the balance follow the boxes
// without further calls. A refused text is put back and goes no further: neither the balance nor
// the change is worked again.
void cashform::boxChanged(QLineEdit* box) {
    const TenderBox which = *boxof(*this, box);
    const TenderReading reading = boxes_.type(which, box->text());
    if (!reading.taken()) {
        // The box keeps the amount it had: a typing slip never becomes another amount.
        {
            // Without the blocker, putting the old amount back would raise textChanged and run the
            // handlers again in the middle of the refusal. The inner braces lift it before the
            // message is shown.
            const QSignalBlocker quiet(box);
            box->setText(boxes_.shown(which));
        }
        dialogs::msgBox(reading.refusal, Icon::Exclamation);
        return;
    }
    // A deposit's cash part is the cash the guest hands over, whichever pad fills it: the cash
    // received follows it, as the notes fill the cash received of a bill.
    if (box == cashtext && request_.deposit()) cashreceivedtext->setText(cashtext->text());
    // The balance comes first: on a quick sale cashChanged may take owing_ as the cash part, and
    // recompute is what sets it.
    recompute();
    if (box == cashtext || box == cashreceivedtext) cashChanged();
}

void cashform::showbalance(const QString& text) {
    balance_ = text;
    balancetext->setText(text);
}

// The balance text, its colour and owing_ are all worked from the same remainder, so they can't
// disagree. Once stillowed says that nothing is left, owing_ is zero, whatever the remainder is.
void cashform::recompute() {
    const Money left = owing(topay_, boxes_.tenders());
    owing_ = stillowed(left) ? left.roundedToCents() : Money();
    showbalance(balanceshown(left));
    QPalette p = Shape4->palette();
    p.setColor(QPalette::Window, stillowed(left) ? QColor(255, 0, 0) : QColor(0, 255, 0));
    Shape4->setPalette(p);
}

// On a quick sale with 12.50 owed, an empty cash box and 20.00 received, the cash part is taken as
// 12.50. As soon as the cash box holds text, its own amount counts instead.
void cashform::cashChanged() {
    const Money received = amountOf(cashreceivedtext);
    // A quick sale takes the cash before its cash part is set: the cash pays what is owed.
    const Money cashpart =
        request_.quicksale() && cashtext->text().trimmed().isEmpty() ? owing_ : amountOf(cashtext);
    change_ = changedue(received, cashpart).roundedToCents();
    changetext->setText(change_.format(kShown));
    const QString sym = preferences::settings().business().currsymbol;
    chtext->setText(changeline(localsymbol_, sym, received, cashpart));
    // The pole takes the change from the text of changetext, so that box has to be written before
    // this.
    writepole(pole::change(sym, dueamount_, changetext->text()));
}

// --- The keypads.

void cashform::showcashsalekeys() {
    done->setText(pad_.cashsalekeyed() ? QStringLiteral("y") : QString());
    csdone->setText(pad_.cashsalenoted() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The pad's target and its keyword in orgtext change together here. Aiming pad_ directly would
// leave the two apart.
void cashform::settarget(KeyTarget target) {
    pad_.aim(target);
    orgtext->setText(keyword(target));
}

// Pass null for `emptied` to keep what the box holds. Clearing a filled box runs its change
// handlers, so its tender leaves the balance at once.
void cashform::aim(KeyTarget target, QLineEdit* emptied) {
    settarget(target);
    if (emptied) emptied->clear();
    shownum();
}

void cashform::shownum() {
    for (QPushButton* key : Command3) key->setVisible(true);
}

// The keys write into the box returned here. CashReceived and CashSale share one box and differ
// only in how the pad treats the keys; None has no box and gives null.
QLineEdit* cashform::target() const {
    switch (pad_.target()) {
        case KeyTarget::None:
            break;
        case KeyTarget::Cash:
            return cashtext;
        case KeyTarget::CashReceived:
        case KeyTarget::CashSale:
            return cashreceivedtext;
        case KeyTarget::Cheque:
            return chequetext;
        case KeyTarget::Card1:
            return cardtext1;
        case KeyTarget::Card2:
            return cardtext2;
        case KeyTarget::Card3:
            return cardtext3;
        case KeyTarget::Card4:
            return cardtext4;
        case KeyTarget::DebitPay:
            return debitpay;
        case KeyTarget::CreditPay:
            return creditpay;
        case KeyTarget::Gift0:
        case KeyTarget::Gift1:
        case KeyTarget::Gift2:
            // The index is the distance from Gift0, so Gift0, Gift1 and Gift2 must stay
            // consecutive in KeyTarget: Gift2 gives 2, the third gift box.
            return gifttext[size_t(int(pad_.target()) - int(KeyTarget::Gift0))];
        case KeyTarget::Tips:
            return tiptext;
        case KeyTarget::Fin:
            return tipamount;
        case KeyTarget::Tab:
            return tabtext;
    }
    return nullptr;
}

// The pad decides what a key means and this only carries it out. The order counts: a key that both
// clears and types starts from an empty box, so "12" followed by such a "5" reads "5" and not
// "125". A `text` replaces the whole content, while `typed` is added at its end.
void cashform::keypad(int index) {
    QLineEdit* box = target();
    const PadKey key = pad_.key(index, amountOf(tiptext), request_.quicksale());
    if (key.clear) box->clear();
    if (key.marks) showcashsalekeys();
    if (key.typed) box->setText(box->text() + *key.typed);
    if (key.text) box->setText(*key.text);
}

void cashform::note(int index) {
    QLineEdit* box = target();
    const PadNote note = pad_.note(index, request_.quicksale());
    // The clearing comes before the sum below, so that a note meant to start afresh is not added
    // to the old cash received.
    if (note.clearreceived) {
        cashreceivedtext->clear();
        showcashsalekeys();
    }
    // A note adds to the amount already in the box: 10.00 and a note of 5.00 make 15.00. With no
    // target the note adds to nothing.
    if (box) box->setText((amountOf(box) + note.value).toString());
    // The cash received is formatted again whichever box took the note, since a deposit's cash box
    // also fills it. An empty one stays empty and does not turn into a zero.
    if (!cashreceivedtext->text().isEmpty())
        cashreceivedtext->setText(amountOf(cashreceivedtext).format(QStringLiteral("####0.00")));
}

// --- The sections.

void cashform::cashbutt_Click() {
    cashbutt->hide();
    if (request_.deposit()) {
        // A deposit has the cash part itself keyed in, so it starts from zero and the pad aims at
        // it. Other payments start with the balance filled in and key the cash received.
        cashtext->setText(QStringLiteral("0"));
        cashtext->setFocus();
        settarget(KeyTarget::Cash);
        // The copy is made here as well as in boxChanged, because setting a text the box already
        // holds raises no textChanged.
        cashreceivedtext->setText(cashtext->text());
        return;
    }
    // This is the balance still shown and not the whole bill, so tenders given before the cash are
    // already taken off.
    cashtext->setText(balance_);
    cashreceivedtext->setFocus();
    settarget(KeyTarget::CashReceived);
}

void cashform::cardbutt_Click() {
    cardbutt->hide();
    // One of the two frames shows, never both. The tip panel later looks at whether Frame3 is
    // hidden to choose the amount the tip is added to.
    Frame3->setVisible(usegateway_);
    Frame2->setVisible(!usegateway_);
    (usegateway_ ? debitpay : cardtext1)->setFocus();
    settarget(usegateway_ ? KeyTarget::DebitPay : KeyTarget::Card1);
}

void cashform::giftshield_Click() {
    const QString typed = dialogs::inputBox(QStringLiteral("Please enter the Giftvoucher ID"));
    if (typed.isEmpty()) return;
    // Only an id typed whole names a voucher ("12abc" is no voucher 12), and the screen holds
    // an id only once its voucher was found: the payment takes that voucher and no other.
    const std::optional<qlonglong> id = format::idNumber(typed);
    try {
        // An id that could not be read is bound as Null, and a comparison with Null matches no
        // row. It therefore ends in the same message as a voucher that was not found.
        const db::Recordset voucher =
            db::Recordset::select(app::sharedDatabase(),
                                  QStringLiteral("SELECT voucherid, vouchervalue FROM unredvoucher "
                                                 "WHERE voucherid = ? LIMIT 1"),
                                  {id ? QVariant(*id) : QVariant()});
        if (!id || voucher.isEmpty()) {
            dialogs::msgBox(
                QStringLiteral("And unredeemend Gift Voucher with this ID, can not be "
                               "located,this Voucher might have been redeemend already"),
                Icon::Exclamation);
            return;
        }
        redeemed_ = typed;
        vred->setText(redeemed_);
        giftshield->hide();
        // Setting the text runs the box's change handler, which takes the voucher's value into the
        // tenders and the balance.
        gifttext[0]->setText(
            Money::fromDouble(voucher.number(QStringLiteral("vouchervalue"))).toString());
        vcid->setText(format::cstr(voucher.number(QStringLiteral("voucherid"))));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void cashform::Shape1_Click() {
    const QString typed = dialogs::inputBox(QStringLiteral("Please enter the Customer's ID"));
    // An answer without a digit is let go as Cancel is; only an id typed whole finds a customer,
    // and "12abc" is no customer 12.
    if (!format::holdsDigit(typed)) return;
    // Text that holds a digit but is no whole id becomes 0, so "12abc" looks up customer 0 and not
    // customer 12.
    const qlonglong id = format::idNumber(typed).value_or(0);
    try {
        const db::Recordset customer = db::Recordset::select(
            app::sharedDatabase(),
            QStringLiteral("SELECT cname, balance, \"limit\" FROM loyalty WHERE id = ? LIMIT 1"),
            {id});
        if (customer.isEmpty()) {
            dialogs::msgBox(QStringLiteral("Sorry, but no Customer with this ID could be located, "
                                           "please try again later"),
                            Icon::Exclamation);
            return;
        }
        // The balance is put on the account before the limit is tested, because the test reads the
        // amount back through the box. A refusal clears it again.
        tabtext->setText(balance_);
        // A Null column is passed on as no value at all, so that withinlimit can tell a missing
        // limit from a limit of zero.
        auto stored = [&customer](const char* field) -> std::optional<Money> {
            if (customer.isNull(QLatin1String(field))) return std::nullopt;
            return Money::fromDouble(customer.number(QLatin1String(field)));
        };
        if (!withinlimit(stored("balance"), stored("limit"), amountOf(tabtext))) {
            dialogs::msgBox(QStringLiteral("The Limit of Customer ") +
                                customer.text(QStringLiteral("cname")).toUpper() +
                                QStringLiteral(" has been reached"),
                            Icon::Critical);
            shape1->show();
            tabtext->clear();
            return;
        }
        // The customer is noted only after the limit test has passed, so a refused one is never
        // attached to the payment. The id is written from the number that was looked up.
        accountcustomer = QString::number(id);
        cidlabel->setText(accountcustomer);
        settarget(KeyTarget::Tab);
        tabtext->setFocus();
        shape1->hide();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

// --- The discount.

void cashform::discbutt_Click() {
    // A second press while the frame is open would otherwise throw away the percentage already
    // chosen.
    if (discframe->isVisible()) return;
    Frame5->setTitle(QStringLiteral("Discount in ") + symbol->text());
    discframe->show();
    discframe->raise();
    // The discounted balance starts equal to what is owed, so an OK without any change takes off
    // nothing.
    discounted_ = owing_;
    balowe->setText(balance_);
    discpercent_ = 0;
    discper->setText(QStringLiteral("0.00"));
    currper->setText(QStringLiteral("0.00"));
}

void cashform::stepdiscount(int step) {
    // The qualified name calls the free function; the bare name would find this method. Each step
    // is worked from the full owing_ and not from the last discounted balance, so steps do not
    // compound.
    const DiscountStep s = payment::stepdiscount(discpercent_, step, owing_);
    switch (s.kind) {
        case DiscountStep::Kind::Reset:
            discpercent_ = 0;
            discper->setText(QStringLiteral("0.00"));
            return;
        case DiscountStep::Kind::Refused:
            dialogs::msgBox(QStringLiteral("The Discount can not be more than 100%"),
                            Icon::Exclamation);
            return;
        case DiscountStep::Kind::Stepped:
            break;
    }
    discpercent_ = s.percent;
    discper->setText(format::cstr(s.percent));
    discounted_ = s.left;
    balowe->setText(s.left.format(QStringLiteral("####0.00")));
}

void cashform::currper_Change() {
    const TenderReading amount = readtender(currper->text());
    if (!amount.taken()) {
        currper->setText(QStringLiteral("0.00"));
        return;
    }
    // The percentage and the amount both write discounted_, and the last one used replaces the
    // other. They never add up.
    discounted_ = discountedbyamount(owing_, amount.amount);
    balowe->setText(discounted_.format(QStringLiteral("####0.00")));
}

void cashform::okpercbutt_Click() {
    // The discount comes off the amount to pay; the tenders already given stay given.
    const Money discount = owing_ - discounted_;
    topay_ -= discount;
    total->setText(topay_.format(kShown));
    recompute();
    discframe->hide();
}

// --- Reset and the ways out.

void cashform::resetbutt_Click() {
    for (QWidget* b : {static_cast<QWidget*>(shape1), static_cast<QWidget*>(cardbutt),
                       static_cast<QWidget*>(cashbutt), static_cast<QWidget*>(giftbutt),
                       static_cast<QWidget*>(giftshield)})
        b->show();
    // Clearing a filled box also drops its amount from boxes_ through the change handler, so the
    // tenders need no reset of their own.
    for (QLineEdit* b :
         {tiptext.data(), tabtext.data(), chequetext.data(), gifttext[0].data(), cardtext1.data(),
          cardtext2.data(), cardtext3.data(), cardtext4.data(), gifttext[1].data(),
          gifttext[2].data(), cashtext.data(), debitpay.data(), creditpay.data()})
        b->clear();
    cidlabel->clear();
    accountcustomer.clear();
    // A voucher no longer tendered is never redeemed.
    vcid->clear();
    redeemed_.clear();
    vred->clear();
    cashreceivedtext->clear();
    // The change is emptied after the cash boxes, because clearing those runs cashChanged, which
    // writes the change texts again.
    change_ = Money();
    changetext->clear();
    chtext->clear();
    recompute();
    // This must follow recompute, which sets both owing_ and the balance text. A payment on
    // account goes back to the due amount and the balance it started with.
    if (request_.paying == Paying::Account) {
        owing_ = request_.due;
        showbalance(startbalance->text());
    }
}

void cashform::leave(bool tableplan) {
    clearpole();
    unloadto(tableplan);
}

void cashform::Command9_Click() {
    tell(PaymentOutcome::Kind::Done);
    leave(tableplan_);
}

// A press counts only once the payment is processed. Unlike leave, this road does not call
// clearpole itself.
void cashform::chtext_Click() {
    if (stage_ != Stage::Processed) return;
    tell(PaymentOutcome::Kind::Done);
    unloadto(false);
}

void cashform::cancelbutt_Click() {
    const QString text = format::lines(
        {QStringLiteral("WARNING"), QString(33, '='),
         QStringLiteral("If you want to record your transcation details (inc.Stock sold and "
                        "Taxes), you must use the  GREEN OK BUTTON"),
         QString(), QStringLiteral("Are you sure you want to cancel this transaction")});
    // Any answer but Yes returns to the screen with its tenders as they were.
    if (dialogs::msgBox(text, Icon::Exclamation, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    leaveidle();
}

void cashform::Command1_Click() {
    // The drawer's own access test holds on this road as on every other.
    forms::instance<drawer::drawform>().openfrompayment(request_.staff);
}

void cashform::infobutt_Click() {
    dialogs::msgBox(format::lines(
        {QStringLiteral("RECEIVING TAB PAYMENTS"),
         QStringLiteral("========================"),
         QStringLiteral("The customer wants to put the total or part of the bill total on his/her "
                        "account balance and pay for it later"),
         QStringLiteral("Before you can use this option you have to go to the Welcome Screen and "
                        "Customer to create a customer"),
         QString(),
         QStringLiteral("CARD PAYMENTS"),
         QStringLiteral("======================="),
         QStringLiteral("You can divide card payment between 4 differnt cards"),
         QString(),
         QStringLiteral("CHEQUE AND VOUCHER PAYMENTS"),
         QStringLiteral("==========================="),
         QStringLiteral("To receive payment via Cheques (Check) or Gift Cards/Gift Vouchers"),
         QString(),
         QStringLiteral("CASH PAYMENTS"),
         QStringLiteral("=================="),
         QStringLiteral("To receive Cash payments"),
         QStringLiteral("GENERAL"),
         QStringLiteral("=================="),
         QStringLiteral("All Payment Methods can be mixed and matched as required"),
         QString(),
         QStringLiteral("KEYPAD INPUT"),
         QStringLiteral("==================="),
         QStringLiteral("Use the Gray keypad to enter the Amount or use the Coloured Notes and "
                        "Coin keypad on the right hand side")}));
}

}  // namespace tillora::payment
