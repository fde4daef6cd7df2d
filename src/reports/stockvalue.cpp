/*
 * Gives the journal base class a screen that prints a single report for a picked period and lists
 * nothing. The layout names the table and its date field, and createButtons hides the inherited
 * list and connects the two buttons. The print button reads the start and finish days kept by the
 * base, turns them into a formula on the date field and passes the outcome of the run to a shared
 * message helper.
 */
#include "reports/stockvalue.h"

#include "common/dialogs/dialogs.h"
#include "common/format/messagetext.h"
#include "reports/salesparts.h"

namespace tillora::reports {

const QString stockvalue::kQuestion =
    QStringLiteral("Are you sure you want to print the Menu Item Sales Report");

stockvalue::stockvalue() : journal(QStringLiteral("stockvalue")) {}

// The layout is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const JournalLayout& stockvalue::journalLayout() const {
    // A journal of its report alone: nothing is listed.
    static const JournalLayout kSpec = [] {
        JournalLayout j;
        j.heading = "Stock Value Sales History";
        j.source.table = QStringLiteral("valuestocksales");
        j.source.dateField = QStringLiteral("ldate");
        j.hasList = false;
        return j;
    }();
    return kSpec;
}

forms::Table stockvalue::controls() {
    using forms::slot;
    using parts::journalButton;
    static constexpr forms::Control kControls[] = {
        journalButton("Command1", "Create Sales Report", 0, slot<&stockvalue::Command1>),
        journalButton("Command3", "EXIT", 1, slot<&stockvalue::Command3>, 14),
    };
    return kControls;
}

void stockvalue::createButtons(QWidget* w) {
    // The screen lists nothing: the frame's list is not shown.
    vengrid->hide();
    // The build has to come before the connections, since it is what fills the Command1 and
    // Command3 pointers.
    forms::build(w, controls(), *this);
    connect(Command1, &QPushButton::clicked, this, &stockvalue::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &stockvalue::exitjournal);
}

void stockvalue::Command1_Click() {
    if (!startday() && !finishday()) {
        dialogs::msgBox(
            format::lines({QStringLiteral("Important"), QStringLiteral("===================="),
                           QStringLiteral("Please select a Starting and Finishing Date "
                                          "and try to print the Report Again")}),
            dialogs::Icon::Critical);
        return;
    }
    // The field in braces repeats the table and date field set in journalLayout; a change to one
    // needs the same change in the other.
    const Result r = runreport({QStringLiteral("stockdailysales.rpt"), {}, kQuestion},
                               periodformula(QStringLiteral("{valuestocksales.ldate}")).value());
    parts::tellunprinted(r, QStringLiteral("There is Nothing to print or a temporary Error has "
                                           "occured, Please try again"));
}

}  // namespace tillora::reports
