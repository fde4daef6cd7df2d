// After a payment's commit: the order screen leaves split mode and shows the bill as recorded,
// and the bill's table button shows it paid (its lock went with releasetable).
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "orderentry/enterceipt.h"
#include "orderentry/productform.h"
#include "payment/cashform.h"
#include "tables/seltable.h"

namespace tillora::payment {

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

}  // namespace

void cashform::settletable(const PaymentRecord& payment) {
    orderentry::enterceipt& order = forms::instance<orderentry::enterceipt>();
    if (!order.isLoaded()) return;
    const QString tableid = payment.tableid.trimmed();
    try {
        bool paid = !payment.partpay;
        if (payment.partpay) {
            // The payment line and the paid marks as the payment stored them.
            order.enable();
            order.readbill(payment.tableid);
            paid = order.billpaid();
            order.sbframe->setVisible(false);
            order.splitreset();
        }
        // A quick sale paid whole is gone from the open bills: its button shows it free.
        if (!payment.partpay && payment.quicksale()) {
            if (QPushButton* button = buttonof(order.Command1, 47, tableid))
                orderentry::pad::setBackColor(button, kQuickSale);
            return;
        }
        // A take-away or delivery bill paid whole is cleared, not marked on a button.
        const bool cleared = !payment.partpay && payment.takeawayordelivery();
        if (paid && !cleared) {
            // The bill's button on the table plan when it is in use, else on the order screen.
            QPushButton* button = tableplan_
                                      ? buttonof(forms::instance<tables::seltable>().Command2,
                                                 order.tabcount, tableid)
                                      : buttonof(order.Command1, order.tabcount, tableid);
            if (button) orderentry::pad::setBackColor(button, kPaid);
        }
        if (!payment.partpay) return;
        // The quick sale paid by its last part shows free again.
        if (paid)
            for (int i = 0; i < 48; ++i) {
                QPushButton* button = order.Command1[std::size_t(i)];
                if (button && button->text() == payment.tableid &&
                    button->text().startsWith(QLatin1String("CS")))
                    orderentry::pad::setBackColor(button, kQuickSale);
            }
        if (tableplan_) forms::instance<tables::seltable>().show();
    } catch (const db::DbError& e) {
        // The payment is recorded: only the screen's view of it is behind.
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::payment
