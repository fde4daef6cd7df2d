#include "printing/printout.h"

#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "printing/printerrors.h"

namespace tillora::printing {

bool runPrintout(const std::function<void()>& printout) {
    try {
        printout();
        return true;
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    } catch (const devices::DeviceError& e) {
        devices::printers().abandonDoc();
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
    }
    return false;
}

}  // namespace tillora::printing
