/*
 * Runs the start-up checks and picks the screen that follows. A load runs checkdbase, then the
 * single-copy claim, then opens the shared database; when that works it frees tables left locked
 * by this workstation and hands over through Drive1_Change. The outcome waits in startChecks_ for
 * the next activation, which uses it up instead of checking again. An activation that finds no
 * stored outcome runs the checks itself, but does not free tables. A shared database that fails to
 * open leads to drivesel, as does a local one that fails in Drive1_Change.
 */
#include "startup/getid.h"

#include <QPalette>
#include <optional>
#include <utility>

#include "common/app/openers.h"
#include "common/db/recordset.h"
#include "common/dialogs/dialogs.h"
#include "common/registry/registry.h"
#include "common/shell/shell.h"
#include "startup/drivesel.h"
#include "startup/schemaupgrade.h"
#include "startup/splash.h"
#include "tables/rules/stationlocks.h"

namespace tillora::startup {

getid::getid() : forms::Form(QStringLiteral("getid")) {}

// The screen's controls: the printer notice, drawn in a box in its text's white, and EXIT.
forms::Table getid::controls() {
    using forms::Kind;
    using forms::rgb;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "Label1",
         .rect = {1920, 3600, 11520, 1920},
         .caption = "As a first step you should install a new Printer, under Windows in Printers "
                    "and Faxes. Select from the list:  Manufacturer is GENERIC and the Printer  "
                    "is Generic/Text only.",
         .font = forms::pt(12),
         .flags = forms::Wrap | forms::Boxed,
         .back = rgb(0, 0, 255),
         .fore = rgb(255, 255, 255),
         .align = Qt::AlignCenter,
         .slot = slot<&getid::Label1>},
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = {6240, 6240, 2880, 1080},
         .caption = "EXIT",
         .font = forms::bold(14),
         .flags = forms::Face,
         .back = rgb(255, 255, 255),
         .fore = rgb(0, 0, 0),
         .slot = slot<&getid::Command1>},
    };
    return kControls;
}

void getid::createControls(QWidget* w) {
    QPalette navy = w->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    w->setPalette(navy);
    w->setAutoFillBackground(true);
    forms::build(w, controls(), *this);
    Label1->setMargin(12);
    connect(Command1, &QPushButton::clicked, this, &getid::Command1_Click);
}

// The claim is made by the test itself, so a false result means this copy now holds it. On true
// the message has already been shown, and the caller has only to end the program.
bool getid::refuseSecondCopy() {
    if (shell::claimSingleInstance()) return false;
    dialogs::msgBox(
        format::lines(
            {QStringLiteral("Tillora Orvesta may not start"),
             QStringLiteral("===================================="),
             QStringLiteral(" Another Tillora copy is already running"),
             QStringLiteral("- Check the bottom of your Screen, if you see a box with the name of "
                            "TILLORA , please close it "),
             QStringLiteral("- Hold CONTROL , ALT and press the DELETE KEY, select the Task "
                            "Manager, select Application, highlight Tillora and select END TASK"),
             QStringLiteral("====================================")}),
        dialogs::Icon::Critical);
    return true;
}

// Both results are dropped at once, as only the exception matters. Reading setup as well as
// opening the file catches a database that opens but lacks that table.
void getid::checkShared() {
    db::Database shared = db::Database::open(app::glopath());
    db::Recordset::table(shared, QStringLiteral("setup"));
}

void getid::formLoad() {
    // An outcome left from an earlier load must not reach the next activation if a step below
    // throws before a new one is stored.
    startChecks_.reset();
    checkdbase();
    if (refuseSecondCopy()) shell::endProgram(0);
    try {
        checkShared();
        startChecks_ = true;
    } catch (const db::DbError&) {
        // Quietly: the activation that follows meets the same condition and says so.
        startChecks_ = false;
        return;
    }
    // This must come after the single-copy claim: locks under this computer's name are then
    // leftovers, not those of another copy still running here. Activations skip it, since by then
    // the locks may be in use by this copy.
    letgoheldtables();
    Drive1_Change();
}

void getid::letgoheldtables() {
    std::vector<tables::Released> released;
    try {
        const db::SharedLocation shared = db::sharedLocation();
        released = tables::releaseStationLocks(db::Database::open(shared.path), shared.folder,
                                               registry::readComputerName());
    } catch (const db::DbError&) {
        // The tables stay held until the next start that reaches the share.
        return;
    }
    if (released.empty()) return;
    QStringList named;
    // A table with a bill is listed with it: table 7 with bill 120 reads "7 (bill 120)", and
    // without one just "7".
    for (const tables::Released& table : released)
        named << (table.billno.isEmpty()
                      ? table.table
                      : table.table + QStringLiteral(" (bill ") + table.billno + QLatin1Char(')'));
    const bool one = released.size() == 1;
    dialogs::msgBox(
        QStringLiteral("Tillora was stopped while this workstation held ") +
            (one ? QStringLiteral("the table ") : QStringLiteral("the tables ")) +
            named.join(QStringLiteral(", ")) +
            (one ? QStringLiteral(". The table is free again for every workstation, and its order "
                                  "is kept as it was.")
                 : QStringLiteral(". The tables are free again for every workstation, and their "
                                  "orders are kept as they were.")),
        dialogs::Icon::Information);
}

void getid::formActivate() {
    // The activation that follows the load takes the load's checks; a later one checks anew.
    bool sharedOpens = false;
    // The exchange empties startChecks_ as it reads it. A stored false still enters this branch,
    // because the test is whether a value exists; sharedOpens then becomes false and the message
    // below appears.
    if (const std::optional<bool> checked = std::exchange(startChecks_, std::nullopt)) {
        sharedOpens = *checked;
    } else {
        checkdbase();
        if (refuseSecondCopy()) shell::endProgram(0);
        try {
            checkShared();
            sharedOpens = true;
        } catch (const db::DbError&) {
        }
    }
    if (!sharedOpens) {
        dialogs::msgBox(
            app::glopath() + QStringLiteral(" is recorded in the local database. This path "
                                            "is invalid.Please select new Path"),
            dialogs::Icon::Critical);
        forms::instance<drivesel>().show();
        unload();
        return;
    }
    Drive1_Change();
}

// Opens the local database and its setup table before the start screen is fetched. On success this
// form is only hidden and stays loaded; on failure it is unloaded.
void getid::Drive1_Change() {
    try {
        db::Database local = db::Database::open(QString::fromLatin1(db::kLocalDatabase));
        db::Recordset::table(local, QStringLiteral("setup"));
        // Fetching the start screen inside the try means a DbError raised while it loads also ends
        // at the host selection.
        splash& start = forms::loaded<splash>();
        start.show();
        hide();
    } catch (const db::DbError& e) {
        dialogs::msgBox(e.description() + QStringLiteral(" The specified Location does not contain "
                                                         "any data, press ok and select a valid "
                                                         "data path"),
                        dialogs::Icon::Critical);
        drivesel& hostSelection = forms::loaded<drivesel>();
        unload();
        hostSelection.show();
    }
}

void getid::Command1_Click() {
    shell::endProgram(0);
}

}  // namespace tillora::startup
