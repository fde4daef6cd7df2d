#include "staff/staffscreens.h"

namespace tillora::staff {

clockout::clockout() : forms::StandinForm(QStringLiteral("clockout")) {}

// The list the start screen fills; not on the screen.
forms::Table clockout::controls() {
    static constexpr forms::Control kControls[] = {
        {.kind = forms::Kind::List,
         .name = "stafflist",
         .flags = forms::Unplaced | forms::Hidden,
         .slot = forms::slot<&clockout::stafflist>},
        {.kind = forms::Kind::Label,
         .name = "locdateout",
         .flags = forms::Unplaced | forms::Hidden,
         .slot = forms::slot<&clockout::locdateout>},
    };
    return kControls;
}

void clockout::createControls(QWidget* w) {
    forms::StandinForm::createControls(w);
    forms::build(w, controls(), *this);
}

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
