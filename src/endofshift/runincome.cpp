/*
 * Shows the running income of the current shift in a window that blocks the order screen while it
 * is open. A static table describes the controls, and forms::build creates them and fills the
 * member slots. formLoad then disables the order screen, has runningincome calculate the figures
 * from the shared database and copies them into labels and bars. The close button reverses this:
 * it enables the order screen, then hides and unloads the window.
 */
#include "endofshift/runincome.h"

#include <QPalette>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/build.h"
#include "endofshift/rules/runningincome.h"
#include "orderentry/enterceipt.h"

namespace tillora::endofshift {

namespace {

// The columns fit the width with small gaps: captions run from 240 to 5400, values from 5520 to
// 7800 and bars from 7980 to 10560, which leaves 240 at the right edge. Widening one column means
// moving those after it.
constexpr int kWide = 10800;
constexpr int kHigh = 8280;
constexpr int kRowTop = 1320;
constexpr int kRowStep = 780;
constexpr int kRowHigh = 660;
constexpr int kCaptionWidth = 5160;
constexpr int kValueLeft = 5520;
constexpr int kValueWidth = 2280;
constexpr int kBarLeft = 7980;
constexpr int kBarWidth = 2580;

// The order screen behind the window takes input again, or stops taking it.
void enableorderscreen(bool on) {
    // The window is touched only when the order screen is loaded, so this form also works without
    // it.
    auto& order = forms::instance<orderentry::enterceipt>();
    if (order.isLoaded()) order.window()->setEnabled(on);
}

// Rows count from 0: row 4 starts at 1320 + 4 * 780 = 4440 and, being 660 high, leaves 120 before
// row 5 at 5220.
constexpr forms::Twips row(int n, int left, int width) {
    return {left, kRowTop + n * kRowStep, width, kRowHigh};
}

}  // namespace

runincome::runincome() : forms::Form(QStringLiteral("runincome")) {}

QSize runincome::designSize() const {
    return {kWide, kHigh};
}

// The screen's controls, in the order they are made.
forms::Table runincome::controls() {
    using forms::bold;
    using forms::Kind;
    using forms::slot;
    constexpr int kFigureAlign = Qt::AlignRight | Qt::AlignVCenter;
    // Static, so the array still exists when the returned table is used after this function ends.
    // The captions "0.00" and "0" stand in the figures until formLoad replaces them. The two bars
    // share rows 4 and 5 with the average figures they belong to.
    static constexpr forms::Control kControls[] = {
        {.kind = Kind::Label,
         .rect = {240, 180, kWide - 480, 960},
         .caption = "Current Shift Information (Wages calculated with hourly rate staff members "
                    "only)",
         .font = bold(13),
         .flags = forms::Wrap,
         .align = Qt::AlignCenter},
        // Each figure: its caption, and the figure beside it.
        {.kind = Kind::Label,
         .rect = row(0, 240, kCaptionWidth),
         .caption = "Current Shift Payments received",
         .font = bold(12),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "income",
         .rect = row(0, kValueLeft, kValueWidth),
         .caption = "0.00",
         .font = bold(14),
         .align = kFigureAlign,
         .slot = slot<&runincome::income>},
        {.kind = Kind::Label,
         .rect = row(1, 240, kCaptionWidth),
         .caption = "Current Shift Wages to be paid",
         .font = bold(12),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "wages",
         .rect = row(1, kValueLeft, kValueWidth),
         .caption = "0.00",
         .font = bold(14),
         .align = kFigureAlign,
         .slot = slot<&runincome::wages>},
        {.kind = Kind::Label,
         .rect = row(2, 240, kCaptionWidth),
         .caption = "Current Shift Profit / Loss",
         .font = bold(12),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "profit",
         .rect = row(2, kValueLeft, kValueWidth),
         .caption = "0.00",
         .font = bold(14),
         .align = kFigureAlign,
         .slot = slot<&runincome::profit>},
        {.kind = Kind::Label,
         .rect = row(3, 240, kCaptionWidth),
         .caption = "Current Shift Amount of Guests",
         .font = bold(12),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "people",
         .rect = row(3, kValueLeft, kValueWidth),
         .caption = "0",
         .font = bold(14),
         .align = kFigureAlign,
         .slot = slot<&runincome::people>},
        {.kind = Kind::Label,
         .rect = row(4, 240, kCaptionWidth),
         .caption = "Today AV/Head",
         .font = bold(12),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "avhead",
         .rect = row(4, kValueLeft, kValueWidth),
         .caption = "0",
         .font = bold(14),
         .align = kFigureAlign,
         .slot = slot<&runincome::avhead>},
        {.kind = Kind::Label,
         .rect = row(5, 240, kCaptionWidth),
         .caption = "All time AV/Head",
         .font = bold(12),
         .flags = forms::Wrap},
        {.kind = Kind::Label,
         .name = "overav",
         .rect = row(5, kValueLeft, kValueWidth),
         .caption = "0",
         .font = bold(14),
         .align = kFigureAlign,
         .slot = slot<&runincome::overav>},
        {.kind = Kind::Progress,
         .name = "totProgress",
         .rect = row(4, kBarLeft, kBarWidth),
         .slot = slot<&runincome::totProgress>},
        {.kind = Kind::Progress,
         .name = "overProgress",
         .rect = row(5, kBarLeft, kBarWidth),
         .slot = slot<&runincome::overProgress>},
        {.kind = Kind::Label,
         .rect = {240, kRowTop + 6 * kRowStep + 60, kWide - 480, 660},
         .caption = "The Above Information is calculated by reading the total shift transaction "
                    "of all Computers.",
         .font = forms::pt(10),
         .flags = forms::Wrap,
         .align = Qt::AlignCenter},
        {.kind = Kind::Button,
         .name = "Command1",
         .rect = {(kWide - 3000) / 2, kHigh - 1260, 3000, 1020},
         .caption = "CLOSE",
         .font = bold(14),
         .slot = slot<&runincome::Command1>},
    };
    return kControls;
}

void runincome::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL running Income"));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    // Fills the slots such as totProgress and Command1, so the lines below that use them must stay
    // after it.
    forms::build(w, controls(), *this);
    for (QProgressBar* b : {totProgress.data(), overProgress.data()}) {
        // A QProgressBar ignores a value outside its range, so figures for the bars have to arrive
        // as 0 to 100; anything else would leave the bar where it was.
        b->setRange(0, 100);
        b->setValue(0);
        b->setTextVisible(false);
    }
    connect(Command1, &QPushButton::clicked, this, &runincome::Command1_Click);
}

void runincome::formLoad() {
    // Done before the figures are read, so no order can be entered on that screen while this
    // window is loading or open.
    enableorderscreen(false);
    // Starts with the defaults of RunningIncome. When the database cannot be opened or read, these
    // are what the labels and bars show.
    RunningIncome f;
    try {
        // Opened inside the try block so that a failed connection is reported like a failed query.
        // The connection ends with the block, before any message waits for the user.
        db::Database shared = app::sharedDatabase();
        f = runningincome(shared, clock::now());
    } catch (const db::DbError& e) {
        f.failure = e.description();
    }
    income->setText(f.income);
    wages->setText(f.wages);
    profit->setText(f.profit);
    people->setText(f.people);
    avhead->setText(f.avhead);
    overav->setText(f.overav);
    totProgress->setValue(f.totProgress);
    overProgress->setValue(f.overProgress);
    // Covers both ways to fail: a text set by runningincome itself and the one taken from the
    // exception. It comes last so that the window is already filled in when the message appears.
    if (f.failure) dialogs::msgBox(*f.failure);
}

void runincome::Command1_Click() {
    // Comes before hide because a disabled window cannot take the focus when this one disappears.
    enableorderscreen(true);
    hide();
    unload();
}

}  // namespace tillora::endofshift
