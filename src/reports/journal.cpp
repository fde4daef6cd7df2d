/*
 * Provides the frame shared by the journal screens: two date boxes with calendars, a list, and an
 * optional total. A subclass describes itself through journalLayout() and adds its buttons in
 * createButtons(). A click on a box opens its calendar, a picked day is stored in start_ or
 * finish_, and readdata() lists the period, either whole or in slices as the grid asks for them.
 * The same two dates make the formula for printing, so list and report cover the same days. A date
 * is set before its box's text, because the change of the text reads the date back.
 */
#include "reports/journal.h"

#include <QEvent>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/db/dberror.h"
#include "common/dialogs/dialogs.h"
#include "common/format/format.h"
#include "common/forms/monthview.h"
#include "common/locale/locale.h"
#include "reports/rules/formula.h"

namespace tillora::reports {

// Writes the day without a leading zero, 5 and not 05, where finishform() always gives two digits.
QString startform(const QDate& day) {
    return locale::dateText(day, QStringLiteral("d MMM yyyy"));
}

QString finishform(const QDate& day) {
    return locale::dateText(day, QStringLiteral("dd MMM yyyy"));
}

journal::journal(const QString& name) : forms::Form(name) {}

forms::Table journal::frameControls() {
    using forms::bold;
    using forms::Kind;
    using forms::pt;
    using forms::slot;
    // The heading has no caption here, and the total's label and box start hidden;
    // createControls() fills and shows them from the subclass's layout.
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "heading",
         .rect = {240, 120, 4560, 960},
         .font = bold(16),
         .flags = forms::Wrap,
         .slot = slot<&journal::heading>},
        {.kind = Kind::Label,
         .name = "slabel",
         .rect = {4920, 240, 1560, 720},
         .caption = "Start Date",
         .font = bold(12),
         .align = Qt::AlignRight | Qt::AlignVCenter,
         .slot = slot<&journal::slabel>},
        {.kind = Kind::Box,
         .name = "sdate",
         .rect = {6600, 240, 2400, 720},
         .font = pt(12),
         .flags = forms::ReadOnly,
         .slot = slot<&journal::sdate>},
        {.kind = Kind::Label,
         .name = "flabel",
         .rect = {9120, 240, 1920, 720},
         .caption = "Finishing Date",
         .font = bold(12),
         .align = Qt::AlignRight | Qt::AlignVCenter,
         .slot = slot<&journal::flabel>},
        {.kind = Kind::Box,
         .name = "fdate",
         .rect = {11160, 240, 2400, 720},
         .font = pt(12),
         .flags = forms::ReadOnly,
         .slot = slot<&journal::fdate>},
        {.kind = Kind::Grid,
         .name = "vengrid",
         .rect = {240, 1200, 12600, 8160},
         .font = pt(11),
         .slot = slot<&journal::vengrid>},
        {.kind = Kind::Label,
         .name = "tlabel",
         .rect = {240, 9480, 9000, 840},
         .font = bold(11),
         .flags = forms::Wrap | forms::Hidden,
         .align = Qt::AlignRight | Qt::AlignVCenter,
         .slot = slot<&journal::tlabel>},
        {.kind = Kind::Label,
         .name = "texpense",
         .rect = {9360, 9480, 3480, 840},
         .font = bold(14),
         .flags = forms::Hidden | forms::AutoFill | forms::Boxed,
         .align = Qt::AlignRight | Qt::AlignVCenter,
         .slot = slot<&journal::texpense>},
    };
    return kControls;
}

// The order matters: the calendars are made after the frame and the subclass's buttons, so they
// lie on top. journalLayout() is virtual and so is asked for here, not in the constructor, where
// the subclass's version could not yet be reached.
void journal::createControls(QWidget* w) {
    forms::build(w, frameControls(), *this);
    createButtons(w);
    // The calendars open over the list, under their boxes, above everything else.
    sMonthView =
        forms::monthview(w, "sMonthView", {4200, 1080, forms::kCalendarWide, forms::kCalendarHigh});
    fMonthView =
        forms::monthview(w, "fMonthView", {8640, 1080, forms::kCalendarWide, forms::kCalendarHigh});
    const JournalLayout& s = journalLayout();
    heading->setText(QString::fromUtf8(s.heading));
    if (s.totalCaption) {
        tlabel->setText(QString::fromUtf8(s.totalCaption));
        tlabel->setVisible(true);
        texpense->setVisible(true);
    }
    vengrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    vengrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A QLineEdit has no signal for a click, so the form watches the mouse events of both boxes.
    sdate->installEventFilter(this);
    fdate->installEventFilter(this);
    connect(sdate, &QLineEdit::textChanged, this, [this] { sdate_Change(); });
    connect(fdate, &QLineEdit::textChanged, this, [this] { fdate_Change(); });
    // The handlers are virtual, so a subclass's override runs although the base method is named
    // here.
    connect(sMonthView, &QCalendarWidget::clicked, this, &journal::sMonthView_DateClick);
    connect(fMonthView, &QCalendarWidget::clicked, this, &journal::fMonthView_DateClick);
    // Qt counts the rows without the heading, while vengrid_Click() counts the heading as row 0:
    // the first entry arrives as 0 and is passed on as 1.
    connect(vengrid, &QTableWidget::cellClicked, this,
            [this](int row, int) { vengrid_Click(row + 1); });
}

void journal::formLoad() {
    start_.reset();
    finish_.reset();
    listed_ = {};
    const QDate today = clock::today();
    sMonthView->setSelectedDate(today);
    fMonthView->setSelectedDate(today);
    const JournalLayout& s = journalLayout();
    if (s.hasList) {
        // The shared database is opened once, as every read will open it; nothing is read.
        try {
            // Opening is tried apart from the indexes: a database that does not open is reported,
            // while indexes that can not be made are passed over.
            app::sharedDatabase();
            try {
                ensureReportIndexes(app::sharedDatabase());
            } catch (const db::DbError&) {
                // The journals work without their indexes, only slower.
            }
        } catch (const db::DbError& e) {
            dialogs::unableToComplete(e.description());
        }
        vengrid->setRowsWithHeader(1);
        vengrid->setFormatString(s.openingFormat);
    }
    if (s.boxesToday) {
        // finish_ is still unset at this point, so sdate_Change() returns early and the start box
        // keeps the short date. The finish box is rewritten by fdate_Change() at once.
        setStart(today);
        setFinish(today);
        // Boxes that open on a period show its rows: an empty list under today would read as a
        // day without entries.
        readdata();
    }
}

void journal::formUnload() {
    start_.reset();
    finish_.reset();
    listed_ = {};
}

// The press is passed on to the base class after the calendar opens, so the box still gets its own
// event.
bool journal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (forms::isControl(watched, sdate)) sdate_Click();
        if (forms::isControl(watched, fdate)) fdate_Click();
    }
    return forms::Form::eventFilter(watched, event);
}

namespace {

// Opens on today even if another day was picked before. The page is set as well, so a month
// browsed to earlier does not stay in view, and raise() puts the calendar above the other one.
void openOnToday(QCalendarWidget* calendar) {
    calendar->setSelectedDate(clock::today());
    calendar->setCurrentPage(clock::today().year(), clock::today().month());
    calendar->setVisible(true);
    calendar->raise();
}

}  // namespace

void journal::sdate_Click() {
    openOnToday(sMonthView);
}

void journal::fdate_Click() {
    openOnToday(fMonthView);
}

// A missing end becomes today before the picked day is stored. With nothing chosen and today the
// 10th, a click on the 3rd lists the 3rd to the 10th. Both ends are then known when the box's text
// changes.
void journal::sMonthView_DateClick(const QDate& day) {
    const QDate today = clock::today();
    if (!finish_) setFinish(today);
    if (!start_) setStart(today);
    setStart(day, startform(day));
    sMonthView->setVisible(false);
    readdata();
}

void journal::fMonthView_DateClick(const QDate& day) {
    const QDate today = clock::today();
    if (!finish_) setFinish(today);
    if (!start_) setStart(today);
    // The text passed here does not last: the change of the box runs fdate_Change(), which writes
    // the day again in the form of finishform(), so 5 ends up as 05.
    setFinish(day, startform(day));
    fMonthView->setVisible(false);
    readdata();
}

// The date is stored before the text because setText() runs sdate_Change() at once, and that reads
// start_. Without a day the box is emptied and the change rule finds nothing to write.
void journal::setStart(const std::optional<QDate>& day, const QString& text) {
    start_ = day;
    sdate->setText(day ? text : QString());
}

void journal::setFinish(const std::optional<QDate>& day, const QString& text) {
    finish_ = day;
    fdate->setText(day ? text : QString());
}

void journal::setStart(const std::optional<QDate>& day) {
    setStart(day, day ? locale::shortDate(*day) : QString());
}

void journal::setFinish(const std::optional<QDate>& day) {
    setFinish(day, day ? locale::shortDate(*day) : QString());
}

// Rewrites the box in the form of startform(), whatever form the date was set in, but not until
// both ends are known.
void journal::sdate_Change() {
    // A text set again to what it holds is no change: the rule does not run twice.
    if (!start_ || !finish_) return;
    sdate->setText(startform(*start_));
}

// Needs its own end alone, unlike sdate_Change(), so even a short date set first is rewritten.
void journal::fdate_Change() {
    if (finish_) fdate->setText(finishform(*finish_));
}

void journal::readdata() {
    if (!journalLayout().hasList) return;
    std::optional<Period> period;
    // One known end is enough for a period, the other counting as today. With neither, the period
    // stays empty and the whole journal is read.
    if (start_ || finish_) {
        const QDate today = clock::today();
        period = Period{start_.value_or(today), finish_.value_or(today)};
    }
    list(period);
}

void journal::list(const std::optional<Period>& period) {
    const JournalLayout& s = journalLayout();
    if (s.windowed) {
        listwindowed(period);
        return;
    }
    try {
        // listed_ is assigned only when the read succeeds; after an error it and the grid keep the
        // earlier list.
        listed_ = readJournal(app::sharedDatabase(), s.source, period);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    const QString& format = s.readFormat.isEmpty() ? s.openingFormat : s.readFormat;
    vengrid->setRows(listed_.rows);
    vengrid->setFormatString(format);
    // A column the format aligns right has its cells right-aligned too.
    const QStringList columns = format.split(QLatin1Char('|'));
    // Stops at the shorter of the two counts, as the format and the grid need not have the same
    // number of columns.
    for (int c = 0; c < columns.size() && c < vengrid->columnCount(); ++c) {
        if (!columns[c].startsWith(QLatin1Char('>'))) continue;
        for (int r = 0; r < vengrid->rowCount(); ++r)
            if (QTableWidgetItem* cell = vengrid->item(r, c))
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Every figure and name whole, each column inside the list where the room allows.
    vengrid->fitColumnsToCells();
    if (s.totalCaption) showtotal(listed_.total);
}

// For long journals: the rows are counted and totalled first, and the grid then asks for them in
// slices. The count alone is kept in listed_, whose rows stay empty, so code that walks
// listed().rows finds nothing here.
void journal::listwindowed(const std::optional<Period>& period) {
    const JournalLayout& s = journalLayout();
    JournalCount counted;
    try {
        counted = countJournal(app::sharedDatabase(), s.source, period);
    } catch (const db::DbError& e) {
        dialogs::unableToComplete(e.description());
        return;
    }
    listed_ = {};
    // The total comes from the count, since the rows are not read as a whole and could not be
    // added up here.
    listed_.total = counted.total;
    // The format first: the cells read later take its alignments.
    vengrid->setFormatString(s.readFormat.isEmpty() ? s.openingFormat : s.readFormat);
    // The period is captured by value because the grid calls this after the method has returned. A
    // call with first 200 and count 50 reads just those 50 rows of the same period.
    vengrid->setRowSource(counted.rows, [this, period](int first, int count) {
        try {
            return readJournal(app::sharedDatabase(), journalLayout().source, period, first, count)
                .rows;
        } catch (const db::DbError& e) {
            // The rows stay empty; a new pick reads the period again.
            dialogs::unableToComplete(e.description());
            return QList<QStringList>();
        }
    });
    if (s.totalCaption) showtotal(listed_.total);
}

void journal::showtotal(const std::optional<double>& total) {
    // A journal without a total shows a plain 0, outside the layout's number format.
    texpense->setText(total ? format::format(*total, journalLayout().totalFormat)
                            : QStringLiteral("0"));
}

// Brings both ends into the span from 1 January 1990 to today, both included. A missing day, a day
// to come or one before 1990 becomes today, not the nearest limit: 31 December 1989 turns into
// today. It changes the dates and their boxes but does not read the list again.
void journal::datecheck() {
    const QDate today = clock::today();
    const QDate earliest(1990, 1, 1);
    if (!start_) setStart(today);
    if (!finish_) setFinish(today);
    if (*finish_ > today || *finish_ < earliest) setFinish(today);
    if (*start_ > today || *start_ < earliest) setStart(today);
}

// Both dates are cleared as well, so that a report printed afterwards has no period either and
// matches the full list.
void journal::showall() {
    setStart(std::nullopt);
    setFinish(std::nullopt);
    sMonthView->setVisible(false);
    fMonthView->setVisible(false);
    list(std::nullopt);
}

void journal::exitjournal() {
    hide();
    unload();
}

// Fills a missing end with today just as readdata() does, so the report covers the days listed. No
// date at all gives nullopt, which the callers turn into an empty formula.
std::optional<QString> journal::periodformula(const QString& field) const {
    if (!start_ && !finish_) return std::nullopt;
    const QDate today = clock::today();
    // The qualified name reaches the free function; without it the call would look up this method.
    return reports::periodformula(field, start_.value_or(today), finish_.value_or(today));
}

// Tells the user of a failure itself and still returns the result, so a caller can act on the
// other outcomes without repeating that message.
Result journal::printperiod(const QString& file, const QString& field, const QString& question) {
    Result r = runreport(Request{file, {}, question}, periodformula(field).value_or(QString()));
    if (r.outcome == Outcome::Failed) dialogs::unableToComplete(r.description);
    return r;
}

}  // namespace tillora::reports
