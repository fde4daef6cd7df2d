/*
 * Builds the padform screen: the base form's controls first, then the ortext line edit.
 */
#include "tables/standins.h"

namespace tillora::tables {

padform::padform() : forms::StandinForm(QStringLiteral("padform")) {}

void padform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    ortext = carry(new QLineEdit, "ortext");
}

}  // namespace tillora::tables
