#include "tables/standins.h"

#include <QLayout>

namespace tillora::tables {

padform::padform() : forms::StandinForm(QStringLiteral("padform")) {}

void padform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    ortext = new QLineEdit(w);
    ortext->setObjectName(QStringLiteral("ortext"));
    ortext->setVisible(false);
    w->layout()->addWidget(ortext);
}

}  // namespace tillora::tables
