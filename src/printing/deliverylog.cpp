/*
 * Lists the home deliveries and lets the user reprint one, change its driver, find its address on
 * a map or run a report on all of them. fillList loads the rows from the shared database; a click
 * on a row keeps its customer in selcust and reveals the three action buttons. Those actions go
 * back to the database with selcust instead of using the rest of the grid row, so a row has to be
 * clicked first. The town and country are loaded when the screen is activated, feed the map search
 * and are stored on exit.
 */
#include "printing/deliverylog.h"

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/devices/deviceerror.h"
#include "common/devices/printers.h"
#include "common/dialogs/dialogs.h"
#include "common/shell/shell.h"
#include "preferences/rules/settings.h"
#include "printing/printout.h"
#include "printing/rules/deliveries.h"
#include "printing/rules/printerrors.h"
#include "printing/screenparts.h"
#include "reports/runreport.h"

namespace tillora::printing {

// Seven columns parted by bars, with the padding inside each title. The order has to match the
// rows from deliveryRows, and ordergrid_Click relies on the customer being column 1, counted from
// 0.
const QString deliverylog::kHeader = QStringLiteral(
    "Time               |Customer                 |Address                                       "
    "|Suburb                          |Phone                         |Payment                "
    "|Driver                             ");

deliverylog::deliverylog() : forms::Form(QStringLiteral("deliverylog")) {}

namespace {

// A box of the business's place.
constexpr forms::Control placeRow(const char* name, int top, forms::Fill fill) {
    return {.kind = forms::Kind::Box,
            .name = name,
            .rect = {10920, top, 4200, 720},
            .font = forms::pt(12),
            .slot = fill};
}

// An action on the selected delivery: shown once a delivery is selected.
constexpr forms::Control actionRow(const char* name, const char* text, int left, forms::Fill fill) {
    // Starts from an ordinary button row and only sets the flag, so these buttons share one top
    // edge and size. ordergrid_Click is what makes them visible.
    forms::Control row = parts::buttonRow(name, text, {left, 8760, 4800, 1080}, fill);
    row.flags = forms::Hidden;
    return row;
}

}  // namespace

// The screen's controls, in the order they are made.
forms::Table deliverylog::controls() {
    using forms::bold;
    using forms::pt;
    using forms::slot;
    using forms::slotAt;
    using parts::buttonRow;
    using parts::labelRow;
    // The array is static, so it stays in place after controls() has returned the table.
    static constexpr forms::Control kControls[] = {
        labelRow("Label1_0", "Home Delivery Log", {240, 120, 9000, 720}, bold(20),
                 slotAt<&deliverylog::Label1, 0>),
        labelRow("Label1_1", "Click or Touch the order you wish to reprint or View a Map",
                 {240, 840, 9000, 480}, pt(12), slotAt<&deliverylog::Label1, 1>),
        labelRow("Label1_2",
                 "To view further order options (ie. assigning driver) select the order first",
                 {240, 1320, 9000, 480}, pt(10), slotAt<&deliverylog::Label1, 2>),
        parts::listRow({240, 1920, 14880, 6600}, slot<&deliverylog::ordergrid>),

        // The business's place, at the top right.
        labelRow("Label1_3", "Country ", {9480, 120, 1440, 720}, pt(12),
                 slotAt<&deliverylog::Label1, 3>),
        placeRow("country", 120, slot<&deliverylog::country>),
        labelRow("Label1_4", "Town", {9480, 900, 1440, 720}, pt(12),
                 slotAt<&deliverylog::Label1, 4>),
        placeRow("town", 900, slot<&deliverylog::town>),
        labelRow("Label1_5", "Enter the name of the Country and Town the Business is located in",
                 {9480, 1620, 5640, 300}, pt(9), slotAt<&deliverylog::Label1, 5>),

        // The actions on the selected delivery, then those that are always there.
        actionRow("Command3", "Print Delivery Details", 240, slot<&deliverylog::Command3>),
        actionRow("Command4", "Assign /Change Driver", 5280, slot<&deliverylog::Command4>),
        actionRow("Command6", "Google Map", 10320, slot<&deliverylog::Command6>),
        buttonRow("Command2", "Createl A4 Report", {240, 10080, 3540, 1080},
                  slot<&deliverylog::Command2>),
        buttonRow("previewreport", "Preview A4 Report", {4020, 10080, 3540, 1080},
                  slot<&deliverylog::previewreport>),
        buttonRow("Command5", "On Screen Keyboard", {7800, 10080, 3540, 1080},
                  slot<&deliverylog::Command5>),
        buttonRow("Command1", "EXIT", {11580, 10080, 3540, 1080}, slot<&deliverylog::Command1>),
    };
    return kControls;
}

// The build comes first because it fills the control pointers through the slots named in the
// table, and the connections below use those pointers.
void deliverylog::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    parts::listen(ordergrid, kHeader, [this](int row) { ordergrid_Click(row); });
    connect(Command3, &QPushButton::clicked, this, &deliverylog::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &deliverylog::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &deliverylog::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &deliverylog::Command2_Click);
    connect(previewreport, &QPushButton::clicked, this, &deliverylog::previewreport_Click);
    connect(Command5, &QPushButton::clicked, this, &deliverylog::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &deliverylog::Command1_Click);
}

// Reads the list and the place afresh, so a town or country typed but not yet stored by
// Command1_Click is replaced. The two reads fail separately: an error in the list does not keep
// the place from loading.
void deliverylog::formActivate() {
    fillList();
    try {
        const preferences::SettingsRow setup =
            preferences::SettingsRow::read(app::sharedDatabase());
        const QString c = setup.text(QStringLiteral("country"));
        const QString t = setup.text(QStringLiteral("town"));
        // An empty setting shows a default place, and Command1_Click then stores it like typed
        // text. After a failed read the boxes keep what they had.
        country->setText(c.isEmpty() ? QStringLiteral("Australia") : c);
        town->setText(t.isEmpty() ? QStringLiteral("Melbourne") : t);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
}

void deliverylog::fillList() {
    // Cut back to the heading row before the read, so a refill does not add the deliveries a
    // second time and a failed read leaves no old rows behind.
    ordergrid->setRowsWithHeader(1);
    try {
        for (const QStringList& row : deliveryRows(app::sharedDatabase())) ordergrid->addRow(row);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Stands after the catch, so the headings are set even when the rows could not be read.
    ordergrid->setFormatString(kHeader);
}

void deliverylog::ordergrid_Click(int row) {
    // Row 0 is the heading and selects nothing; selcust and the buttons stay as they were.
    if (row == 0) return;
    selcust = ordergrid->textMatrix(row, 1);
    // Also brings back a button that an earlier action has hidden, so clicking a row again allows
    // a second reprint or another change of driver.
    for (QPushButton* b : {Command3.data(), Command4.data(), Command6.data()}) b->setVisible(true);
}

void deliverylog::Command3_Click() {
    if (dialogs::msgBox(QStringLiteral("Are you sure you want to reprint the Delivery Details "
                                       "for the Delivery: ") +
                            selcust.toUpper(),
                        dialogs::Icon::Question, dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    // Hidden before the work begins and not shown again here, so a further reprint needs a new
    // click on a row, even after an error. Answering No leaves the button in view.
    Command3->setVisible(false);
    try {
        // The printer's name comes from the local database, while the delivery is read from the
        // shared one.
        const QString printer = preferences::SettingsRow::read(app::localDatabase())
                                    .text(QStringLiteral("billprinter"));
        devices::findprinter(printer, devices::Match::Exact, true);
        const std::optional<DeliveryDocket> docket = findDelivery(app::sharedDatabase(), selcust);
        // A delivery no longer found under selcust ends the reprint with nothing printed.
        if (!docket) return;
        printDocket(*docket);
    } catch (const db::DbError& e) {
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
    } catch (const devices::DeviceError& e) {
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
    }
}

void deliverylog::Command4_Click() {
    const QString driver = dialogs::inputBox(QStringLiteral("Please enter the new Driver"));
    // An empty answer leaves the driver as it was and skips the refill.
    if (!driver.isEmpty()) {
        try {
            assignDriver(app::sharedDatabase(), selcust, driver);
        } catch (const db::DbError& e) {
            dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
        }
        // Refilled after a failed change too, so the grid shows what the database holds and not
        // what was typed.
        fillList();
    }
    // Hidden after an empty answer as well; a click on a row brings it back.
    Command4->setVisible(false);
}

// The same message serves a missing delivery, an empty page address, a page that does not open and
// a database error. The search uses the town and country as they stand in the boxes, so a
// correction counts before it is stored.
void deliverylog::Command6_Click() {
    const QString failed = QStringLiteral(
        "Either Tillora was Unable to connect to the Internet or the Address is "
        "invalid");
    try {
        const std::optional<DeliveryDocket> docket = findDelivery(app::sharedDatabase(), selcust);
        // A delivery gone since the list was read has no address to look for.
        const QString page =
            docket ? mapSearchPage(*docket, town->text(), country->text()) : QString();
        // The empty page is tested first, so openWebPage is not called without an address.
        if (page.isEmpty() || !shell::openWebPage(page))
            dialogs::msgBox(failed, dialogs::Icon::Critical);
    } catch (const db::DbError&) {
        dialogs::msgBox(failed, dialogs::Icon::Critical);
    }
}

// Shared by printing and preview, so both cover the same deliveries. The selection is all of them,
// whatever row is clicked in the grid.
reports::Request deliverylog::a4report() {
    return {QStringLiteral("delivery.rpt"), reports::Selection::all(),
            QStringLiteral("Are you sure you want to Print a Delivery Report")};
}

void deliverylog::Command2_Click() {
    tellreport(reports::runreport(a4report()));
}

void deliverylog::previewreport_Click() {
    // tellreport is handed over as a function here, while Command2_Click passes it the result of
    // runreport directly.
    reports::preview(a4report(), tellreport);
}

void deliverylog::Command5_Click() {
    if (!shell::startProgram(shell::Program::OnScreenKeyboard, shell::Window::NormalFocus))
        dialogs::msgBox(QStringLiteral("The On Screen Keyboard could not be started"),
                        dialogs::Icon::Information);
}

// Leaving is also what stores the town and country. If the write fails, the return comes before
// unload, so the screen stays open and the typed place is not lost.
void deliverylog::Command1_Click() {
    try {
        preferences::writeFirstRow(
            app::sharedDatabase(), QStringLiteral("setup"),
            {{QStringLiteral("town"), town->text()}, {QStringLiteral("country"), country->text()}},
            preferences::Missing::Skip);
    } catch (const db::DbError& e) {
        dialogs::msgBox(errorOccured(e.description(), e.number()), dialogs::Icon::Critical);
        return;
    }
    unload();
}

}  // namespace tillora::printing
