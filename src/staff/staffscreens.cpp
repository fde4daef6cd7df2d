#include "staff/staffscreens.h"

namespace tillora::staff {

staffshiftsales::staffshiftsales() : forms::StandinForm(QStringLiteral("staffshiftsales")) {}

// The member's name as its callers write it; not on the screen.
forms::Table staffshiftsales::controls() {
    static constexpr forms::Control kControls[] = {
        {.kind = forms::Kind::Label,
         .name = "usertext",
         .flags = forms::Unplaced | forms::Hidden,
         .slot = forms::slot<&staffshiftsales::usertext>},
    };
    return kControls;
}

void staffshiftsales::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    forms::build(w, controls(), *this);
}

}  // namespace tillora::staff
