// After a payment's commit: the order screen leaves split mode and shows the bill as recorded,
// the bill's table button shows it paid, and a split part's table is let go.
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

bool readstrue(const QString& text) {
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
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
            paid = readstrue(order.paidtext->text());
            order.sbframe->setVisible(false);
            order.splitreset();
        }
        // A quick sale paid whole is gone from the open bills: its button shows it free.
        if (!payment.partpay && tableid.startsWith(QLatin1String("CS"))) {
            for (int i = 0; i < 48; ++i) {
                QPushButton* button = order.Command1[std::size_t(i)];
                if (!button || button->property("tag").toString().trimmed() != tableid) continue;
                orderentry::pad::setBackColor(button, kQuickSale);
                break;
            }
            return;
        }
        // A take-away or delivery bill paid whole is cleared, not marked on a button.
        const QString kind = tableid.left(8);
        const bool cleared = !payment.partpay && (kind == QLatin1String("Take Out") ||
                                                  kind == QLatin1String("Delivery"));
        if (paid && !cleared) {
            // The bill's button on the table plan when it is in use, else on the order screen.
            const tables::seltable* plan =
                tableplan_ ? &forms::instance<tables::seltable>() : nullptr;
            auto tablebutton = [&](std::size_t i) -> QPushButton* {
                if (plan) return i < plan->Command2.size() ? plan->Command2[i].data() : nullptr;
                return i < order.Command1.size() ? order.Command1[i].data() : nullptr;
            };
            for (int i = 0; i <= order.tabcount; ++i) {
                QPushButton* button = tablebutton(std::size_t(i));
                if (!button || button->property("tag").toString().trimmed() != tableid) continue;
                orderentry::pad::setBackColor(button, kPaid);
                break;
            }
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
        order.unlocktable(payment.tableid);
        if (tableplan_) forms::instance<tables::seltable>().show();
    } catch (const db::DbError& e) {
        // The payment is recorded: only the screen's view of it is behind.
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::payment
