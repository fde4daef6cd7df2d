// The time sheet's pay: the pay reports, the summary of the wages paid in cash from the drawer,
// and the reset that books the wages into the wages history.
#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "reports/runreport.h"
#include "staff/clockform.h"
#include "staff/rules/wages.h"

namespace tillora::staff {

namespace {

using dialogs::Icon;

// Only an explicit Yes counts as consent. No, or any other answer the box gives back, is read as a
// refusal.
bool yes(const QString& question, Icon icon) {
    return dialogs::msgBox(question, icon, dialogs::Buttons::YesNo) == dialogs::Answer::Yes;
}

// Reports only an outcome of Failed. Printed and any other outcome pass in silence, so callers can
// hand every result here without testing it first.
void tellfailure(const reports::Result& r) {
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

}  // namespace

void clockform::staffbutt_Click() {
    calculate_pay();
}

void clockform::calculate_pay() {
    payreport(QStringLiteral("\\wagereport.rpt"));
}

// Both pay reports go through payreport, so either one is enough to let the reset go ahead.
void clockform::Command3_Click() {
    payreport(QStringLiteral("\\wagereporttips.rpt"));
}

void clockform::payreport(const QString& file) {
    // Tests the entries as the grid last read them, without asking the database again. Leaving
    // here keeps payreportprinted as it was, so an empty sheet cannot unlock the reset.
    if (entries().isEmpty()) {
        dialogs::msgBox(QStringLiteral("Thers is nothing to print"), Icon::Information);
        return;
    }
    // Only a report that really printed lets the reset go ahead.
    const reports::Result r = reports::runreport({file, reports::Selection::all(), QString()});
    if (r.outcome == reports::Outcome::Printed) payreportprinted = true;
    tellfailure(r);
}

// Calls runreport directly instead of payreport, so printing this summary does not set
// payreportprinted and does not satisfy Command2_Click.
void clockform::Command1_Click() {
    tellfailure(reports::runreport(
        {QStringLiteral("/cashwages.rpt"), reports::Selection::all(),
         QStringLiteral("Are you sure you want to create a Cash paid wages Summary")}));
}

void clockform::Command2_Click() {
    if (!payreportprinted) {
        dialogs::msgBox(
            QStringLiteral("Cannot proceed, you must print the Current Time Sheet report first"),
            Icon::Critical);
        return;
    }
    dialogs::msgBox(
        QStringLiteral("Warning!!\rThis action will delete,and reset the current time sheet"),
        Icon::Exclamation);
    if (yes(QStringLiteral("Are you sure you want to continue ?"), Icon::Exclamation)) resetsheet();
    // Offered after every attempt, a refused one too.
    if (yes(QStringLiteral("Would you like to reset, the Cash Wages payment summary"),
            Icon::Question))
        cashwages();
}

void clockform::resetsheet() {
    SheetReset reset;
    try {
        // The namespace must be written out: inside the class, plain resetsheet would find this
        // method and not the free function that works on the database.
        reset = staff::resetsheet(app::sharedDatabase(), clock::today());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Only Done leaves the switch and reaches the success message. Empty and ClockedIn tell their
    // reason and return, so the grid keeps its rows.
    switch (reset.outcome) {
        case SheetReset::Outcome::Empty:
            dialogs::msgBox(QStringLiteral("No Entries can be located for this shift"),
                            Icon::Exclamation);
            return;
        case SheetReset::Outcome::ClockedIn:
            dialogs::msgBox(notClockedOut(reset.member), Icon::Critical);
            return;
        case SheetReset::Outcome::Done:
            break;
    }
    dialogs::msgBox(QStringLiteral("The Hours for Each Staffmember have been added to their total "
                                   "hours\rthe wages totals, have been moved to the Wages History "
                                   "Journal,  and the current staffsheet has been reset "
                                   "successfully"),
                    Icon::Exclamation);
    // The grid and entries_ still hold the sheet from before the reset. Reading it again keeps
    // payreport's test for an empty sheet in step with the database.
    readfile();
}

void clockform::cashwages() {
    try {
        // Qualified for the same reason as in resetsheet. A failure returns before the message
        // that tells of success.
        staff::cashwages(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    dialogs::msgBox(QStringLiteral("Current Cash Paid Wages records, have been reset.The Records "
                                   "are still visible in the Cash Drawer Log, but marked as "
                                   "...HAS BEEN PROCESSED..."),
                    Icon::Information);
}

}  // namespace tillora::staff
