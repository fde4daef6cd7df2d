// The paid receipt: the bill's body with the payment under it, a customer and a merchant copy
// when a card paid; and "Print Bill/Check", the bill alone.
#include <cmath>

#include "bill/tableref.h"
#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/forms/canvas.h"
#include "common/forms/form.h"
#include "customers/funcform.h"
#include "payment/cashform.h"
#include "preferences/rules/snapshot.h"
#include "printing/rules/billlayout.h"
#include "printing/rules/printerrors.h"
#include "printing/rules/receiptbody.h"

namespace tillora::payment {

namespace {

using devices::PrintItem;
using devices::tab;

void line(const QList<PrintItem>& items = {}) {
    devices::printers().print(items);
}

const QString& dashes() {
    static const QString d(33, QLatin1Char('-'));
    return d;
}

QString cents(Money amount) {
    return amount.format(QStringLiteral("###0.00"));
}

// The column at which a print zone of 14 columns begins after `printed` characters.
int nextzone(qsizetype printed) {
    return int(printed / 14 + 1) * 14 + 1;
}

// The bill of a table (never a quick sale's, nor a split part's invoice) must not be printed
// while a line has not gone to kitchen or bar in full, when the settings ask orders first. The
// order screen's bill refuses alike. True, once its box is shown, when it is refused.
bool ordersfirst(const printing::BillSettings& settings, const PaymentRequest& request) {
    if (!settings.mustorder || request.splitpart() ||
        bill::TableRef::of(request.tableid).quicksale())
        return false;
    if (!printing::unsentLines(request.bill.lines)) return false;
    dialogs::msgBox(QStringLiteral("Some items have not been ordered, you must order them before "
                                   "printing the Bill"),
                    dialogs::Icon::Information);
    return true;
}

// What the payment block prints, read once for every copy.
struct Tendered {
    Money cards;      // hand-keyed and through the gateway
    Money handkeyed;  // cards 1 to 4
    Money cash, received, cheque, vouchers;
};

}  // namespace

void cashform::connectReceiptControls() {
    connect(prtbill, &QPushButton::clicked, this, &cashform::prtbill_Click);
}

void cashform::prtbill_Click() {
    inreceipt = false;
    try {
        if (ordersfirst(printing::readBillSettings(app::sharedDatabase()), request_)) return;
    } catch (const db::DbError& e) {
        dialogs::msgBox(printing::errorOccured(e.description(), e.number()),
                        dialogs::Icon::Critical);
        return;
    }
    if (printbill1(request_.tableid) != BodyPrinted::Printed) return;
    devices::Printers& p = devices::printers();
    try {
        p.endDoc();
    } catch (const devices::DeviceError&) {
        dialogs::msgBox(QStringLiteral("The Specified Printer ") + billprintername +
                            QStringLiteral(" can not be printed to, the process could not be "
                                           "completed successfully"),
                        dialogs::Icon::Critical);
    }
}

bool cashform::printbill() {
    inreceipt = true;
    if (cardflow) cardslipprinted = true;
    try {
        return printreceipt();
    } catch (const db::DbError&) {
        // The settings or the bill could not be read (the error is logged): nothing more of the
        // receipt prints, and a copy begun is dropped.
        devices::printers().abandonDoc();
        return false;
    }
}

bool cashform::printreceipt() {
    const printing::BillSettings settings = printing::readBillSettings(app::sharedDatabase());
    devices::Printers& p = devices::printers();
    if (!p.findprinter(settings.billprinter, devices::Match::Exact, true).found) return false;

    Tendered t;
    t.handkeyed = boxes_.handkeyed();
    t.cards = t.handkeyed + amountOf(creditpay) + amountOf(debitpay);
    const bool deposit = request_.deposit();
    const bool carded = t.cards > Money() || !cardtype.trimmed().isEmpty();
    const int copies = t.cards > Money() ? 2 : 1;
    // A bill refused for its orders not yet sent leaves the payment's own lines on every copy.
    // A deposit taken from the function screen comes with no bill to print.
    const bool billbody = !deposit || !request_.bill.lines.isEmpty();
    const bool withbody = billbody && !ordersfirst(settings, request_);
    const bool currencyline =
        dualpay && preferences::settings().business().currsymbol != QLatin1String("$");

    for (int copy = 1; copy <= copies; ++copy) {
        try {
            if (t.cards > Money()) {
                if (copy == 1) {
                    line({tab(13), "* Customer Copy *"});
                } else {
                    // A sale through the gateway that left no card reply has no merchant copy.
                    if (cardtype.trimmed().isEmpty() && !(t.handkeyed > Money())) break;
                    line({tab(13), "* Merchant Copy *"});
                }
                line({" "});
                line({" "});
            }
        } catch (const devices::DeviceError&) {
            p.abandonDoc();
            return false;
        }
        if (withbody && printbill1(request_.tableid) == BodyPrinted::Failed) return false;

        // The boxes show the amounts as the receipt prints them.
        for (QLineEdit* box : {cashtext.data(), cashreceivedtext.data(), gifttext[0].data(),
                               gifttext[1].data(), gifttext[2].data(), chequetext.data()})
            box->setText(cents(amountOf(box)));
        t.cash = amountOf(cashtext);
        t.received = amountOf(cashreceivedtext);
        t.cheque = amountOf(chequetext);
        t.vouchers = amountOf(gifttext[0]) + amountOf(gifttext[1]) + amountOf(gifttext[2]);
        // A deposit's `total` keeps the amount handed over: the payment works out what was paid
        // from it and the balance left.
        if (deposit)
            tell(PaymentOutcome::Kind::DepositPrinting);
        else
            total->setText(cents(topay_));

        try {
            if (deposit) line({forms::instance<customers::funcform>().booking().bookingid});
            p.setBold(false);
            if (format::val(accountcustomer) > 0) {
                line({"Charged to Tab ID:", tab(20), accountcustomer});
                line({dashes()});
            }
            if (currencyline) {
                // The guest paid in the second currency: the receipt's amounts are in it.
                const QString paidin = QStringLiteral("Currency Paid in:");
                line({paidin, tab(nextzone(paidin.size())), exchsymbol});
            }
            if (!cardtype.trimmed().isEmpty()) {
                line({dashes()});
                printing::printAmountLine(QStringLiteral("Card type:"), cardtype);
                // Only the last four digits of a card are ever printed.
                printing::printAmountLine(QStringLiteral("Last 4 digits :"), cardnumber.right(4));
                printing::printAmountLine(QStringLiteral("Trans ID:"), cardtransid);
                printing::printAmountLine(QStringLiteral("Approval No:"), cardapproval);
                line({dashes()});
            }
            if (t.cards > Money()) {
                printing::printAmountLine(QStringLiteral("Tendered: CARD:"), cents(t.cards));
                line({"Change -", tab(36), "0.00"});
            }
            if (carded) {
                line();
                line();
            }
            if (t.cash > Money()) {
                printing::printAmountLine(QStringLiteral("Tendered: Cash"), cents(t.received));
                printing::printAmountLine(QStringLiteral("Change -"), cents(t.received - t.cash));
            }
            if (t.cheque > Money())
                printing::printAmountLine(QStringLiteral("Tendered: CHEQUE:"), cents(t.cheque));
            if (t.vouchers > Money()) {
                // Placed by the length of the total as a plain number, as the receipt always was.
                line({"Tendered: VOUCHER:",
                      tab(40 - int(devices::generalNumber(t.vouchers.toDouble()).size())),
                      cents(t.vouchers)});
                printing::printAmountLine(QStringLiteral("RED.VOUCHER:"), redeemed_);
                line();
            }
            if (!deposit && carded) {
                line();
                line();
                line({"Tip: ___________________________________"});
                line();
                line();
                line({"Total :_________________________________"});
                line();
                if (copy == 2) {
                    line();
                    line({"Signature :____________________________"});
                }
            }
            if (deposit) {
                line({dashes()});
                printing::printAmountLine(QStringLiteral("Balance owing"),
                                          owing_.format(QStringLiteral("####0.00")));
            }
            line();
            line();
            bool last = false;
            for (const QString& comment : settings.comments) {
                last = comment.size() > 1;
                if (last) line({tab(int(std::nearbyint(16.0 - comment.size() / 2.0))), comment});
            }
            if (last) line();
            for (int i = 0; i < 11; ++i) line({" "});
            p.endDoc();
        } catch (const devices::DeviceError&) {
            p.abandonDoc();
            return false;
        }

        if (settings.partcut || settings.fullcut) {
            const devices::Found printer =
                p.findprinter(settings.billprinter, devices::Match::Exact, false);
            // A printer without a port cannot be cut: the copy printed is the receipt.
            if (printer.port.trimmed().isEmpty()) break;
            try {
                devices::cutreceipt(printer.port, settings.partcut, settings.fullcut);
            } catch (const devices::DeviceError&) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tillora::payment
