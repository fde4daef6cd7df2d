/*
 * Looks up the printer name that the local setup table holds for one station and has the device
 * layer find it by exact name. Each of the two refusals shows its own critical box before false is
 * returned, so a caller only has to stop and need not tell the user again. A database error is not
 * caught here and reaches the caller.
 */
#include "printing/kitchenprinter.h"

#include "common/db/locations.h"
#include "common/db/recordset.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"

namespace tillora::printing {

bool findStationPrinter(Station station) {
    const bool kitchen = station == Station::Kitchen;
    const db::Recordset setup = db::Recordset::table(
        db::Database::open(QString::fromLatin1(db::kLocalDatabase)), QStringLiteral("setup"));
    // An empty setup table gives an empty name, so a missing row and a blank field end in the same
    // message below.
    const QString name = setup.isEmpty() ? QString()
                                         : setup.text(kitchen ? QStringLiteral("foodprinter")
                                                              : QStringLiteral("drinkprinter"));
    const QString words = kitchen ? QStringLiteral("Food") : QStringLiteral("Drink");
    if (name.isEmpty()) {
        dialogs::msgBox(QStringLiteral("You must setup your default ") + words +
                            QStringLiteral(" printer first, please go to SETUP, and thn try again"),
                        dialogs::Icon::Critical);
        return false;
    }
    if (!devices::findprinter(name, devices::Match::Exact, true).found) {
        dialogs::msgBox(
            QStringLiteral("The Printer ") + name.toUpper() +
                QStringLiteral(" is not available,please go to SETUP and change your ") + words +
                QStringLiteral(" Default Printer"),
            dialogs::Icon::Critical);
        return false;
    }
    return true;
}

}  // namespace tillora::printing
