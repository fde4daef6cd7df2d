#include "endofshift/standins.h"

#include <QLayout>

namespace tillora::endofshift {

countform::countform() : forms::StandinForm(QStringLiteral("countform")) {}

void countform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    usertext = new QLabel(w);
    usertext->setObjectName(QStringLiteral("usertext"));
    w->layout()->addWidget(usertext);
}

}  // namespace tillora::endofshift
