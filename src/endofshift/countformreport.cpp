// The count screen's end-of-shift report: the screen's figures handed to the report, what the
// report leaves on the screen for the completion, and its print mark.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/devices/deviceerror.h"
#include "common/dialogs/dialogs.h"
#include "endofshift/countform.h"
#include "endofshift/rules/shiftreport.h"

namespace tillora::endofshift {

void countform::Command2_Click() {
    if (settle()) prtext->setText(QStringLiteral("1"));
}

bool countform::settle() {
    if (unread_) {
        // A report without the shift's figures would call the shift empty.
        dialogs::unableToComplete(*unread_);
        return false;
    }
    if (cashdockets->text().isEmpty()) {
        dialogs::msgBox(QStringLiteral("There are no Transactions to print"),
                        dialogs::Icon::Information);
        return true;
    }
    CountScreen screen;
    screen.cashdockets = cashdockets->text();
    screen.cardtext = cardtext->text();
    screen.chequetext = chequetext->text();
    screen.functext = functext->text();
    screen.gifttext = gifttext->text();
    screen.depcashtext = depcashtext->text();
    screen.depcardtext = depcardtext->text();
    screen.depchequetext = depchequetext->text();
    screen.depgifttext = depgifttext->text();
    screen.floattext = floattext->text();
    screen.floatleft = floatleft->text();
    screen.shouldtotaltext = shouldtotaltext->text();
    screen.cashtotal = cashtotal->text();
    screen.balance = balance->text();
    screen.cashtotake = cashtotake->text();
    screen.usertext = usertext->text();
    screen.shiftcashreceived = shiftcashreceived;
    try {
        db::Database local = app::localDatabase();
        db::Database shared = app::sharedDatabase();
        const Settled settled = printendofshift(screen, drawport, local, shared, clock::now());
        workstationid = settled.workstationid;
        vouchernames = settled.vouchernames;
        vouchertotals = settled.vouchertotals;
        if (settled.people) people->setText(*settled.people);
        cashdockets->setText(settled.cashdockets);
        cardtext->setText(settled.cardtext);
        chequetext->setText(settled.chequetext);
        functext->setText(settled.functext);
        drawport = settled.drawport;
        return true;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError& e) {
        dialogs::unableToComplete(e.description());
    }
    return false;
}

}  // namespace tillora::endofshift
