/*
 * Builds a reduced items screen: the base form makes its own controls first, then the two boxes
 * and two frames are carried on it.
 */
#include "menusetup/standins.h"

namespace tillora::menusetup {

stocksetupform::stocksetupform() : forms::StandinForm(QStringLiteral("stocksetupform")) {}

void stocksetupform::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    itemidd = carry(new QLineEdit, "itemidd");
    itemname = carry(new QLineEdit, "itemname");
    detailframe = carry(new QFrame, "detailframe");
    productframe = carry(new QFrame, "productframe");
}

}  // namespace tillora::menusetup
