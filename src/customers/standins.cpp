/*
 * Runs the base form's own control setup first, then adds three named widgets and keeps guarded
 * pointers to them.
 */
#include "customers/standins.h"

namespace tillora::customers {

funcform::funcform() : forms::StandinForm(QStringLiteral("funcform")) {}

void funcform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    doingdeposit = carry(new QLineEdit, "doingdeposit");
    taxnotext = carry(new QLabel, "taxnotext");
    paidtext = carry(new QLineEdit, "paidtext");
}

}  // namespace tillora::customers
