#include "staff/staffscreens.h"

namespace tillora::staff {

clockout::clockout() : forms::StandinForm(QStringLiteral("clockout")) {}

void clockout::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    stafflist = carry(new QListWidget, "stafflist");
}

staffshiftsales::staffshiftsales() : forms::StandinForm(QStringLiteral("staffshiftsales")) {}

void staffshiftsales::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    usertext = carry(new QLabel, "usertext");
}

}  // namespace tillora::staff
