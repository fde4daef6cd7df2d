#include "endofshift/standins.h"

namespace tillora::endofshift {

countform::countform() : forms::StandinForm(QStringLiteral("countform")) {}

void countform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    usertext = carry(new QLabel, "usertext");
}

}  // namespace tillora::endofshift
