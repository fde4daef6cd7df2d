/*
 * Shows the workstation's time and date for correction and acts on what the screen holds when it
 * is saved. formLoad fills the two boxes and the date label and keeps the same moment in shown_;
 * the step buttons and the calendar then only rewrite those texts. Command6_Click reads the texts
 * back through chosenmoment, so the controls themselves carry the choice. A moment that differs
 * from shown_ goes to systemclock::set, after which the maintenance tool is started, the databases
 * are closed and the program ends.
 */
#include "endofshift/timedatecheck.h"

#include <QPalette>

#include "common/clock/clock.h"
#include "common/db/database.h"
#include "common/dialogs/dialogs.h"
#include "common/format/number.h"
#include "common/format/typed.h"
#include "common/forms/build.h"
#include "common/forms/canvas.h"
#include "common/forms/monthview.h"
#include "common/locale/locale.h"
#include "common/shell/shell.h"
#include "endofshift/rules/storeddate.h"
#include "endofshift/rules/systemclock.h"

namespace tillora::endofshift {

namespace {

// The full-width rows are kWide - 480 wide from a left edge of 240, which leaves the same 240 free
// on the right. kStepTop and kStep place the step buttons and "Change Date" in one row.
constexpr int kWide = 8400;
constexpr int kHigh = 6720;
constexpr int kStepTop = 2400;
constexpr int kStep = 960;

// A box's whole number within [0, most], typed whole; none for anything else.
std::optional<int> wholenumber(const QString& text, int most) {
    const format::TypedNumber n =
        format::readNumber(text, {.least = 0, .most = double(most), .whole = true});
    // The value is used only once the text has passed the range and whole-number test, so the
    // conversion to int below loses nothing.
    if (!n.isNumber()) return std::nullopt;
    return int(n.value);
}

// Keeps a stepped value within 0 to size - 1. In C++ the remainder of a negative number is
// negative, hence the added size: an hour back from 0 gives -1 % 24 = -1, then 23, and 23 % 24
// stays 23. An hour on from 23 gives 24 % 24 = 0.
int wrapped(int value, int size) {
    return ((value % size) + size) % size;
}

}  // namespace

timedatecheck::timedatecheck() : forms::Form(QStringLiteral("timedatecheck")) {}

QSize timedatecheck::designSize() const {
    return {kWide, kHigh};
}

// The screen's controls, in the order they are made.
forms::Table timedatecheck::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::slot;
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .name = "heading",
         .rect = {240, 180, kWide - 480, 780},
         .caption = "Please Check Time and Date",
         .font = bold(18),
         .align = Qt::AlignCenter},
        {.kind = Kind::Box,
         .name = "thours",
         .rect = {480, 1140, 1920, 1080},
         .font = bold(28),
         .align = Qt::AlignCenter,
         .slot = slot<&timedatecheck::thours>},
        {.kind = Kind::Label,
         .rect = {2400, 1140, 480, 1080},
         .caption = ":",
         .font = bold(28),
         .align = Qt::AlignCenter},
        {.kind = Kind::Box,
         .name = "tminutes",
         .rect = {2880, 1140, 1920, 1080},
         .font = bold(28),
         .align = Qt::AlignCenter,
         .slot = slot<&timedatecheck::tminutes>},
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = {480, kStepTop, 900, kStep},
         .caption = "+",
         .font = bold(22),
         .slot = slot<&timedatecheck::Command1>},
        {.kind = Kind::Button,
         .name = "Command2",
         .rect = {1500, kStepTop, 900, kStep},
         .caption = "-",
         .font = bold(22),
         .slot = slot<&timedatecheck::Command2>},
        {.kind = Kind::Button,
         .name = "Command3",
         .rect = {2880, kStepTop, 900, kStep},
         .caption = "+",
         .font = bold(22),
         .slot = slot<&timedatecheck::Command3>},
        {.kind = Kind::Button,
         .name = "Command4",
         .rect = {3900, kStepTop, 900, kStep},
         .caption = "-",
         .font = bold(22),
         .slot = slot<&timedatecheck::Command4>},
        {.kind = Kind::Label,
         .name = "tdate",
         .rect = {5160, 1140, 2760, 1080},
         .font = bold(16),
         .align = Qt::AlignCenter,
         .slot = slot<&timedatecheck::tdate>},
        {.kind = Kind::Button,
         .name = "Command5",
         .rect = {5160, kStepTop, 2760, kStep},
         .caption = "Change Date",
         .font = bold(13),
         .slot = slot<&timedatecheck::Command5>},
        {.kind = Kind::Button,
         .name = "Command6",
         .rect = {240, kHigh - 1380, kWide - 480, 1140},
         .caption = "Save and OK",
         .font = bold(16),
         .slot = slot<&timedatecheck::Command6>},
    };
    return kControls;
}

void timedatecheck::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("Tillora Check Time and Date"));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
    // Has the palette's window colour painted even where w is a child widget, which Qt otherwise
    // leaves unfilled.
    w->setAutoFillBackground(true);
    // Fills the members named by the rows' slots, so it must run before the connections below use
    // them.
    forms::build(w, controls(), *this);

    // The picker opens over the heading, the clock and the date, above "Save and OK". The table has
    // no kind for a calendar: it is made here, last, as the table's last row would make it.
    MonthView1 = forms::monthview(w, "MonthView1", {240, 120, kWide - 480, forms::kCalendarHigh});
    forms::setDesignFont(MonthView1, forms::pt(13));

    connect(Command1, &QPushButton::clicked, this, &timedatecheck::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &timedatecheck::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &timedatecheck::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &timedatecheck::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &timedatecheck::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &timedatecheck::Command6_Click);
    // The calendar sends clicked for a mouse click on a date, not for setSelectedDate, so the
    // handler can move the selection without calling itself again.
    connect(MonthView1, &QCalendarWidget::clicked, this, &timedatecheck::MonthView1_DateClick);
}

void timedatecheck::formLoad() {
    // One reading serves all the fields; separate readings could straddle a minute or midnight and
    // disagree.
    const QDateTime now = clock::now();
    thours->setText(QString::number(now.time().hour()));
    tminutes->setText(QString::number(now.time().minute()));
    tdate->setText(locale::shortDate(now.date()));
    MonthView1->setSelectedDate(now.date());
    // Seconds are dropped because chosenmoment also builds its moment with seconds 0. Opened at
    // 14:37:52, the screen keeps 14:37:00, and boxes left alone compare equal to it.
    shown_ = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), 0));
}

// A step starts from the box's number, or from 0 when the box holds none.
void timedatecheck::stephours(int by) {
    // A number outside 0 to 23 counts as none here, so "30" steps up to 1. Passing midnight leaves
    // the date as it is.
    thours->setText(QString::number(wrapped(wholenumber(thours->text(), 23).value_or(0) + by, 24)));
}

void timedatecheck::stepminutes(int by) {
    // Going from 59 to 0 or back does not carry into the hours box.
    const int minutes = wrapped(wholenumber(tminutes->text(), 59).value_or(0) + by, 60);
    // Pads to two digits, so 7 is written as "07"; wholenumber reads this text again at the next
    // step and on saving.
    tminutes->setText(QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')));
}

void timedatecheck::Command1_Click() {
    stephours(1);
}

void timedatecheck::Command2_Click() {
    stephours(-1);
}

void timedatecheck::Command3_Click() {
    stepminutes(1);
}

void timedatecheck::Command4_Click() {
    stepminutes(-1);
}

void timedatecheck::Command5_Click() {
    MonthView1->setVisible(true);
    MonthView1->raise();
}

void timedatecheck::MonthView1_DateClick(const QDate& clicked) {
    // The picked day is kept only as the text of tdate. The calendar's own selection goes back to
    // today, so it must not be read as the member's choice.
    MonthView1->setSelectedDate(clock::today());
    tdate->setText(locale::shortDate(clicked));
    MonthView1->setVisible(false);
}

// Checks hours, minutes and date in that order and stops at the first that fails, so one message
// is shown at a time. An empty box is refused here, although a step would start it from 0.
std::optional<QDateTime> timedatecheck::chosenmoment() {
    const std::optional<int> hours = wholenumber(thours->text(), 23);
    if (!hours) {
        dialogs::msgBox(
            QStringLiteral("The hours must be a whole number from 0 to 23, please try again"),
            dialogs::Icon::Exclamation);
        return std::nullopt;
    }
    const std::optional<int> minutes = wholenumber(tminutes->text(), 59);
    if (!minutes) {
        dialogs::msgBox(
            QStringLiteral("The minutes must be a whole number from 0 to 59, please try again"),
            dialogs::Icon::Exclamation);
        return std::nullopt;
    }
    // The date is read back from the label, so the form locale::shortDate writes has to be one
    // that storeddate accepts.
    const std::optional<QDate> day = storeddate(tdate->text());
    if (!day) {
        dialogs::msgBox(QStringLiteral("The date is not a valid date, please choose it again"),
                        dialogs::Icon::Exclamation);
        return std::nullopt;
    }
    return QDateTime(*day, QTime(*hours, *minutes, 0));
}

void timedatecheck::Command6_Click() {
    const std::optional<QDateTime> moment = chosenmoment();
    // After a refusal the screen stays open with its texts untouched, ready to be corrected.
    if (!moment) return;
    // An unchanged moment counts as a success without touching the clock. Setting it would turn
    // the clock back: opened at 14:37:52 and saved at 14:38:10, it would return to 14:37:00. An
    // hour stepped up and down again also compares equal.
    const systemclock::Result clockset =
        *moment == shown_ ? systemclock::Result{true, {}} : systemclock::set(*moment);
    // A clock that could not be set is reported with its reason but does not hold up the end of
    // the shift; the steps below still run.
    if (!clockset.set)
        dialogs::msgBox(
            format::lines({QStringLiteral("Important"), QString(23, QLatin1Char('=')),
                           QStringLiteral("Tillora could not set the Time and Date of this "
                                          "computer:"),
                           clockset.reason,
                           QStringLiteral("Please set the Time and Date in the settings of "
                                          "the computer")}),
            dialogs::Icon::Critical);
    // A failed start is only reported as well: the databases are closed and the program ends
    // either way.
    if (!shell::startProgram(shell::Program::Dorvane, shell::Window::NormalFocus))
        dialogs::unableToComplete(QStringLiteral("Dorvane could not be started"));
    // The shift is complete: the maintenance tool takes the local database over from here.
    db::closeAll();
    shell::endProgram(0);
}

}  // namespace tillora::endofshift
