/*
 * Chooses between two shared form instances by asking the guide whether it is visible at the
 * moment of the call.
 */
#include "menusetup/backtosetup.h"

#include "common/forms/form.h"
#include "preferences/setupform.h"
#include "startup/welcomeform.h"

namespace tillora::menusetup {

void backToSetup() {
    auto& guide = forms::instance<startup::welcomeform>();
    if (guide.isVisible())
        guide.show();
    else
        forms::instance<preferences::setupform>().show();
}

}  // namespace tillora::menusetup
