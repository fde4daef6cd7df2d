// The count screen's end-of-shift report: the screen's figures handed to the report, what the
// report leaves on the screen for the completion, and its print mark.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "endofshift/countform.h"
#include "endofshift/rules/shiftreport.h"

namespace tillora::endofshift {

void countform::Command2_Click() {
    if (!settle()) return;
    reportprinted_ = true;
    prtext->setText(QStringLiteral("1"));
}

bool countform::settle() {
    if (unread_) {
        // A report without the shift's figures would call the shift empty.
        dialogs::unableToComplete(*unread_);
        return false;
    }
    if (shown_.cashdockets.isEmpty()) {
        dialogs::msgBox(QStringLiteral("There are no Transactions to print"),
                        dialogs::Icon::Information);
        return true;
    }
    CountScreen screen = shown_;
    screen.usertext = usertext->text();
    screen.shiftcashreceived = shiftcashreceived;
    try {
        // Whatever another step made current meanwhile, the report goes where the opening chose.
        if (!reportprinter_.isEmpty()) devices::findprinter(reportprinter_, devices::Match::Exact);
        db::Database local = app::localDatabase();
        db::Database shared = app::sharedDatabase();
        const Settled settled = printendofshift(screen, drawport, local, shared, clock::now());
        workstationid = settled.workstationid;
        vouchernames = settled.vouchernames;
        vouchertotals = settled.vouchertotals;
        if (settled.people) {
            guests_ = format::val(*settled.people);
            people->setText(*settled.people);
        }
        setfigure(&CountScreen::cashdockets, cashdockets.data(), settled.cashdockets);
        setfigure(&CountScreen::cardtext, cardtext.data(), settled.cardtext);
        setfigure(&CountScreen::chequetext, chequetext.data(), settled.chequetext);
        setfigure(&CountScreen::functext, functext.data(), settled.functext);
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
