// What the order screen does with a payment's outcome: the bill put away or left idle, or, after
// the payment's commit, split mode left and the bill shown as recorded, its table button marked
// (its lock went with the payment).
#include "orderentry/tables/paymentoutcome.h"

#include "bill/tableref.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "customers/funcform.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "payment/rules/outcome.h"
#include "tables/seltable.h"

namespace tillora::orderentry {

namespace {

const QColor kPaid(0, 255, 0);
const QColor kQuickSale(255, 255, 255);

// The first of the buttons up to `last` whose tag is the table id, or none.
template <class Buttons>
QPushButton* buttonof(const Buttons& buttons, int last, const QString& tableid) {
    for (int i = 0; i <= last && i < int(buttons.size()); ++i) {
        QPushButton* button = buttons[std::size_t(i)];
        if (button && button->property("tag").toString().trimmed() == tableid) return button;
    }
    return nullptr;
}

void settle(enterceipt& order, const payment::PaymentOutcome& outcome) {
    const QString tableid = outcome.tableid.trimmed();
    try {
        bool paid = !outcome.partpay;
        if (outcome.partpay) {
            // The payment line and the paid marks as the payment stored them.
            order.enable();
            order.readbill(outcome.tableid);
            paid = order.billpaid();
            order.sbframe->setVisible(false);
            order.splitreset();
        }
        const payment::ButtonMarks marks = payment::buttonmarks(outcome, paid);
        if (marks.freequicksale) {
            if (QPushButton* button = buttonof(order.Command1, 47, tableid))
                pad::setBackColor(button, kQuickSale);
        }
        if (marks.paid) {
            // The bill's button on the table plan when it is in use, else on the order screen.
            QPushButton* button = outcome.tableplan
                                      ? buttonof(forms::instance<tables::seltable>().Command2,
                                                 order.tabcount, tableid)
                                      : buttonof(order.Command1, order.tabcount, tableid);
            if (button) pad::setBackColor(button, kPaid);
        }
        if (marks.freelastpart && bill::TableRef::of(outcome.tableid).quicksale())
            for (int i = 0; i < 48; ++i) {
                QPushButton* button = order.Command1[std::size_t(i)];
                if (button && button->text() == outcome.tableid)
                    pad::setBackColor(button, kQuickSale);
            }
        if (marks.showplan) forms::instance<tables::seltable>().show();
    } catch (const db::DbError& e) {
        // The payment is recorded: only the screen's view of it is behind.
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace

void takepaymentoutcomes(enterceipt& order) {
    const payment::cashform& pay = forms::instance<payment::cashform>();
    const auto take = [&order](const payment::PaymentOutcome& outcome) {
        takepaymentoutcome(order, outcome);
    };
    QObject::connect(&pay, &payment::cashform::paymentoutcome, &order, take);
    QObject::connect(&pay, &payment::cashform::paymentnotice, &order, take);
}

void takepaymentoutcome(enterceipt& order, const payment::PaymentOutcome& outcome) {
    using Kind = payment::PaymentOutcome::Kind;
    if (outcome.kind == Kind::Left) {
        // A deposit goes back to the function screen it was taken from, not into the working
        // area, which asks for a pincode of its own.
        if (outcome.deposit && forms::instance<customers::funcform>().isLoaded()) return;
        if (outcome.tableplan)
            forms::instance<tables::seltable>().show();
        else
            order.show();
        return;
    }
    if (!order.isLoaded()) return;
    switch (outcome.kind) {
        case Kind::Done:
            order.clrall();
            return;
        case Kind::PayLater: {
            // A bill being split keeps its split bills, and the function its fields.
            if (order.tbframe->isVisible()) return;
            order.clrall();
            customers::funcform& function = forms::instance<customers::funcform>();
            if (function.isLoaded()) function.clear();
            return;
        }
        case Kind::Recorded:
            settle(order, outcome);
            return;
        case Kind::OneGuest:
            order.setguests(1);
            return;
        case Kind::BillPrinting:
            order.hidebillforprint();
            return;
        case Kind::BillPrinted:
            order.window()->setEnabled(true);
            return;
        case Kind::DepositPrinting:
        case Kind::DepositRecorded:
        case Kind::Left:
            return;
    }
}

}  // namespace tillora::orderentry
