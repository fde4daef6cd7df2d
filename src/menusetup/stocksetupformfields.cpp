// What the detail frame's fields do by themselves as they change, whether the user types or
// the screen's own code fills them: profit and margin, the cost from the ingredients, units,
// tax percentages, selling by weight, the availability pair and the buttons that follow the
// name.
#include <QEvent>

#include "common/app/openers.h"
#include "common/db/database.h"
#include "common/format/format.h"
#include "common/format/number.h"
#include "common/forms/controls.h"
#include "menusetup/rules/modifierrecords.h"
#include "menusetup/stocksetupform.h"

namespace tillora::menusetup {

namespace {

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

// Green with black text for a figure above its bar, red with white text for one at or below.
void paintFigure(QLabel* figure, bool good) {
    QPalette p = figure->palette();
    p.setColor(QPalette::Window, good ? kGreen : kRed);
    p.setColor(QPalette::WindowText, good ? Qt::black : Qt::white);
    figure->setPalette(p);
    figure->setAutoFillBackground(true);
}

}  // namespace

void stocksetupform::connectFields() {
    connect(salep, &QLineEdit::textChanged, this, &stocksetupform::salep_Change);
    connect(costp, &QLineEdit::textChanged, this, &stocksetupform::costp_Change);
    connect(itemname, &QLineEdit::textChanged, this, &stocksetupform::itemname_Change);
    for (int i = 0; i < kRows; ++i) {
        connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
    }
    for (int t = 0; t < 4; ++t)
        connect(taxcombo[t], &QComboBox::currentIndexChanged, this,
                [this, t] { taxcombo_Click(t); });
    // Chosen by code or touched, also when it was chosen already.
    connect(weightyes, &QRadioButton::toggled, this, [this](bool on) {
        if (on) weightyes_Click();
    });
    connect(weightyes, &QRadioButton::clicked, this, &stocksetupform::weightyes_Click);
    connect(weightno, &QRadioButton::toggled, this, [this](bool on) {
        if (on) weightno_Click();
    });
    connect(weightno, &QRadioButton::clicked, this, &stocksetupform::weightno_Click);
    connect(avn, &QCheckBox::toggled, this, &stocksetupform::avn_Click);
    // A touch gives YES the focus before it toggles.
    connect(avy, &QCheckBox::pressed, this, &stocksetupform::avy_GotFocus);
    avy->installEventFilter(this);
    connect(Text1, &QPushButton::clicked, this, &stocksetupform::Text1_Click);
}

bool stocksetupform::eventFilter(QObject* watched, QEvent* event) {
    if (forms::isControl(watched, avy) && event->type() == QEvent::FocusIn) avy_GotFocus();
    return forms::Form::eventFilter(watched, event);
}

void stocksetupform::salep_Change() {
    profitAndMargin();
}

void stocksetupform::costp_Change() {
    profitAndMargin();
}

void stocksetupform::profitAndMargin() {
    // Only numbers typed whole count; the recording refuses the rest.
    const double sale = readItemNumber(salep->text()).value;
    const double cost = readItemNumber(costp->text()).value;
    if (sale < 0.01 || cost < 0.01) return;
    const Money profit = itemProfit(Money::fromDouble(sale), Money::fromDouble(cost));
    prof->setText(profit.format(QStringLiteral("###0.00")));
    paintFigure(prof, format::val(prof->text()) > 1);
    perprof->setText(
        format::format(itemMargin(format::val(prof->text()), sale), QStringLiteral("####0.00")));
    paintFigure(perprof, format::val(perprof->text()) > 5);
}

void stocksetupform::Combo1_Click(int index) {
    const int at = Combo1[index]->currentIndex();
    if (at < 0) return;
    try {
        const std::optional<Ingredient> stock =
            ingredient(app::sharedDatabase(), Combo1[index]->itemText(at));
        if (stock) Text3[index]->setText(stock->unit);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void stocksetupform::Text2_Change(int index) {
    try {
        db::Database shared = app::sharedDatabase();
        std::array<Money, kRows> lines;
        for (int j = 0; j < kRows; ++j) {
            const std::optional<Ingredient> stock =
                ingredient(shared, Combo1[j]->currentText().trimmed());
            if (stock)
                lines[j] = ingredientCost(readItemNumber(Text2[j]->text()).value, stock->lastPrice);
        }
        // Each sum stands in the cost box in turn, as the profit follows the cost box.
        costp->setText(QStringLiteral("0"));
        for (const Money& line : lines)
            costp->setText((Money::fromDouble(format::val(costp->text())) + line).toString());
        const std::optional<Ingredient> own = ingredient(shared, Combo1[index]->currentText());
        if (own) Text3[index]->setText(own->unit);
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void stocksetupform::taxcombo_Click(int index) {
    const int at = taxcombo[index]->currentIndex();
    if (at < 0) return;
    try {
        const std::optional<double> percent =
            taxPercent(app::sharedDatabase(), taxcombo[index]->itemText(at));
        taxperc[index]->setText(percent ? format::cstr(*percent) : QStringLiteral("0"));
    } catch (const db::DbError& e) {
        failed(e.description());
    }
}

void stocksetupform::weightyes_Click() {
    weightno->setChecked(false);
    Label3->setText(QStringLiteral("Price"));
    Frame2->setVisible(true);
}

void stocksetupform::weightno_Click() {
    weightyes->setChecked(false);
    Label3->setText(QStringLiteral("Price per Serve"));
    Frame2->setVisible(false);
}

void stocksetupform::avn_Click() {
    avy->setChecked(false);
}

void stocksetupform::avy_GotFocus() {
    avn->setChecked(false);
}

void stocksetupform::itemname_Change() {
    modbutt->setVisible(false);
    recbutt->setVisible(!itemname->text().isEmpty());
}

void stocksetupform::Text1_Click() {
    Text1->setVisible(false);
}

}  // namespace tillora::menusetup
