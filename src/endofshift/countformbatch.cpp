// The count screen's card batch close: the gateway's open batch settled and its result printed
// on the bill printer.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "endofshift/countform.h"
#include "endofshift/rules/batchclose.h"
#include "preferences/rules/snapshot.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::endofshift {

// Settles the batch first, then finds the printer and prints the result. Only a batch that was
// closed gets as far as printing; the other outcomes end in a message.
void countform::closebatch_Click() {
    BatchClose close;
    QString billprinter;
    try {
        db::Database shared = app::sharedDatabase();
        close = closecardbatch(shared);
        // Read again at each close, so a bill printer changed in the settings meanwhile is the one
        // used.
        const preferences::RowRead setup =
            preferences::settings().reloadStation(app::localDatabase());
        setup.require({"billprinter"});
        // Without a settings row the name stays empty.
        if (setup.found) billprinter = preferences::settings().station().billprinter;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    switch (close.outcome) {
        case BatchClose::Outcome::Refused:
            // A batch that did not close is never reported as an empty one.
            dialogs::unableToComplete(close.reason);
            return;
        case BatchClose::Outcome::Empty:
            dialogs::msgBox(QStringLiteral("No Debit Cards or Credit Card Transaction where "
                                           "processed by ChargeitPRO"),
                            dialogs::Icon::Information);
            return;
        case BatchClose::Outcome::Closed:
            break;
    }
    // The printer is looked up before printbatch is handed the printers, and by its exact name, so
    // one with a similar name is not taken.
    devices::findprinter(billprinter, devices::Match::Exact);
    try {
        printbatch(devices::printers(), close.batch, usertext->text(), clock::now(),
                   billprinter == QLatin1String(printing::kTextOnlyPrinter));
    } catch (const devices::DeviceError& e) {
        // The batch is already settled by now, so a printing failure is only shown and nothing is
        // undone.
        dialogs::unableToComplete(e.description());
    }
}

}  // namespace tillora::endofshift
