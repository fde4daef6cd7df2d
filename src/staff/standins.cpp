/*
 * Builds two simple screens, each made of the StandinForm content with one named widget added
 * below it in the window's layout.
 */
#include "staff/standins.h"

#include <QLayout>

namespace tillora::staff {

clockout::clockout() : forms::StandinForm(QStringLiteral("clockout")) {}

void clockout::createControls(QWidget* w) {
    // The base class goes first, because the widget is added to a layout that must already exist.
    forms::StandinForm::createControls(w);
    stafflist = new QListWidget(w);
    stafflist->setObjectName(QStringLiteral("stafflist"));
    w->layout()->addWidget(stafflist);
}

staffshiftsales::staffshiftsales() : forms::StandinForm(QStringLiteral("staffshiftsales")) {}

void staffshiftsales::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    usertext = new QLabel(w);
    usertext->setObjectName(QStringLiteral("usertext"));
    w->layout()->addWidget(usertext);
}

}  // namespace tillora::staff
