#include "endofshift/runincome.h"

#include <QPalette>

#include "common/app/openers.h"
#include "common/clock/clock.h"
#include "common/dialogs/dialogs.h"
#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"
#include "endofshift/rules/runningincome.h"
#include "orderentry/enterceipt.h"

namespace tillora::endofshift {

namespace {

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
    auto& order = forms::instance<orderentry::enterceipt>();
    if (order.isLoaded()) order.window()->setEnabled(on);
}

QLabel* text(QWidget* parent, const QString& caption, forms::Twips rect, double points,
             bool bold = true) {
    auto* l = forms::placed(new QLabel(caption, parent), rect);
    forms::setDesignFont(l, QStringLiteral("Arial"), points, bold);
    l->setWordWrap(true);
    return l;
}

forms::Twips row(int n, int left, int width) {
    return {left, kRowTop + n * kRowStep, width, kRowHigh};
}

}  // namespace

runincome::runincome() : forms::Form(QStringLiteral("runincome")) {}

QSize runincome::designSize() const {
    return {kWide, kHigh};
}

void runincome::createControls(QWidget* w) {
    w->setWindowTitle(QStringLiteral("KEL running Income"));
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);

    text(w,
         QStringLiteral("Current Shift Information (Wages calculated with hourly rate staff "
                        "members only)"),
         {240, 180, kWide - 480, 960}, 13)
        ->setAlignment(Qt::AlignCenter);

    const auto figure = [w](int n, const char* name, const QString& caption, const QString& first) {
        text(w, caption, row(n, 240, kCaptionWidth), 12);
        auto* value = text(w, first, row(n, kValueLeft, kValueWidth), 14);
        value->setObjectName(QString::fromLatin1(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(false);
        return value;
    };
    income = figure(0, "income", QStringLiteral("Current Shift Payments received"),
                    QStringLiteral("0.00"));
    wages = figure(1, "wages", QStringLiteral("Current Shift Wages to be paid"),
                   QStringLiteral("0.00"));
    profit =
        figure(2, "profit", QStringLiteral("Current Shift Profit / Loss"), QStringLiteral("0.00"));
    people =
        figure(3, "people", QStringLiteral("Current Shift Amount of Guests"), QStringLiteral("0"));
    avhead = figure(4, "avhead", QStringLiteral("Today AV/Head"), QStringLiteral("0"));
    overav = figure(5, "overav", QStringLiteral("All time AV/Head"), QStringLiteral("0"));

    const auto progress = [w](int n, const char* name) {
        auto* b = forms::placed(new QProgressBar(w), row(n, kBarLeft, kBarWidth));
        b->setObjectName(QString::fromLatin1(name));
        b->setRange(0, 100);
        b->setValue(0);
        b->setTextVisible(false);
        return b;
    };
    totProgress = progress(4, "totProgress");
    overProgress = progress(5, "overProgress");

    text(w,
         QStringLiteral("The Above Information is calculated by reading the total shift "
                        "transaction of all Computers."),
         {240, kRowTop + 6 * kRowStep + 60, kWide - 480, 660}, 10, false)
        ->setAlignment(Qt::AlignCenter);

    Command1 = forms::placed(new forms::WrapButton(QStringLiteral("CLOSE"), w),
                             {(kWide - 3000) / 2, kHigh - 1260, 3000, 1020});
    Command1->setObjectName(QStringLiteral("Command1"));
    forms::setDesignFont(Command1, QStringLiteral("Arial"), 14, true);
    connect(Command1, &QPushButton::clicked, this, &runincome::Command1_Click);
}

void runincome::formLoad() {
    enableorderscreen(false);
    RunningIncome f;
    try {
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
    if (f.failure) dialogs::msgBox(*f.failure);
}

void runincome::Command1_Click() {
    enableorderscreen(true);
    hide();
    unload();
}

}  // namespace tillora::endofshift
