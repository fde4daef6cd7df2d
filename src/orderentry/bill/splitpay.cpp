// "Pay" hands the split bill open to the payment screen, and the payment screen hands it back
// paid.
#include "bill/columns.h"
#include "bill/splitbill.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "payment/cashform.h"

namespace tillora::orderentry {

namespace {

using dialogs::Icon;

}  // namespace

void enterceipt::splitprint_Click() {
    // The invoice is printed from the stored split bill, so what is on screen is stored first;
    // once printed, the header is stored again with its printed mark.
    if (!savesplitbill()) return;
    if (!printsplit(session_.split().current().number())) return;
    session_.split().markPrinted();
    sbprinted->setText(QStringLiteral("true"));
    savesplitbill();
}

void enterceipt::temppay_Click() {
    if (session_.split().due().isZero()) {
        dialogs::msgBox(QStringLiteral("There is nothing to pay, please try again later"),
                        Icon::Critical);
        return;
    }
    // A split bill that could not be stored is not paid.
    if (!savesplitbill()) return;
    try {
        const preferences::RowRead setup = preferences::settings().reloadBusiness(db::openShared());
        if (setup.found) setup.require({"printbill"});
        markprinted(setup.found && business().printbill);
        if (session_.bill().header().server.isEmpty() || !hasguests() || table->text().isEmpty()) {
            asktable();
            return;
        }
        ncbutt->setEnabled(false);
        passtext->clear();
        session_.passed(QString());
        if (session_.split().due() > Money()) {
            const db::Recordset security =
                db::Recordset::table(app::localDatabase(), QStringLiteral("security"));
            const bool live = security.flag(QStringLiteral("drawlive"));
            const QString incharge = security.text(QStringLiteral("drawincharge"));
            if (!live || !incharge.isEmpty()) {
                // A bill paid already is never paid again in parts.
                if (billpaid()) {
                    dialogs::msgBox(QStringLiteral("The Bill has been paid already"),
                                    Icon::Information);
                    return;
                }
                if (live) {
                    // The member in charge of the drawer takes the payment.
                    handoversplit(incharge);
                    return;
                }
                destext->setText(QStringLiteral("cashform"));
                passcheck();
            }
        }
        sbframe->setVisible(true);
        readsplit();
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void enterceipt::handoversplit(const QString& staffname) {
    carrydeposit();
    forms::loaded<payment::cashform>().open(paymentrequest(staffname, true));
}

void enterceipt::splitpartpaid() {
    try {
        // The part that pays what is left of the bill pays the bill.
        if (session_.split().markPaid(session_.figures().due)) markpaid(true);
        sbpaid->setText(QStringLiteral("true"));
        savesplitbill();
        enable();
        splitdisplay();
        billupdate(QStringLiteral("#Payment:#") + locale::timeText(clock::time()),
                   QStringLiteral("SB"), 0);
        db::Database shared = app::sharedDatabase();
        // No part left unpaid and nothing left to pay: the bill is paid, its parts are done.
        const bool settled = session_.split().settled(shared, session_.figures().due);
        const QString number = session_.split().billno();
        sbframe->setVisible(false);
        splitreset();
        if (settled) {
            markpaid(true);
            bill::SplitBill::removeAll(shared, number);
            savebill();
        }
        unlocktable(table->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::orderentry
