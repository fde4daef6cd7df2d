#include "common/forms/standin.h"

#include "common/forms/canvas.h"
#include "common/forms/wrapbutton.h"

namespace tillora::forms {

StandinForm::StandinForm(const QString& name) : Form(name) {}

void StandinForm::createControls(QWidget* w) {
    namelabel = placed(new QLabel(name(), w), {1920, 3840, 11520, 1440});
    namelabel->setObjectName(QStringLiteral("namelabel"));
    namelabel->setAlignment(Qt::AlignCenter);
    setDesignFont(namelabel, QStringLiteral("Arial"), 20, true);
    exbutt = placed(new WrapButton(QStringLiteral("EXIT"), w), {6480, 9000, 2400, 1200});
    exbutt->setObjectName(QStringLiteral("exbutt"));
    setDesignFont(exbutt, QStringLiteral("Arial"), 14, true);
    connect(exbutt, &QPushButton::clicked, this, [this] { exbutt_Click(); });
}

void StandinForm::formLoad() {
    Form* active = activeForm();
    opener_ = active != this ? active : nullptr;
}

void StandinForm::exbutt_Click() {
    unload();
    if (!visibleForms().isEmpty()) return;
    // Nothing left on the display: never leave the user without a screen.
    if (opener_ && opener_->isLoaded())
        opener_->show();
    else
        showHomeScreen();
}

}  // namespace tillora::forms
