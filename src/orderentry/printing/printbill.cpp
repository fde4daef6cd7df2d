// "Print Bill/Check" of the order entry screen: the bill of the table on screen.
#include <algorithm>
#include <cmath>

#include "bill/amounts.h"
#include "bill/columns.h"
#include "bill/origin.h"
#include "bill/tableref.h"
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/devices/receiptprint.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "orderentry/enterceipt.h"
#include "preferences/rules/settings.h"
#include "printing/rules/billlayout.h"
#include "printing/rules/printerrors.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::orderentry {

namespace {

// The bill holds a line that has not gone to kitchen or bar in full.
bool unsentLines(const bill::OpenBill& bill) {
    // Markers are passed over, and one line with a single unit unsent is enough to answer true; an
    // empty bill answers false.
    for (const bill::Line& line : bill.lines())
        if (!line.isMarker() && line.unsent() > 0) return true;
    return false;
}

void showAll(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

// Clears the flag on every way out of the scope, early returns and exceptions included. It doesn't
// set the flag itself, and it leaves false whatever the value was before.
struct Hold {
    bool& flag;
    ~Hold() { flag = false; }
};

}  // namespace

// The table number is passed as its own copy of the text, so printbill can still use it after the
// screen's box is hidden or cleared.
void enterceipt::Command4_Click() {
    printbill(table->text());
}

// Works in a fixed order: check the bill, read what it prints, print it, store it, unlock the
// table, clear the screen. A return before the printer is looked up leaves the bill on screen;
// each later one clears the screen first.
void enterceipt::printbill(const QString& intable) {
    timerhold = true;
    const Hold hold{timerhold};
    showAll({disc, Label7}, false);

    // Read first because the must-order check, the average check and the choice of printer all
    // depend on these settings.
    printing::BillSettings settings;
    try {
        settings = printing::readBillSettings(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::msgBox(printing::errorOccured(e.description(), e.number()),
                        dialogs::Icon::Critical);
        return;
    }
    if (session_.bill().header().server.isEmpty() || !hasguests() || intable.isEmpty()) {
        dialogs::msgBox(QStringLiteral("You must select a intable Number, Fill in the amount of "
                                       "people and who is servicing the intable"),
                        dialogs::Icon::Exclamation);
        return;
    }
    if (session_.bill().lines().isEmpty()) {
        dialogs::msgBox(QStringLiteral("The Bill is empty, there is nothing to print"),
                        dialogs::Icon::Information);
        return;
    }
    // Quick sales are exempt: even with mustorder set, they print with lines still unsent.
    if (settings.mustorder && !bill::TableRef::of(intable).quicksale() &&
        unsentLines(session_.bill())) {
        dialogs::msgBox(QStringLiteral("Some items have not been ordered, you must order them "
                                       "before printing the Bill"),
                        dialogs::Icon::Information);
        return;
    }

    // A bill shows at least one guest, so that an average can always be taken.
    if (guests() == 0) setguests(1);
    // A guest count of 0 has just become 1, so the check is never given 0. The question is asked
    // only when the average is too low, and any answer but Yes stops here with the bill still
    // open.
    if (printing::averageTooLow(session_.figures().due.toDouble(), guests(),
                                session_.bill().lines(), settings) &&
        dialogs::msgBox(QStringLiteral("WARNING !! - The average per head is too low please "
                                       "double check the bill\rWould you like to continue ?"),
                        dialogs::Icon::Exclamation,
                        dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;

    // Everything the bill prints is read before its first line, so that a database that fails
    // leaves nothing half printed.
    printing::BillPrint print;
    // Only a delivery is looked up, by the customer name kept on the screen; for other tables
    // print.delivery keeps its initial value.
    try {
        if (bill::TableRef::of(intable).delivery())
            print.delivery = printing::findDelivery(app::sharedDatabase(), billcustname);
    } catch (const db::DbError& e) {
        dialogs::msgBox(printing::errorOccured(e.description(), e.number()),
                        dialogs::Icon::Critical);
        return;
    }

    ncbutt->setEnabled(false);
    devices::Printers& p = devices::printers();
    // The result is needed again after printing: the receipt is cut only if the printer was found,
    // at the port given here.
    const devices::Found printer =
        p.findprinter(settings.billprinter, devices::Match::Caseless, true);
    // The setting is text, so it is compared with the word false. With that value neither the bill
    // font nor this first printed mark is set.
    if (business().orderdevices.billprinter != QLatin1String("false")) {
        printing::quietly([] { devices::setBillFont(); });
        markprinted(true);
    }
    showAll({bill[0], billno, service, table, people, drinktotal, Labeltotal[1], billtotal}, false);

    print.headers = settings.headers;
    print.table = intable;
    print.station = pcid->text();
    print.server = session_.bill().header().server;
    print.billno = session_.bill().header().billno;
    print.locale = preferences::settings().locale();
    print.mode = bill::taxMode(business().incltax, business().taxcasc);
    print.lines = session_.bill().lines();
    // Hiding the total's box above did not change its text, so it can still be read here.
    print.billtotal = billtotal->text();
    print.subtotal1 = bill::twoDecimals(session_.figures().subtotal);
    print.percent = format::cstr(session_.bill().header().discount);
    print.perpeop = format::cstr(session_.bill().header().perpeop);
    print.disc = bill::discountText(session_.figures().discount);
    print.xrate = business().xrate;
    print.xsymbol = business().xsymbol;
    print.comments = settings.comments;
    print.tips = settings.tips;
    print.mailread = settings.mailread;
    print.printed = clock::now();
    // Counts cells, not rows: a grid of 5 rows with its header gives 4 times kCount.
    rowcount = (bill[0]->rowsWithHeader() - 1) * bill::column::kCount;

    try {
        // The layout is complete before the window is disabled. The cut comes after endDoc, so it
        // follows the whole bill.
        printing::printBillLayout(print);
        window()->setEnabled(false);
        p.print();
        p.endDoc();
        if (printer.found) devices::cutreceipt(printer.port, settings.partcut, settings.fullcut);
        window()->setEnabled(true);
    } catch (const devices::DeviceError&) {
        // The document is dropped and the window enabled before the message shows. Returning here
        // skips the stored mark and the save, so a failed print is not stored as printed.
        p.abandonDoc();
        window()->setEnabled(true);
        dialogs::msgBox(QStringLiteral("The Specified Printer ") + settings.billprinter +
                            QStringLiteral(" can not be printed to, the process could not be "
                                           "completed successfully"),
                        dialogs::Icon::Critical);
        clrall();
        return;
    }

    // The printed mark is stored while this workstation still holds the table, so that no
    // other workstation's work on the bill is written over.
    try {
        // A quick sale is saved and the screen reset through resact, without the stored mark;
        // another table's mark is set before its save.
        if (bill::TableRef::of(intable).quicksale()) {
            savebill();
            resact();
        } else {
            markprinted(true, Mark::Stored);
            savebill();
        }
    } catch (const db::DbError& e) {
        dialogs::msgBox(printing::errorOccured(e.description(), e.number()),
                        dialogs::Icon::Critical);
        clrall();
        return;
    }
    // Has its own handler because the bill is already saved: a failed unlock is only reported, and
    // the screen is cleared all the same.
    try {
        unlocktable(intable);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    clrall();
}

}  // namespace tillora::orderentry
