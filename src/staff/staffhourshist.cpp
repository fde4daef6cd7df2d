/*
 * Shows the wages history for a range of days and prints its report. A touch on a date box reaches
 * eventFilter, which opens the calendar of that box; a click there goes through picked, which
 * stores the day, rewrites both boxes, hides the calendar and calls readdata to fill the grid and
 * the totals. The shared state is the pair of optional days, startday and finishday: readdata
 * returns at once unless both are set, and Command1_Click then prints without a day selection.
 */
#include "staff/staffhourshist.h"

#include <QEvent>
#include <QLocale>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/forms/monthview.h"
#include "preferences/screenrows.h"
#include "reports/runreport.h"
#include "staff/historyparts.h"
#include "staff/rules/staffhistory.h"

namespace tillora::staff {

namespace {

namespace parts = preferences::parts;
using forms::Kind;
using forms::slot;

const QString kHeading = QStringLiteral(
    "<Date paid          |<Staff Name                  |<Hours Worked          |<Wages paid ");
// Differs from kHeading only in the > marks on the hours and wages columns; readdata puts it in
// place once rows have been read.
const QString kReadHeading = QStringLiteral(
    "<Date paid          |<Staff Name                  |>Hours Worked          |>Wages paid ");

using history::captionRow;

constexpr forms::Control datebox(const char* name, forms::Twips rect, forms::Fill fill) {
    return history::dateboxRow(name, rect, fill, true);
}

constexpr forms::Control total(const char* name, forms::Twips rect, forms::Fill fill) {
    return {.kind = Kind::Label,
            .name = name,
            .rect = rect,
            .font = forms::bold(14),
            .flags = forms::Boxed,
            .align = Qt::AlignRight | Qt::AlignVCenter,
            .slot = fill};
}

}  // namespace

staffhourshist::staffhourshist() : forms::Form(QStringLiteral("staffhourshist")) {}

forms::Table staffhourshist::controls() {
    // The rows share the right edge 15120: 240 + 14880 for the grid, 10320 + 4800 for texpense,
    // 12720 + 2400 for exbutt. The grid ends at 1860 + 7440 = 9300, so a taller grid needs the
    // totals at 9480 and the buttons at 10380 moved down as well.
    static constexpr forms::Control kControls[] = {
        parts::titleRow("STAFF HOURS HISTORY", {240, 120, 14880, 600}, 18),
        captionRow("Label2", "Start Date", {240, 900, 2160, 720}, slot<&staffhourshist::Label2>),
        datebox("sdate", {2520, 900, 3600, 720}, slot<&staffhourshist::sdate>),
        captionRow("Label3", "Finishing Date", {6480, 900, 2400, 720},
                   slot<&staffhourshist::Label3>),
        datebox("fdate", {9000, 900, 3600, 720}, slot<&staffhourshist::fdate>),
        {.kind = Kind::Grid,
         .name = "vengrid",
         .rect = {240, 1860, 14880, 7440},
         .font = forms::pt(12),
         .slot = slot<&staffhourshist::vengrid>},
        captionRow("Label4", "Totals", {4200, 9480, 2160, 720}, slot<&staffhourshist::Label4>),
        total("totalhours", {6480, 9480, 3600, 720}, slot<&staffhourshist::totalhours>),
        total("texpense", {10320, 9480, 4800, 720}, slot<&staffhourshist::texpense>),
        parts::buttonRow("Command1", "Create Staff Wages Hisotry  Report", {240, 10380, 4800, 960},
                         slot<&staffhourshist::Command1>),
        parts::buttonRow("exbutt", "EXIT", {12720, 10380, 2400, 960}, slot<&staffhourshist::exbutt>,
                         14),
    };
    return kControls;
}

void staffhourshist::createControls(QWidget* w) {
    forms::build(w, controls(), *this);
    // The calendars are not in the controls table. Each lines up with the left edge of its
    // caption, 240 or 6480, and starts at 1680, just under the date boxes, which end at 900 + 720
    // = 1620. Opened, they cover part of the grid.
    sMonthView = forms::monthview(w, "sMonthView", {240, 1680, 6120, forms::kCalendarHigh});
    fMonthView = forms::monthview(w, "fMonthView", {6480, 1680, 6120, forms::kCalendarHigh});
    vengrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // QLineEdit has no clicked signal, so the form watches the events of both boxes itself;
    // without these filters no calendar would open.
    sdate->installEventFilter(this);
    fdate->installEventFilter(this);
    connect(sMonthView, &QCalendarWidget::clicked, this, &staffhourshist::sMonthView_DateClick);
    connect(fMonthView, &QCalendarWidget::clicked, this, &staffhourshist::fMonthView_DateClick);
    connect(Command1, &QPushButton::clicked, this, &staffhourshist::Command1_Click);
    connect(exbutt, &QPushButton::clicked, this, &staffhourshist::exbutt_Click);
}

void staffhourshist::formLoad() {
    // Each showing starts with no range, an empty list and no totals.
    startday.reset();
    finishday.reset();
    // Read once, so that both calendars get the same day even when midnight passes in between.
    const QDate today = clock::today();
    sMonthView->setSelectedDate(today);
    fMonthView->setSelectedDate(today);
    vengrid->setFormatString(kHeading);
}

bool staffhourshist::eventFilter(QObject* watched, QEvent* event) {
    if (history::touched(watched, event, sdate)) sdate_Click();
    if (history::touched(watched, event, fdate)) fdate_Click();
    // The event still goes on to the base class, so the box handles it as usual after its calendar
    // has been opened.
    return forms::Form::eventFilter(watched, event);
}

void staffhourshist::sdate_Click() {
    // Selecting a day from code does not emit clicked, so this does not run picked. The calendar
    // opens on today, whatever day was picked before.
    sMonthView->setSelectedDate(clock::today());
    history::opencalendar(sMonthView);
}

void staffhourshist::fdate_Click() {
    fMonthView->setSelectedDate(clock::today());
    history::opencalendar(fMonthView);
}

void staffhourshist::sMonthView_DateClick(const QDate& day) {
    picked(startday, day, sMonthView);
}

void staffhourshist::fMonthView_DateClick(const QDate& day) {
    picked(finishday, day, fMonthView);
}

// day refers to startday or finishday, whichever calendar was clicked. Example: on 10 May, with
// nothing picked, a click on 3 May in the start calendar first sets both days to 10 May, then
// startday to 3 May, and readdata reads 3 to 10 May.
void staffhourshist::picked(std::optional<QDate>& day, const QDate& clicked,
                            QCalendarWidget* calendar) {
    // The first pick of either day sets the other to today.
    const QDate today = clock::today();
    if (!finishday) finishday = today;
    if (!startday) startday = today;
    day = clicked;
    showdates();
    calendar->setVisible(false);
    readdata();
}

void staffhourshist::showdates() {
    sdate->setText(startday ? format::date(*startday) : QString());
    // The finishing day always with two digits: "05 Jan 2024".
    fdate->setText(finishday ? QLocale(QLocale::English, QLocale::UnitedStates)
                                   .toString(*finishday, QStringLiteral("dd MMM yyyy"))
                             : QString());
}

void staffhourshist::readdata() {
    if (!startday || !finishday) return;
    WagesHistory wages;
    try {
        wages = wageshistory(app::sharedDatabase(), *startday, *finishday);
    } catch (const db::DbError& e) {
        // After a failed read the grid and the totals keep what they showed.
        dialogs::unableToComplete(e.description());
        return;
    }
    vengrid->setRows(wages.rows);
    vengrid->setFormatString(kReadHeading);
    // Called last, when both the rows and the heading are in place.
    history::fitcolumns(*vengrid);
    // An empty range has no sums: the wages show "0" and the hours keep what they showed.
    if (!wages.wages || !wages.hours) {
        texpense->setText(QStringLiteral("0"));
        return;
    }
    texpense->setText(format::format(*wages.wages, QStringLiteral("$###,###,##0.00")));
    totalhours->setText(format::format(*wages.hours, QStringLiteral("###,###,##0.00")));
}

void staffhourshist::Command1_Click() {
    // picked sets both days together, so a report asked for before the first pick runs over all
    // records, and afterwards over ldate within the range.
    reports::Selection selection = reports::Selection::all();
    if (startday && finishday)
        selection = reports::Selection::days(QStringLiteral("ldate"), *startday, *finishday);
    const reports::Result r = reports::runreport(
        {QStringLiteral("/staffhourhistory.rpt"), selection,
         QStringLiteral("Are you sure you want to print the Staff INFO Report")});
    // Only a failure is told here; other outcomes end without a message.
    if (r.outcome == reports::Outcome::Failed) dialogs::unableToComplete(r.description);
}

void staffhourshist::exbutt_Click() {
    hide();
    unload();
}

}  // namespace tillora::staff
