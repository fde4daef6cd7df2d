/*
 * Shows one member's closed shifts between two days and prints the same selection as a report.
 * Activation puts today in both date boxes and adds the names to the list; GO, or a day picked in
 * the "To" calendar, runs readdata, which checks the member and both dates before it queries and
 * fills the grid. The report does not use the grid: it builds its selection from the list and the
 * boxes when its button is pressed. The controls hold all the state between calls, so the order in
 * which they are cleared, filled and read matters.
 */
#include "staff/staffshifthistory.h"

#include <QEvent>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/forms/monthview.h"
#include "common/locale/locale.h"
#include "customers/rules/dates.h"
#include "preferences/screenrows.h"
#include "reports/runreport.h"
#include "staff/historyparts.h"
#include "staff/rules/staffhistory.h"

namespace tillora::staff {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

const QString kHeading = QStringLiteral(">Date             |<Staffname               |Cash Sales");

// Fixes the last argument of dateboxRow, so that both date boxes are made alike and differ just in
// name, place and slot.
constexpr forms::Control datebox(const char* name, forms::Twips rect, forms::Fill fill) {
    return history::dateboxRow(name, rect, fill, false);
}

using history::captionRow;

// Returns void, so that readdata can tell the reason and leave in one statement. The text is read
// as Latin-1.
void refuse(const char* text) {
    dialogs::msgBox(QString::fromLatin1(text), dialogs::Icon::Critical);
}

}  // namespace

staffshifthistory::staffshifthistory() : forms::Form(QStringLiteral("staffshifthistory")) {}

// Each slot names the member that will point to the control made from its row. The array is static
// and so outlives the call.
forms::Table staffshifthistory::controls() {
    static constexpr forms::Control kControls[] = {
        parts::titleRow("STAFF SHIFT SALES HISTORY", {240, 120, 14880, 600}, 18),
        captionRow("Label2", "Select Staff available", {240, 900, 3000, 720},
                   slot<&staffshifthistory::Label2>),
        {.kind = Kind::Combo,
         .name = "staffcombo",
         .rect = {3360, 900, 4680, 720},
         .font = forms::pt(14),
         .slot = slot<&staffshifthistory::staffcombo>},
        captionRow("Label3", "From Date", {240, 1800, 3000, 720}, slot<&staffshifthistory::Label3>),
        datebox("sdate", {3360, 1800, 3000, 720}, slot<&staffshifthistory::sdate>),
        captionRow("Label4", "To Date", {6480, 1800, 1560, 720}, slot<&staffshifthistory::Label4>),
        datebox("fdate", {8160, 1800, 3000, 720}, slot<&staffshifthistory::fdate>),
        parts::buttonRow("Command3", "GO", {11520, 900, 1680, 1620},
                         slot<&staffshifthistory::Command3>, 16),
        parts::buttonRow("Command2", "RESET", {13440, 900, 1680, 1620},
                         slot<&staffshifthistory::Command2>, 14),
        {.kind = Kind::Grid,
         .name = "drawgrid",
         .rect = {240, 2760, 14880, 7440},
         .font = forms::pt(12),
         .slot = slot<&staffshifthistory::drawgrid>},
        parts::buttonRow("Command1", "Create Report", {240, 10380, 3600, 960},
                         slot<&staffshifthistory::Command1>),
        parts::buttonRow("exbutt", "EXIT", {12720, 10380, 2400, 960},
                         slot<&staffshifthistory::exbutt>, 14),
    };
    return kControls;
}

// The table is built first, because the lines after it use the pointers that its slots fill. The
// calendars are made last and so lie above the grid: a date box ends at 1800 + 720 = 2520, its
// calendar starts at 2640 with the same left edge, and the grid starts at 2760.
void staffshifthistory::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    sMonthView = forms::monthview(w, "sMonthView", {3360, 2640, 6120, forms::kCalendarHigh});
    fMonthView = forms::monthview(w, "fMonthView", {8160, 2640, 6120, forms::kCalendarHigh});
    staffcombo->setPlaceholderText(QStringLiteral("Staffname"));
    drawgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A QLineEdit has no clicked signal, so the boxes' events come through eventFilter.
    sdate->installEventFilter(this);
    fdate->installEventFilter(this);
    connect(sMonthView, &QCalendarWidget::clicked, this, &staffshifthistory::sMonthView_DateClick);
    connect(fMonthView, &QCalendarWidget::clicked, this, &staffshifthistory::fMonthView_DateClick);
    connect(Command3, &QPushButton::clicked, this, &staffshifthistory::readdata);
    connect(Command2, &QPushButton::clicked, this, &staffshifthistory::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &staffshifthistory::Command1_Click);
    connect(exbutt, &QPushButton::clicked, this, &staffshifthistory::exbutt_Click);
}

// Also called by RESET. If the names cannot be read, the dates and the heading are already set,
// and the list stays as it was.
void staffshifthistory::formActivate() {
    const QString today = format::date(clock::today());
    sdate->setText(today);
    fdate->setText(today);
    drawgrid->setFormatString(kHeading);
    // The names are added to what the list holds; only RESET empties it first.
    QStringList names;
    try {
        names = shiftnames(app::sharedDatabase());
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    // Adding to an empty list may select an entry by itself. The new names go to the end, so the
    // saved index still means the same member, and -1 still means none.
    const int chosen = staffcombo->currentIndex();
    staffcombo->addItems(names);
    staffcombo->setCurrentIndex(chosen);
}

// The event is passed on to the base class in either case, so the box still gets its click after
// the calendar has been asked for.
bool staffshifthistory::eventFilter(QObject* watched, QEvent* event) {
    if (history::touched(watched, event, sdate)) sdate_Click();
    if (history::touched(watched, event, fdate)) fdate_Click();
    return forms::Form::eventFilter(watched, event);
}

void staffshifthistory::sdate_Click() {
    history::opencalendar(sMonthView);
}

void staffshifthistory::fdate_Click() {
    history::opencalendar(fMonthView);
}

void staffshifthistory::sMonthView_DateClick(const QDate& day) {
    picked(sdate, day, sMonthView);
}

// The box has to be written before readdata runs, as the query takes its dates from the boxes.
void staffshifthistory::fMonthView_DateClick(const QDate& day) {
    picked(fdate, day, fMonthView);
    readdata();  // the "To" day picked, the list follows
}

// Neither box is left empty after a pick: with both empty, a day picked for "From" also puts today
// in "To". The picked day is written last, so it replaces today's date in its own box.
void staffshifthistory::picked(QLineEdit* box, const QDate& day, QCalendarWidget* calendar) {
    const QString today = locale::shortDate(clock::today());
    if (fdate->text().isEmpty()) fdate->setText(today);
    if (sdate->text().isEmpty()) sdate->setText(today);
    box->setText(format::date(day));
    calendar->setVisible(false);
}

QString staffshifthistory::member() const {
    return staffcombo->currentIndex() < 0 ? QString() : staffcombo->currentText();
}

// The grid is emptied before the checks, so a refusal or a failed query never leaves an earlier
// member's shifts on show. The checks run in the order member, "From", "To", and the first that
// fails is the one told.
void staffshifthistory::readdata() {
    drawgrid->setRows({});
    if (staffcombo->currentIndex() < 0)
        return refuse("Please select an available staffmember and try again");
    // A box that holds no date is told as an empty one: nothing typed reaches the query.
    const std::optional<QDate> first = customers::readDate(sdate->text().trimmed());
    if (!first) return refuse("Please select a FROM date and try again");
    const std::optional<QDate> last = customers::readDate(fdate->text().trimmed());
    if (!last) return refuse("Please select a TO date and try again");
    try {
        drawgrid->setRows(shifthistory(app::sharedDatabase(), member(), *first, *last));
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
    }
    // Also reached after a failed query, when the heading stands over an empty grid.
    drawgrid->setFormatString(kHeading);
    history::fitcolumns(*drawgrid);
}

// The list must be empty before formActivate, which appends the names and would otherwise repeat
// them.
void staffshifthistory::Command2_Click() {
    staffcombo->clear();
    staffcombo->setCurrentIndex(-1);
    formActivate();
}

// With both boxes empty the report has no date condition, just the member's name. Once either box
// holds text, both must hold a date.
void staffshifthistory::Command1_Click() {
    const QString name = member();
    reports::Selection selection =
        reports::Selection::equal(QStringLiteral("staffname"), name, name);
    // The days when either box holds one; a box that holds no date fails the report.
    QString nodate;
    const QString from = sdate->text().trimmed();
    const QString to = fdate->text().trimmed();
    if (!from.isEmpty() || !to.isEmpty()) {
        const std::optional<QDate> first = customers::readDate(from);
        const std::optional<QDate> last = customers::readDate(to);
        if (first && last) {
            const reports::Selection days =
                reports::Selection::days(QStringLiteral("staffdate"), *first, *last);
            selection.conditions << days.conditions;
            selection.caption += QStringLiteral(", ") + days.caption;
        } else {
            // The "From" box is blamed first. A good "From" with "abc" in "To" gives "The date abc
            // is not a date"; an empty "From" with a good "To" gives "The report needs both
            // dates".
            const QString bad = first ? to : from;
            nodate = bad.isEmpty()
                         ? QStringLiteral("The report needs both dates")
                         : QStringLiteral("The date ") + bad + QStringLiteral(" is not a date");
        }
    }
    const QString question = QStringLiteral("Are you sure you want to print a Report");
    reports::Result r;
    if (nodate.isEmpty()) {
        r = reports::runreport({QStringLiteral("\\staffshifthistory.rpt"), selection, question});
    } else {
        // The question is asked here too, so a bad date is told after a Yes, and any other answer
        // ends without a message.
        if (dialogs::msgBox(question, dialogs::Icon::Question, dialogs::Buttons::YesNo) !=
            dialogs::Answer::Yes)
            return;
        r = reports::Result{reports::Outcome::Failed, nodate, 0};
    }
    // A bad date and a failed run share this ending: first the general message, then the reason.
    if (r.outcome != reports::Outcome::Failed) return;
    dialogs::msgBox(QStringLiteral("There is Nothing to print"), dialogs::Icon::Information);
    dialogs::msgBox(r.description, dialogs::Icon::Critical);
}

void staffshifthistory::exbutt_Click() {
    unload();
}

}  // namespace tillora::staff
