#include "customers/standins.h"

namespace tillora::customers {

funcform::funcform() : forms::StandinForm(QStringLiteral("funcform")) {}

void funcform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    doingdeposit = carry(new QLineEdit, "doingdeposit");
}

}  // namespace tillora::customers
