// "Table away": a short notice on the kitchen printer that the open table is away.
#include "common/clock/clock.h"
#include "common/db/recordset.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/locale/locale.h"
#include "orderentry/enterceipt.h"
#include "orderentry/printing/orderscreen.h"
#include "printing/kitchenprinter.h"
#include "printing/printout.h"
#include "printing/rules/printerrors.h"
#include "printing/rules/ticketlayout.h"

namespace tillora::printing {

namespace {

// Runs inside the printout that tableaway starts, once the kitchen printer has been found. The
// details go out at 12 points; the table number and the word Away follow at 38 to stand out.
void printAway(const orderentry::enterceipt& s) {
    // The cut is fetched before the first line goes out and used by endTicket after the last.
    const TicketCut cut = ticketcut();
    auto& p = devices::printers();
    quietly([&] { p.setFontName(QStringLiteral("Arial")); });
    quietly([&] { p.setFontSize(12); });
    p.print({QStringLiteral("Date:") + locale::shortDate(clock::today())});
    p.print({QStringLiteral("Time:") + locale::timeText(clock::time())});
    p.print({QStringLiteral("Serviced by:") + s.openbill().header().server});
    p.print({QString(24, QLatin1Char('-'))});
    quietly([&] { p.setFontSize(38); });
    p.print({s.table->text()});
    p.print({QStringLiteral("Away")});
    endTicket(cut);
}

}  // namespace

void tableaway(orderentry::enterceipt& s) {
    if (s.openbill().header().server.isEmpty() || !s.hasguests() || s.table->text().isEmpty()) {
        dialogs::msgBox(noTableMessage(), dialogs::Icon::Exclamation);
        return;
    }
    // A notice that did not reach the kitchen leaves the table open to try again.
    bool found = false;
    // The step ends normally when there is no kitchen printer, having printed nothing, so its
    // result alone can't show that a notice went out; found records that separately.
    const bool printed = runPrintout([&] {
        found = findStationPrinter(Station::Kitchen);
        if (found) printAway(s);
    });
    if (!printed || !found) return;
    for (QWidget* c :
         {static_cast<QWidget*>(s.service.data()), static_cast<QWidget*>(s.table.data()),
          static_cast<QWidget*>(s.people.data()), static_cast<QWidget*>(s.drinktotal.data()),
          static_cast<QWidget*>(s.Labeltotal[1].data()), static_cast<QWidget*>(s.billtotal.data()),
          static_cast<QWidget*>(s.disc.data()), static_cast<QWidget*>(s.Label7.data()),
          static_cast<QWidget*>(s.bill[0].data())})
        c->setVisible(false);
    s.showdiscount(Money());
    try {
        // Unlocking needs the table number, so it comes before the box is emptied. The notice is
        // already printed by now, so a database error is reported and the screen is still cleared.
        s.unlocktable(s.table->text());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    s.clrall();
    s.table->setText(QString());
}

}  // namespace tillora::printing
