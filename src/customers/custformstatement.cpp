// The member screen's reports: the account statement of the member shown, between two days or
// over its whole journal, and the balance and contact lists of every member.
#include "common/clock/clock.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/locale/locale.h"
#include "customers/custform.h"
#include "customers/rules/dates.h"
#include "reports/runreport.h"

namespace tillora::customers {

namespace {

// Only a Failed outcome brings up a message; any other outcome passes without one, so callers can
// hand over the result of a run without testing it first.
void tellfailure(const reports::Result& r) {
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

// The selection takes in all rows, so neither list depends on the member shown. The question goes
// to runreport with the report, whereas statement() passes an empty one.
void everymember(const char* file, const char* question) {
    tellfailure(reports::runreport(
        {QString::fromLatin1(file), reports::Selection::all(), QString::fromLatin1(question)}));
}

}  // namespace

// Setting a calendar's selected day emits no click, so the two boxes are filled here as well.
// Today is read once, which keeps both calendars and both boxes on the same day even around
// midnight.
void custform::Command6_Click() {
    const QDate today = clock::today();
    fromcal->setSelectedDate(today);
    tocal->setSelectedDate(today);
    fromdate->setText(locale::shortDate(today));
    todate->setText(locale::shortDate(today));
    printframe->setVisible(true);
    printframe->raise();
}

void custform::fromcal_DateClick(const QDate& day) {
    fromdate->setText(format::date(day));
}

void custform::tocal_DateClick(const QDate& day) {
    todate->setText(format::date(day));
}

void custform::Command7_Click() {
    // The frame closes before the checks in statement(), so after a message about a missing
    // customer or date it has to be opened again, and that sets both days back to today.
    printframe->setVisible(false);
    statement(true);
}

void custform::Command9_Click() {
    printframe->setVisible(false);
    statement(false);
}

void custform::Command8_Click() {
    printframe->setVisible(false);
}

void custform::statement(bool days) {
    // The member's number and the days enter the selection only as values.
    bool whole = false;
    // An empty box, text such as "12a" or a number too large for the type leaves `whole` false;
    // the test below also turns away 0 and negative numbers.
    const qlonglong id = custid->text().trimmed().toLongLong(&whole);
    if (!whole || id < 1) {
        dialogs::msgBox(QStringLiteral("Please select a Customer in the list first"),
                        dialogs::Icon::Information);
        return;
    }
    reports::Selection selection = reports::Selection::equal(
        QStringLiteral("customerid"), id, QStringLiteral("Customer ") + QString::number(id));
    if (days) {
        // Both days must be readable before either optional is dereferenced below; one unreadable
        // box stops the whole statement instead of leaving that end open.
        const std::optional<QDate> first = readDate(fromdate->text());
        const std::optional<QDate> last = readDate(todate->text());
        if (!first || !last) {
            dialogs::msgBox(
                QStringLiteral("Please enter a date in both date boxes of the statement"),
                dialogs::Icon::Information);
            return;
        }
        // The range's conditions are added to the customer's, not put in their place, and the
        // caption grows the same way: for member 12 it starts "Customer 12, " and goes on with the
        // range's own caption.
        const reports::Selection range =
            reports::Selection::days(QStringLiteral("transdate"), *first, *last);
        selection.conditions << range.conditions;
        selection.caption += QStringLiteral(", ") + range.caption;
    }
    tellfailure(reports::runreport({QStringLiteral("customerbalance.rpt"), selection, QString()}));
}

void custform::Command4_Click() {
    everymember("custbalance.rpt", "Are you sure you want a Balance List for all Customers");
}

void custform::Command5_Click() {
    everymember("customercontact.rpt", "Are you sure you want a contact List for all Customers");
}

}  // namespace tillora::customers
