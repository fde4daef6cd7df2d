/*
 * Builds a screen from a two-control table, notes at load which screen was active, and on EXIT
 * unloads itself, choosing a screen to show when none is left visible.
 */
#include "common/forms/standin.h"

#include "common/forms/build.h"

namespace tillora::forms {

StandinForm::StandinForm(const QString& name) : Form(name) {}

Table StandinForm::controls() {
    static constexpr Control kControls[] = {
        {.kind = Kind::Label,
         .name = "namelabel",
         .rect = {1920, 3840, 11520, 1440},
         .font = bold(20),
         .align = Qt::AlignCenter,
         .slot = slot<&StandinForm::namelabel>},
        {.kind = Kind::Button,
         .name = "exbutt",
         .rect = {6480, 9000, 2400, 1200},
         .caption = "EXIT",
         .font = bold(14),
         .slot = slot<&StandinForm::exbutt>},
    };
    return kControls;
}

void StandinForm::createControls(QWidget* w) {
    build(w, controls(), *this);
    namelabel->setText(name());  // the name of the screen it stands in for
    connect(exbutt, &QPushButton::clicked, this, [this] { exbutt_Click(); });
}

void StandinForm::formLoad() {
    // show() loads before it stacks this screen, so the last one stacked is still the opener, or
    // null when none is visible.
    Form* active = activeForm();
    opener_ = active != this ? active : nullptr;
}

void StandinForm::exbutt_Click() {
    unload();
    // unload() has already brought forward a screen still visible beneath; an opener that was
    // hidden but stays loaded is shown below.
    if (!visibleForms().isEmpty()) return;
    // Nothing left on the display: never leave the user without a screen.
    if (opener_ && opener_->isLoaded())
        opener_->show();
    else
        showHomeScreen();
}

}  // namespace tillora::forms
