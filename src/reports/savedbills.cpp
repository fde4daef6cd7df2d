/*
 * Shows the archived paid bills in the journal's list and prints from them. The base class journal
 * gets the source and heading from journalLayout() and its buttons from createButtons(). The
 * summary passes the picked period on to the report. The reprint goes through a typed number, a
 * lookup in the shared database and then reprintbill(), so a report is started only for a bill
 * that was found.
 */
#include "reports/savedbills.h"

#include "common/app/openers.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "reports/gridfit.h"
#include "reports/rules/salesjournals.h"
#include "reports/salesparts.h"

namespace tillora::reports {

const QString savedbills::kFormat = QStringLiteral(
    "<Date                  |>Time               |>Table             |>Staff proccessed pay "
    "|>Guests  |>Billnumber");
const QString savedbills::kNotFound =
    QStringLiteral("Sorry, but the Bill Number you have entered, does not exist, please try again");

savedbills::savedbills() : journal(QStringLiteral("savedbills")) {}

const JournalLayout& savedbills::journalLayout() const {
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    static const JournalLayout kSpec = [] {
        JournalLayout j;
        j.heading = "Sales History";
        j.source = paidbillsSource();
        j.openingFormat = kFormat;
        j.windowed = true;
        return j;
    }();
    return kSpec;
}

forms::Table savedbills::controls() {
    using forms::slot;
    using parts::journalButton;
    // Static, so the table handed back can go on referring to these controls after the function
    // has returned.
    static constexpr forms::Control kControls[] = {
        journalButton("Command5", "Create Sales Report", 0, slot<&savedbills::Command5>),
        journalButton("Command4", "Re-print Bill", 1, slot<&savedbills::Command4>),
        journalButton("Command3", "EXIT", 2, slot<&savedbills::Command3>, 14),
    };
    return kControls;
}

void savedbills::createButtons(QWidget* w) {
    // The build comes first: it fills the button pointers through their slots, and the connections
    // below use them.
    forms::build(w, controls(), *this);
    // The columns widen to the rows read as the list scrolls: a whole name or figure is read.
    connect(vengrid, &forms::Grid::rowsFilled, this,
            [this](int, const QList<QStringList>& rows) { fitcolumns(*vengrid, rows); });
    connect(Command5, &QPushButton::clicked, this, &savedbills::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &savedbills::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &savedbills::exitjournal);
}

void savedbills::Command5_Click() {
    // The summary covers the whole archive when no period was picked; nothing is asked.
    const Result r =
        runreport({QStringLiteral("salessummery.rpt"), {}, {}},
                  periodformula(QStringLiteral("{savedbills.ldate}")).value_or(QString()));
    // Other outcomes than Failed pass without a word.
    if (r.outcome == Outcome::Failed)
        dialogs::msgBox(r.description + QStringLiteral(" There is Nothing to print"),
                        dialogs::Icon::Information);
}

void savedbills::Command4_Click() {
    const QString typed =
        dialogs::inputBox(QStringLiteral("Please enter the requested Bill Number"));
    Reprint asked;
    // The try holds the lookup alone. When it fails the method ends here, so the switch never sees
    // an answer that was not filled in.
    try {
        // Read at the click, so that a bill paid a moment ago is found without a new pick.
        asked = reprintAnswer(app::sharedDatabase(), typed);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Nothing ends quietly, NotFound tells the user, and Found alone goes on to print.
    switch (asked.kind) {
        case Reprint::Kind::Nothing:
            return;
        case Reprint::Kind::NotFound:
            dialogs::msgBox(kNotFound, dialogs::Icon::Exclamation);
            return;
        case Reprint::Kind::Found:
            reprintbill(asked.number);
            return;
    }
}

// Needs no open screen, being static. Bill 1042 gives the formula {savedbills.billnumber}=1042, on
// the field that billreprint declares selectable.
void savedbills::reprintbill(qint32 billnumber) {
    // Only the number read from the answer reaches the formula.
    const Result r =
        runreport({QStringLiteral("billreprint.rpt"), {}, {}},
                  QStringLiteral("{savedbills.billnumber}=") + QString::number(billnumber));
    if (r.outcome == Outcome::Failed) dialogs::unableToComplete(r.description);
}

}  // namespace tillora::reports
