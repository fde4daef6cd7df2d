// The drawer screen's account payments: a customer pays money off an account, in cash, by
// card, by cheque or with a gift voucher.
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "drawer/drawform.h"
#include "drawer/rules/account.h"

namespace tillora::drawer {

namespace {

using dialogs::Icon;

db::Database sharedDatabase() {
    return db::Database::open(app::glopath());
}

QString plain(Money amount) {
    return amount.format(QString::fromLatin1(kPlainAmount));
}

QString voucherNotFound() {
    return format::lines({QStringLiteral("No Gift voucher with this ID could be located"),
                          QStringLiteral("You must get your manager to accept this voucher")});
}

}  // namespace

// Finds the customer and opens the payment frame, setting up account_ and accountid_ for
// okbutt_Click to use when the payment is taken. Nothing is recorded here.
void drawform::custpay_Click() {
    oldbalance->setText(QStringLiteral("0.00"));
    newbalance->setText(QStringLiteral("0.00"));
    payproc->setText(usertext->text());
    const QString answer = dialogs::inputBox(QStringLiteral(
        "Please Enter the Customer's ID or the customer's Phone Number (no spaces)"));
    // An id or a phone number holds a digit; which customer it names is read from all of it.
    if (!format::holdsDigit(answer)) {
        dialogs::msgBox(
            QStringLiteral("Please enter a phone number or a customer ID and try again"),
            Icon::Critical);
        payframe->setVisible(false);
        return;
    }
    // Empty after the try means the search ran and found no one; a failed read is told apart by
    // its exception. Each has its own message.
    std::optional<Customer> customer;
    try {
        db::Database shared = sharedDatabase();
        customer = findcustomer(shared, answer);
    } catch (const db::DbError&) {
        dialogs::msgBox(QStringLiteral("The Customer ID entered could not be processed, please try "
                                       "again"),
                        Icon::Exclamation);
        return;
    }
    if (!customer) {
        dialogs::msgBox(QStringLiteral("Sorry, but no customer with this ID or Phone Number, could "
                                       "be located"),
                        Icon::Exclamation);
        return;
    }
    payframe->setVisible(true);
    payframe->raise();
    custname->setText(customer->name);
    custid->setText(QString::number(customer->id));
    Money balance;
    try {
        db::Database shared = sharedDatabase();
        balance = owed(shared, customer->id);
    } catch (const db::DbError&) {
        // The balances stay at 0.00; the payment works the balance out again when it is taken.
    }
    // The request and a fresh movement id are made together, so a payment for this customer cannot
    // carry the id of one for the customer before. amounts_Change and okbutt_Click both work from
    // account_.
    account_ = accountrequest(*customer, balance, op());
    accountid_ = newmovementid();
    oldbalance->setText(plain(account_.due));
    // Amounts still in the frame count against this customer's balance.
    newbalance->setText(plain(owedafter(account_.due, accounttotal())));
}

// Reads one payment box. An empty box counts as zero, since a customer rarely pays in all four
// ways; nullopt means the text cannot stand as an amount of zero or more.
std::optional<TypedAmount> drawform::accountamount(QLineEdit* box) const {
    const TypedAmount typed = readTypedAmount(box->text());
    if (typed.kind == TypedAmount::Kind::Empty)
        return TypedAmount{TypedAmount::Kind::Zero, Money()};
    if (!typed.isZeroOrMore()) return {};
    return typed;
}

// Adds up the boxes that can be read and passes over the rest, as this runs while a member is
// still typing. Cash 20.00, card "abc" and cheque 5.00 give 25.00 here, while okbutt_Click refuses
// the same entry.
Money drawform::accounttotal() const {
    Money total;
    for (QLineEdit* box : {cashpaid.data(), cardpaid.data(), chequepaid.data(), voucherpaid.data()})
        if (const auto typed = accountamount(box)) total += typed->value;
    return total;
}

// Refreshes the two totals from account_.due as read for the customer; it changes no record.
void drawform::amounts_Change() {
    const Money total = accounttotal();
    newbalance->setText(plain(owedafter(account_.due, total)));
    totalpayments->setText(plain(total));
}

// Takes the payment: each box is read strictly, the voucher is held to its value, and the whole is
// recorded through record(). A refusal before that leaves the frame and its amounts as they were.
void drawform::okbutt_Click() {
    AccountPayment payment;
    payment.request = account_;
    // Each box is paired with the member it fills, so one loop checks and copies all four and
    // stops at the first bad one.
    const std::pair<QLineEdit*, Money*> boxes[] = {{cashpaid, &payment.cash},
                                                   {cardpaid, &payment.card},
                                                   {chequepaid, &payment.cheque},
                                                   {voucherpaid, &payment.voucher}};
    for (const auto& [box, value] : boxes) {
        const auto typed = accountamount(box);
        if (!typed) {
            // accountamount gives no reason for a refusal, so the text is read again for its kind.
            // The zero message may be empty because an empty box has already passed as zero.
            dialogs::msgBox(refusal(readTypedAmount(box->text()), QString()), Icon::Critical);
            box->setFocus();
            return;
        }
        *value = typed->value;
    }
    if (payment.total().isZero()) {
        dialogs::msgBox(QStringLiteral("You did not enter any amount to be paid, please try again"),
                        Icon::Critical);
        return;
    }
    // With a voucher of 25.00 taken, 25.00 or less passes and 25.01 is refused; the rest must be
    // paid another way.
    if (takenvoucher_ && payment.voucher > takenvalue_) {
        dialogs::msgBox(QStringLiteral("The Amount paid using a Voucher may not be more than the "
                                       "value of the Giftvoucher with the ID #") +
                            QString::number(*takenvoucher_) + QStringLiteral(": ") +
                            plain(takenvalue_),
                        Icon::Critical);
        return;
    }
    payment.cashtyped = cashpaid->text();
    payment.voucherid = takenvoucher_;

    // Declared outside the recording because record() hands back only a Moved; the outcome of
    // processaccount reaches the checks below through this variable.
    AccountResult result;
    // Used by record() in place of its own message, and only when the payment was not found
    // recorded.
    const auto failed = [this](const QString& description, int number) {
        dialogs::msgBox(QStringLiteral("ERROR: ") + description + QLatin1Char(' ') +
                            QString::number(number) +
                            QStringLiteral("  This Transacton has to be repeated, Due to the "
                                           "Selected Billprinter could not be located,or there is "
                                           "no cashdrawer attached to this Computer") +
                            QLatin1Char('\r') +
                            QStringLiteral("Go to <TOOLBOX> <PRINTERS AND CASHDRAWER> to select "
                                           "the correct printer"),
                        Icon::Critical);
        setmark(Mark::Ended);
    };
    // Taken again after a failure, the payment keeps its id: one recorded all the same is not
    // recorded twice.
    const std::optional<Moved> moved = record(
        accountid_,
        [&](DrawerDatabases& dbs, const QString& id) {
            result = processaccount(dbs, id, op(), drawer(), payment);
            return Moved{Kick::NotAttached, result.stood};
        },
        failed);
    if (!moved) return;
    // When processaccount throws after its commit, result was never assigned, but record() finds
    // the id and answers Before. Taking stood from moved carries that answer on.
    result.stood = moved->stood;
    // The frame, the amounts and accountid_ are kept, so the member can change the voucher part
    // and press OK again.
    if (result.outcome == AccountOutcome::VoucherGone) {
        dialogs::msgBox(voucherNotFound(), Icon::Exclamation);
        return;
    }
    // The id is renewed only once the payment stands. Kept on, it would make the next payment look
    // like one already recorded.
    accountid_ = newmovementid();
    emptyaccount();
    payframe->setVisible(false);
    // Before gets no success message, as told() says that the payment was recorded already. Whole
    // gets only this one, and Owed gets both.
    if (result.stood != Stood::Before)
        dialogs::msgBox(QStringLiteral("Customer Transaction Record and Balance was updated, "
                                       "successfully"),
                        Icon::Information);
    told(result.stood, QStringLiteral("account payment"));
}

// Clears what was typed and forgets the voucher, for OK, reset and cancel alike. account_ and
// accountid_ stay, so after a reset the same customer can still pay.
void drawform::emptyaccount() {
    for (QLineEdit* box : {cashpaid.data(), cardpaid.data(), chequepaid.data(), voucherpaid.data()})
        box->clear();
    totalpayments->clear();
    vouchbutt->setVisible(true);
    takenvoucher_.reset();
    takenvalue_ = Money();
}

void drawform::resbutt_Click() {
    emptyaccount();
}

void drawform::cancbutt_Click() {
    emptyaccount();
    payframe->setVisible(false);
}

// Looks up a voucher's value and fills the voucher box with it. The voucher is only read here; its
// id goes along with the payment in okbutt_Click.
void drawform::vouchbutt_Click() {
    const QString answer = dialogs::inputBox(QStringLiteral("Please enter the Giftvoucher ID"));
    if (answer.trimmed().isEmpty()) return;
    const std::optional<qlonglong> id = format::idNumber(answer);
    std::optional<Money> value;
    // An answer that is no id skips the query and ends at the not found message below. A failed
    // read returns at once, because attempt() has already told the member.
    if (id && !attempt([&] {
            const db::Recordset voucher = db::Recordset::select(
                sharedDatabase(),
                QStringLiteral("SELECT vouchervalue FROM unredvoucher WHERE voucherid = ? ORDER "
                               "BY rowid LIMIT 1"),
                {*id});
            if (!voucher.isEmpty())
                value = Money::fromDouble(voucher.number(QStringLiteral("vouchervalue")));
        }))
        return;
    if (!value) {
        dialogs::msgBox(voucherNotFound(), Icon::Exclamation);
        return;
    }
    // The box and takenvalue_ get the same rounded value, so a box left as filled passes the limit
    // in okbutt_Click. A stored 24.999 would otherwise allow less than the 25.00 shown.
    voucherpaid->setText(value->roundedToCents().toString());
    // The id is certain to be present, since value is set only after it was read.
    takenvoucher_ = *id;
    takenvalue_ = value->roundedToCents();
    // One voucher to a payment: the button stays away until emptyaccount brings it back and drops
    // the voucher.
    vouchbutt->setVisible(false);
}

}  // namespace tillora::drawer
