// Sending the order from the order entry screen.
#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/forms/form.h"
#include "orderentry/enterceipt.h"
#include "orderentry/printing/orderscreen.h"
#include "printing/rules/ordertickets.h"
#include "printing/rules/printerrors.h"
#include "tables/rules/orders.h"

namespace tillora::printing {

namespace {
// The bill grid's columns a row.
constexpr int kColumns = 23;

struct Hourglass {
    Hourglass() { forms::setHourglass(true); }
    ~Hourglass() { forms::setHourglass(false); }
};
}  // namespace

void ordercheck(orderentry::enterceipt& s, const TicketPrinters& printers) {
    s.ncbutt->setEnabled(false);
    if (s.table->text().isEmpty() || !s.hasguests() || s.openbill().header().server.isEmpty()) {
        dialogs::msgBox(noTableMessage(), dialogs::Icon::Exclamation);
        s.clrall();
        return;
    }
    s.rowcount = (s.bill[0]->rowsWithHeader() - 1) * kColumns;

    const bill::Header& h = s.openbill().header();
    OrderRun run;
    run.table = s.table->text();
    run.people = format::cstr(s.guests());
    run.service = h.server;
    run.billno = h.billno;
    run.orderedby = s.frmstaffname->text().isEmpty() ? h.server : s.frmstaffname->text();
    // A take-away or delivery order is served by no waiter: the member taking it ordered it.
    if (tables::servedbynomember(run.orderedby)) run.orderedby = s.memberloggedin();
    // A single waiter logged in is credited with the table; else whoever ordered.
    run.creditedto =
        s.serverallowed->text().trimmed() != QLatin1String("all") ? h.server : run.orderedby;
    run.staffsales = s.stafflabel->text() == QLatin1String("ST-Sales is ON");
    run.foodprinter = printers.foodprinter;
    run.foodcopies = printers.foodcopies;
    run.drinkprinter = printers.drinkprinter;
    run.drinkcopies = printers.drinkcopies;

    OrderResult result;
    {
        Hourglass busy;
        run.sharedpath = app::glopath();
        result = printorders(run);
    }
    if (result.billcustname) s.billcustname = *result.billcustname;
    for (const QString& message : result.messages)
        dialogs::msgBox(message, dialogs::Icon::Critical);
    try {
        if (!result.ended) {
            s.readbill(run.table);
            s.printcheck();
        }
        s.resact();
    } catch (const db::DbError& e) {
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
    }
}

}  // namespace tillora::printing
