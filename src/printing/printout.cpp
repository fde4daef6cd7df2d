/*
 * Turns the failures of a printout and of a report into message boxes. runPrintout() hands its
 * caller only true or false, so the caller decides what to keep or close without knowing the
 * error; exceptions of other types pass through it.
 */
#include "printing/printout.h"

#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "printing/rules/printerrors.h"
#include "reports/runreport.h"

namespace tillora::printing {

bool runPrintout(const std::function<void()>& printout) {
    try {
        printout();
        return true;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError& e) {
        // Dropped before the message is shown, so that no half-printed document is left open for
        // the next printout to run into.
        devices::printers().abandonDoc();
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
    }
    return false;
}

// Silent for every outcome other than Failed.
void tellreport(const reports::Result& result) {
    if (result.outcome == reports::Outcome::Failed)
        dialogs::msgBox(QStringLiteral("There is Nothing to print or a temporarily Error has "
                                       "occured, Please try again"),
                        dialogs::Icon::Information);
}

}  // namespace tillora::printing
