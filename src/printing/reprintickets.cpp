/*
 * Lists the stored ticket lines of one bill and prints a chosen order again. The caller sets
 * globtable first; each activation then reads the lines for it, and a click on a line takes the
 * order id from the grid, asks for a yes, reads all the tickets of that order and only then prints
 * them. The A4 report of the same bill goes through one shared request, whether it is printed or
 * previewed.
 */
#include "printing/reprintickets.h"

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "printing/printout.h"
#include "printing/rules/printerrors.h"
#include "printing/rules/reprint.h"
#include "printing/rules/ticketlayout.h"
#include "printing/screenparts.h"
#include "reports/runreport.h"

namespace tillora::printing {

// The six columns stand in the order in which fillList() adds its values. Order ID has to stay the
// first, because ordergrid_Click() reads the id from column 0.
const QString reprintickets::kHeader = QStringLiteral(
    "Order ID        |Date         |Time       |Table          |Order Detail                    "
    "                          |Ordered by     ");

reprintickets::reprintickets() : forms::Form(QStringLiteral("reprintickets")) {}

// The screen's controls, in the order they are made.
forms::Table reprintickets::controls() {
    using forms::slot;
    using forms::slotAt;
    using parts::buttonRow;
    using parts::labelRow;
    static constexpr forms::Control kControls[] = {
        labelRow("Label1_0", "Reprint Tickets", {240, 120, 14880, 720}, forms::bold(20),
                 slotAt<&reprintickets::Label1, 0>),
        labelRow("Label1_1", "Click or Touch the order you wish to reprint", {240, 840, 14880, 480},
                 forms::pt(12), slotAt<&reprintickets::Label1, 1>),
        parts::listRow({240, 1440, 14880, 7080}, slot<&reprintickets::ordergrid>),
        buttonRow("reorder", "Reprint Order", {240, 9960, 4200, 1200},
                  slot<&reprintickets::reorder>, 14),
        buttonRow("Command2", "Createl A4 Report for this Table", {4680, 9960, 5280, 1200},
                  slot<&reprintickets::Command2>, 14),
        buttonRow("Command1", "EXIT", {10920, 9960, 4200, 1200}, slot<&reprintickets::Command1>,
                  14),
        // The report's preview stands above its print.
        buttonRow("previewreport", "Preview A4 Report", {4680, 8760, 5280, 1080},
                  slot<&reprintickets::previewreport>, 14),
    };
    return kControls;
}

void reprintickets::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    parts::listen(ordergrid, kHeader, [this](int row) { ordergrid_Click(row); });
    connect(previewreport, &QPushButton::clicked, this, &reprintickets::previewreport_Click);
    connect(reorder, &QPushButton::clicked, this, &reprintickets::reorder_Click);
    connect(Command2, &QPushButton::clicked, this, &reprintickets::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &reprintickets::Command1_Click);
}

// Reads the lines again at each activation, so tickets stored in the meantime appear.
void reprintickets::formActivate() {
    fillList();
}

void reprintickets::fillList() {
    // Cuts the grid back to its header, so that rows of an earlier filling do not stay above the
    // new ones.
    ordergrid->setRowsWithHeader(1);
    try {
        for (const StoredLine& l : storedLines(app::sharedDatabase(), globtable))
            ordergrid->addRow({l.orderid, l.odate, l.otime, l.table, l.detail, l.stafforder});
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Set after the rows and outside the try block, so the header is there even when the reading
    // failed.
    ordergrid->setFormatString(kHeader);
}

// Works in two stages with separate error handling: first everything is read, then everything is
// printed. A database error in the first stage therefore ends the reprint before any paper is
// used.
void reprintickets::ordergrid_Click(int row) {
    if (row == 0) return;
    const QString orderid = ordergrid->textMatrix(row, 0);
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to reprint order ") + orderid,
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    if (orderid.isEmpty()) {
        dialogs::msgBox(QStringLiteral("Sorry, but there is nothin to print"),
                        dialogs::Icon::Information);
        return;
    }
    // Declared outside the try blocks because the reading fills them and the printing uses them.
    QList<StoredTicket> tickets;
    TicketCut cut;
    try {
        cut = ticketcut();
        const db::Database shared = app::sharedDatabase();
        tickets = storedTickets(shared, orderid, globtable, devices::printers().installed());
        // The name printed under "ORDER FOR:" is the one the bill open on the table has now.
        for (StoredTicket& t : tickets) {
            const QString open = openNamedLine(shared, t.table);
            // With no open bill name for the table, the name stored with the ticket stays.
            if (!open.isEmpty()) t.named = open;
        }
    } catch (const db::DbError& e) {
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
        return;
    }
    try {
        // The first failure ends the loop: the tickets before it are already printed, and the ones
        // after it are not tried.
        for (const StoredTicket& t : tickets) reprintTicket(t, cut);
    } catch (const db::DbError& e) {
        // While printing, a missing record has a message of its own about the department printers;
        // other database errors are told with their description and number.
        dialogs::msgBox(e.number() == db::err::kNoCurrentRecord
                            ? noRecordMessage()
                            : errorOccured(e.description(), e.number()),
                        dialogs::Icon::Critical);
    } catch (const devices::DeviceError& e) {
        dialogs::msgBox(e.number() == devices::DeviceError::kPrinterError
                            ? printerErrorMessage(e.description(), e.number())
                            : errorOccured(e.description(), e.number()),
                        dialogs::Icon::Critical);
    }
}

// Prints nothing itself: it only explains that a reprint starts with a click in the grid.
void reprintickets::reorder_Click() {
    dialogs::msgBox(QStringLiteral("IMPORTANT\r========================\rTo reprint an order, "
                                   "simple click on any part of the order within the spreadsheet"),
                    dialogs::Icon::Information);
}

// Selects by the bill number in globtable at the moment of the call. For bill 57 the selection is
// billno equal to 57, with the text "Bill 57".
reports::Request reprintickets::a4report() const {
    return {QStringLiteral("reprinticket.rpt"),
            reports::Selection::equal(QStringLiteral("billno"), globtable,
                                      QStringLiteral("Bill ") + globtable),
            QStringLiteral("Are you sure you want to print of all Printed tickets for this shift")};
}

void reprintickets::Command2_Click() {
    tellreport(reports::runreport(a4report()));
}

void reprintickets::previewreport_Click() {
    // The preview gets tellreport as a callback, because its result is not at hand here as it is
    // for the direct print.
    reports::preview(a4report(), tellreport);
}

void reprintickets::Command1_Click() {
    unload();
}

}  // namespace tillora::printing
