// "PAY " on the order entry screen: the bill on screen is checked as it stands on screen and
// handed to the payment screen, in the name of the member in charge of this workstation's
// drawer, or after a pincode when nobody is.
#include "bill/amounts.h"
#include "bill/tableref.h"
#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"
#include "payment/rules/deposit.h"

namespace tillora::orderentry {

namespace {

// The member in charge of this workstation's drawer while it is live, or nobody (empty): the
// drawer's records write "0" for nobody.
QString memberInCharge(const db::Database& local) {
    const db::Recordset security = db::Recordset::table(local, QStringLiteral("security"));
    if (security.isEmpty() || !security.flag(QStringLiteral("drawlive"))) return QString();
    const QString name = security.text(QStringLiteral("drawincharge"));
    return name.trimmed() == QLatin1String("0") ? QString() : name;
}

}  // namespace

payment::PaymentRequest enterceipt::paymentrequest(const QString& staffname, bool splitpart) const {
    payment::PaymentRequest r =
        session_.paymentrequest({staffname, splitpart, pcid->text(), headershown()}, business());
    r.bill.customername = billcustname;
    return r;
}

void enterceipt::carrydeposit() {
    if (!session_.deposit()) return;
    const std::optional<Money> deposit = payment::functiondeposit(session_.bill().lines());
    forms::loaded<payment::cashform>().recordtrans(
        {session_.bill().header().billno, QString(), pcid->text(), deposit.value_or(Money())});
}

void enterceipt::fillcashform(const QString& staffname) {
    carrydeposit();
    forms::loaded<payment::cashform>().open(paymentrequest(staffname, false));
}

void enterceipt::openbutt_Click() {
    // The payment screen holds the bill number, whether or not the bill is handed over.
    forms::loaded<payment::cashform>().bill->setText(session_.bill().header().billno);
    QString incharge;
    try {
        // With printing not asked for, every bill counts as printed.
        const preferences::RowRead setup =
            preferences::settings().reloadBusiness(app::sharedDatabase());
        if (setup.found) setup.require({"printbill"});
        if (setup.found && !business().printbill) markprinted(true);
        if (!tableready()) return;
        ncbutt->setEnabled(false);
        passtext->clear();

        const bool payable =
            session_.markedunpaid() && session_.figures().due > Money() && billprinted();
        if (!payable) {
            if (session_.figures().due.isZero() && ftext->text() == QLatin1String("n")) {
                dialogs::msgBox(
                    QStringLiteral("There is nothing to pay....use Clear Table to erase the table"),
                    dialogs::Icon::Information);
            } else if (billpaid()) {
                dialogs::msgBox(QStringLiteral("The Bill has been paid already"),
                                dialogs::Icon::Information);
            } else if (!bill::TableRef::of(session_.table().id.trimmed()).quicksale() &&
                       session_.markedunprinted()) {
                dialogs::msgBox(QStringLiteral("You must give the customer a Bill before a "
                                               "payment can be made"),
                                dialogs::Icon::Information);
                clrall();
            }
            return;
        }
        incharge = memberInCharge(app::localDatabase());
    } catch (const db::DbError& e) {
        // Nothing is handed over on a failure.
        dialogs::unableToComplete(e.description());
        return;
    }

    if (incharge.trimmed().isEmpty()) {
        destext->setText(QStringLiteral("cashform"));
        passcheck();
        return;
    }
    passtext->setText(staffpin->text());
    session_.passed(staffpin->text());
    fillcashform(incharge);
}

}  // namespace tillora::orderentry
