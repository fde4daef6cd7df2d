// The function screen's deposit through the payment screen, its receipt on the bill printer and
// its two reports on the report printer.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/locale/locale.h"
#include "common/registry/registry.h"
#include "customers/funcform.h"
#include "customers/rules/bookings.h"
#include "customers/rules/functionreceipt.h"
#include "customers/rules/functions.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "reports/runreport.h"

namespace tillora::customers {

// Takes a function from its entry fields through a deposit and back. The button checks the entry,
// notes the booking number and customer in `booking_` and hands the payment screen a request;
// takepaymentoutcome later acts on what that screen tells. A committed deposit goes through
// takedeposit, prc, record and clear in that order, because the receipt is built from the same
// fields that clear empties. The two reports share none of this state and go through one helper.
void funcform::Command9_Click() {
    if (dialogs::msgBox(
            QStringLiteral("Are you sure you want the process a deposit for customer ") +
                customer->text().toUpper(),
            dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    // Set ahead of the check, so each early return below has to put "false" back; otherwise the
    // screen would go on refusing to load another function.
    doingdeposit->setText(QStringLiteral("true"));
    checkentry();
    if (!entryok) {
        doingdeposit->setText(QStringLiteral("false"));
        return;
    }
    // Rounding comes before the test: a balance of 0.004 becomes 0.00 and is turned away, as is a
    // negative one, while 0.01 goes on to payment.
    const Money due = booking_.balance.roundedToCents();
    if (due < Money::fromCents(1)) {
        dialogs::msgBox(
            usertext->text() + QStringLiteral(" the outstanding Balance is already $0.00"),
            dialogs::Icon::Information);
        doingdeposit->setText(QStringLiteral("false"));
        return;
    }
    // The call-backs apply to this function: the fields keep it, and nothing else is loaded
    // into them while the deposit is under way.
    booking_.bookingid = taxnotext->text();
    booking_.customer = customer->text();
    payment::PaymentRequest request;
    request.paying = payment::Paying::Deposit;
    request.tableid = QStringLiteral("F");
    request.due = due;
    request.staff = usertext->text();
    request.functionno = booking_.bookingid;
    request.workstation = registry::readComputerName();
    // Set before the payment screen opens, so it already holds when an outcome comes back.
    paidbypayment_ = true;
    forms::instance<payment::cashform>().open(request);
    detailframe->setVisible(false);
}

// Builds the receipt from what the fields show, so it must run before clear. Every refusal or
// failure handled here ends in a plain return: a caller can't tell whether anything was printed,
// and takerecordeddeposit goes on to record even when the member answers No.
void funcform::prc() {
    if (customer->text().isEmpty()) {
        dialogs::msgBox(QStringLiteral("Please select a booking to be printed"),
                        dialogs::Icon::Information);
        return;
    }
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to print a booking receipt for ") +
                            customer->text(),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    if (customer->text().size() == 1) return;
    ReceiptHeading heading;
    QString billprinter;
    try {
        const db::Recordset setup = db::Recordset::select(
            app::sharedDatabase(),
            QStringLiteral("SELECT billprinter, header1, header2, header3, header4, header5 FROM "
                           "setup ORDER BY rowid LIMIT 1"));
        // With no setup row the printer name stays empty, which ends in the message below just as
        // a blank setting does.
        if (!setup.eof()) {
            billprinter = setup.text("billprinter");
            heading = {setup.text("header1"), setup.text("header2"), setup.text("header3"),
                       setup.text("header4"), setup.text("header5")};
        }
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    if (billprinter.isEmpty()) {
        dialogs::msgBox(QStringLiteral("A Bill printer has not been selected yet, please go to "
                                       "setup, and select a bill printer"),
                        dialogs::Icon::Critical);
        return;
    }
    devices::findprinter(billprinter, devices::Match::Exact);
    // The label is rewritten first because the receipt takes its deposit from the label, not from
    // `booking_`.
    depositpaid->setText(booking_.paid.format(QStringLiteral("####0.00")));
    FunctionReceipt r;
    r.customer = customer->text();
    r.bookingid = taxnotext->text();
    r.table = tabelno->text();
    r.bookedby = usertext->text();
    r.guests = guestamount->text();
    r.costperhead = costperhead->text();
    // Worked out afresh from the two fields: 20 guests at 35.00 give 700.00, with no deposit taken
    // off.
    r.price = functionGuestsIn(guestamount->text()) * costPerHeadIn(costperhead->text());
    // The index is -1 when no item is chosen, and the meal is then left empty; the tax name
    // follows the same rule.
    r.meal =
        timecombo->currentIndex() >= 0 ? timecombo->itemText(timecombo->currentIndex()) : QString();
    r.weekday = daytext->text();
    r.date = functiondate->text();
    r.deposit = depositpaid->text();
    // Text that is no plain number prints as 0.00 instead of stopping the receipt.
    const std::optional<format::PlainNumber> balance = format::plainNumber(balancetext->text());
    r.balance = format::format(balance ? balance->value() : 0.0, QStringLiteral("####0.00"));
    r.taxname =
        taxcombo->currentIndex() >= 0 ? taxcombo->itemText(taxcombo->currentIndex()) : QString();
    // The amount calc worked out is preferred; without one, the label's text is printed as it
    // stands.
    r.tax = tax_ ? tax_->format(QStringLiteral("###0.00")) : taxvalue->text();
    r.moment = locale::dateTimeText(clock::now());
    // A printer failure is shown and goes no further, so after a deposit the booking is still
    // recorded.
    try {
        printFunctionReceipt(r, heading);
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void funcform::Command13_Click() {
    prc();
}

void funcform::report(const char* file) {
    const reports::Result r =
        reports::runreport({QString::fromLatin1(file), reports::Selection::all(),
                            QStringLiteral(" Are you sure you want to print a Funtion report ?")});
    // Only a failed run is reported; any other outcome ends silently.
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

void funcform::Command1_Click() {
    report("functiondue.rpt");
}

void funcform::Command10_Click() {
    report("function.rpt");
}

void funcform::takepaymentoutcome(const payment::PaymentOutcome& outcome) {
    using Kind = payment::PaymentOutcome::Kind;
    switch (outcome.kind) {
        case Kind::DepositPrinting:
            // A screen that isn't loaded is left alone here, whereas a recorded deposit loads it.
            if (isLoaded()) paidtext->setText(QStringLiteral("y"));
            return;
        case Kind::DepositRecorded:
            takerecordeddeposit(outcome.deposited);
            return;
        case Kind::Left:
            // Left by any road without paying, the deposit is over: the day's functions go on
            // their tables again and another function can be loaded.
            if (!outcome.deposit || !isLoaded()) return;
            // Clearing comes before showing, so the member returns to fields that are already
            // empty.
            if (outcome.unpaid) clear();
            show();
            return;
        case Kind::PayLater:
            if (!isLoaded() || forms::instance<orderentry::enterceipt>().isLoaded()) return;
            clear();
            return;
        // Nothing to do for these. Naming them in place of a default lets a compiler warn when a
        // new kind is added.
        case Kind::Recorded:
        case Kind::Done:
        case Kind::OneGuest:
        case Kind::BillPrinting:
        case Kind::BillPrinted:
            return;
    }
}

void funcform::takerecordeddeposit(const payment::DepositResult& result) {
    load();
    // The new figures must be in place before the receipt is printed and the booking saved.
    takedeposit(result);
    try {
        prc();
        record();
    } catch (const db::DbError& e) {
        // The deposit is recorded; the booking keeps its fields for the function screen.
        dialogs::unableToComplete(e.description());
        return;
    }
    // Reached only once record has returned without a database error, since the fields it saves
    // from are emptied here.
    clear();
    dialogs::msgBox(
        QStringLiteral("Payment for this Function has been successfully processed and recorded"),
        dialogs::Icon::Information);
}

}  // namespace tillora::customers
