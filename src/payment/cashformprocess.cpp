// OK /Process Payment: the checks, the drawer and its log, the receipt, and the recording.
#include <QUuid>
#include <cmath>

#include "bill/amounts.h"
#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/rawport.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/fonts.h"
#include "payment/cashform.h"
#include "payment/rules/deposit.h"
#include "preferences/rules/snapshot.h"
#include "tables/rules/tablelock.h"

namespace tillora::payment {

using dialogs::Icon;

void cashform::beginpayment() {
    payid_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    frozen_.reset();
    recorded_ = false;
}

PaymentRecord cashform::paymentinboxes() const {
    PaymentRecord p;
    p.payid = payid_;
    p.tableid = request_.tableid;
    p.billno = request_.billno;
    p.functionno = request_.functionno;
    p.partpay = request_.splitpart();
    if (p.partpay) p.sbbill = request_.splitno;
    p.staff = request_.staff;
    p.stationid = request_.workstation;
    p.total = topay_;
    p.totalshown = total->text();
    p.tenders = boxes_.tenders();
    p.cashreceived = amountOf(cashreceivedtext);
    p.change = change_;
    p.tabcustid = accountcustomer;
    p.voucherid = vcid->text();
    p.tipprocessed = tipprocessed;
    p.dualrate = dualpay ? exchrate : 0;
    p.facts = billfacts();
    return p;
}

BillFacts cashform::billfacts() const {
    BillFacts f;
    static_cast<BillOnScreen&>(f) = request_.bill;
    f.secure = secure_;
    f.usegateway = usegateway_;
    f.autoclear = autoclear;
    for (int i = 0; i < 3; ++i) f.vouchernames[i] = vouch[i]->text();
    f.na = bevtotals.softdrinks;
    f.beer = bevtotals.beer;
    f.mixd = bevtotals.mixed;
    f.wine = bevtotals.wine;
    f.cardapproval = cardapproval;
    f.cardtransid = cardtransid;
    f.totals.roundingCents = coinstep_;
    return f;
}

std::optional<Refusal> cashform::checkboxes() const {
    const Tenders t = boxes_.tenders();
    CheckedAmounts a;
    // What is owed as the balance rule gives it, on the amount to pay after any discount: the box
    // shows an overpayment as 0.00.
    a.balance = owing(topay_, t);
    a.deposit = request_.deposit();
    a.voucherid = format::val(vcid->text()) != 0;
    for (const Money& card : t.cards) a.cards += card;
    a.change = change_;
    a.cash = t.cash;
    a.cashreceived = amountOf(cashreceivedtext);
    a.tab = t.tab;
    a.tabcustomer = !accountcustomer.isEmpty();
    if (auto refused = checkpayment(a)) return refused;
    return unapprovedcard();
}

void cashform::processpayment() {
    if (recorded_ && frozen_) {
        // Recorded already (a second press, the tip panel's run): nothing is recorded again.
        frozen_->tipprocessed = tipprocessed && recordpaneltip(*frozen_);
        showprocessed(*frozen_);
        return;
    }
    cardflow = false;
    showbalance(bill::twoDecimals(owing_));
    try {
        drawersettings_ = readdrawersettings(app::localDatabase());
        const preferences::RowRead read =
            preferences::settings().reloadBusiness(app::sharedDatabase());
        if (read.found) read.require({"billprinter", "csreceipt", "wcc", "rounding"});
        const preferences::BusinessSettings& shared = preferences::settings().business();
        // The business's bill printer, as the shared row names it.
        const QString& billprinter = shared.orderdevices.billprinter;
        receiptprinter_ =
            !read.found || billprinter.isNull() ? QStringLiteral("false") : billprinter;
        printcsreceipt_ = read.found && shared.csreceipt;
        secure_ = read.found && shared.wcc;
        const double coin = read.found ? shared.rounding : 1;
        coinstep_ = std::isfinite(coin) && coin >= 1 && coin <= 1e6 ? int(std::lround(coin)) : 1;
    } catch (const db::DbError& e) {
        dialogs::msgBox(paymentfailure(e), Icon::Critical);
        return;
    }
    if (const auto refused = checkdrawersettings(drawersettings_)) {
        dialogs::msgBox(refused->message, Icon::Critical);
        return;
    }
    drawerport_.clear();
    if (drawersettings_.hasrow) {
        const devices::Found found =
            devices::findprinter(drawersettings_.billprinter, devices::Match::Exact);
        if (found.found) drawerport_ = found.port;
    }
    showbalance(format::cstr(owing_.toDouble()));

    if (const auto refused = checkboxes()) {
        dialogs::msgBox(refused->message, refused->critical ? Icon::Critical : Icon::Information);
        cancelbutt->show();
        resetbutt->show();
        Command2->show();
        return;
    }
    const PaymentRecord inboxes = paymentinboxes();
    if (!frozen_ || !frozen_->sameas(inboxes)) frozen_ = inboxes;
    PaymentRecord& payment = *frozen_;
    // The tip panel's run closes the screen, also over a payment frozen by an earlier OK.
    payment.tipprocessed = tipprocessed;
    if (!opendrawer(payment)) return;
    printreceipt(payment);
    recordandshow(payment);
}

namespace {

// The receipt went out in the currency the guest paid in; the shift records the local one.
// Converted afresh from the frozen tenders at every try, so never twice.
PaymentRecord inlocal(const PaymentRecord& payment) {
    PaymentRecord p = payment;
    p.tenders = inlocalcurrency(payment.tenders, payment.dualrate);
    return p;
}

}  // namespace

QString cashform::paymentfailure(const db::DbError& e) const {
    QString sharedpath;
    try {
        sharedpath = db::sharedPath();
    } catch (const db::DbError&) {
        // Without the local settings the failure is told as it stands.
    }
    return failuremessage(e, sharedpath);
}

void cashform::recordandshow(PaymentRecord& payment) {
    Recorded outcome = Recorded::NotPayable;
    QStringList notices;
    std::optional<QString> failed;
    // The paid table's lock lies in the folder of the database the payment is recorded in.
    const db::SharedLocation where = app::sharedlocation();
    try {
        outcome = recordpayment(db::Database::open(where.path), app::localDatabase(),
                                inlocal(payment), &notices);
    } catch (const db::DbError& e) {
        // Rolled back whole: the tenders stay and OK records it, once, without a second kick
        // or receipt.
        failed = paymentfailure(e);
    }
    if (outcome == Recorded::NotPayable) {
        // Refused after its card was charged: the transaction is told, never lost in silence.
        // Otherwise the bill or gift card was taken meanwhile.
        const QString text =
            failed ? *failed : cardrefusal(payment).value_or(generalfailuremessage());
        dialogs::msgBox(text, Icon::Critical);
        return;
    }
    recorded_ = true;
    releasetable(payment, where.folder);
    if (payment.deposit()) {
        // The function screen prints, records and clears its booking with what it paid.
        PaymentOutcome deposited =
            outcomeof(PaymentOutcome::Kind::DepositRecorded, request_, tableplan_);
        deposited.deposited = depositresult(payment);
        emit paymentoutcome(deposited);
    }
    for (const QString& notice : notices) dialogs::msgBox(notice, Icon::Information);
    // The order screen brings the bill up to what the unit recorded, read back, never
    // written again.
    emit paymentoutcome(recordedoutcome(payment, tableplan_));
    // A tip that could not be stored keeps the screen open for "Add Cash Tips ".
    if (payment.tipprocessed && !recordpaneltip(payment)) payment.tipprocessed = false;
    showprocessed(payment);
}

void cashform::showprocessed(const PaymentRecord& payment) {
    setstage(Stage::Processed);
    if (payment.change > Money()) {
        forms::setDesignFont(chtext, forms::bold(28));
        chtext->setText(QStringLiteral("Change: ") + localsymbol_ + QLatin1Char(' ') +
                        bill::twoDecimals(payment.change));
    }
    Command2->hide();
    cancelbutt->hide();
    resetbutt->hide();
    tipbutt->show();
    const bool pole = polefound;
    const QString port = poleport;
    if (payment.tipprocessed) {
        clearpole();
        tell(PaymentOutcome::Kind::Done);
        const bool tableplan = tableplan_;
        unloadto(tableplan);
    }
    if (!pole) return;
    try {
        devices::write(port, thankyoupole());
    } catch (const devices::DeviceError&) {
        // The pole display is the guest's view only.
    }
}

// The paid table is left by this workstation as soon as its payment is committed, so that any
// workstation may open it (to clear it); a recording that failed keeps it held here. A
// deposit pays no table. The in-use marks play no part in who holds a table: when they cannot
// be reset the lock file still goes.
void cashform::releasetable(const PaymentRecord& payment, const QString& sharedFolder) {
    // The in-use marks were reset in the payment's own commit.
    if (payment.deposit() || payment.tableid.trimmed().isEmpty()) return;
    tables::releaseLockFile(sharedFolder, payment.tableid, payment.stationid);
}

bool cashform::opendrawer(PaymentRecord& payment) {
    if (payment.drawerdone) return true;
    try {
        logdraweropening(app::sharedDatabase(), payment);
    } catch (const db::DbError& e) {
        dialogs::msgBox(paymentfailure(e), Icon::Critical);
        return false;
    }
    if (payment.tenders.cash > Money()) {
        if (drawersettings_.attached) {
            const devices::Found found =
                devices::findprinter(receiptprinter_, devices::Match::Exact);
            if (found.found) drawerport_ = found.port;
        }
        switch (opendrawerforpayment(drawersettings_, drawerport_)) {
            case DrawerOpening::Done:
                break;
            case DrawerOpening::PrinterNotFound:
                // The tenders stay: OK again logs the opening it then makes.
                dialogs::msgBox(printernotfoundmessage(drawersettings_.billprinter),
                                Icon::Critical);
                return false;
            case DrawerOpening::FallbackFailed:
                dialogs::msgBox(nodrawermessage(drawersettings_.billprinter), Icon::Critical);
                leaveunpaid();
                return false;
        }
    }
    payment.drawerdone = true;
    return true;
}

void cashform::printreceipt(PaymentRecord& payment) {
    if (payment.receiptdone) return;
    if (receiptprinter_ != QLatin1String("false")) {
        devices::Printers& printer = devices::printers();
        printer.setFontSize(10);
        printer.setFontName(QStringLiteral("13.3 cpi"));
        const bool due = !payment.tipprocessed && (!payment.quicksale() || printcsreceipt_);
        // The payment is taken: a receipt that cannot be printed is told, never printed again
        // for this payment, and the recording goes on.
        if (due && !printbill())
            dialogs::msgBox(receiptfailedmessage(receiptprinter_), Icon::Critical);
    }
    payment.receiptdone = true;
}

void cashform::leaveunpaid() {
    tell(PaymentOutcome::Kind::Done);
    hide();
    unloadto(tableplan_);
}

}  // namespace tillora::payment
