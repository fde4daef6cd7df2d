#pragma once

#include "common/forms/standin.h"

namespace tillora::menusetup {

using stocksetupform = forms::Standin<"stocksetupform">;    // the item editor
using setupcategories = forms::Standin<"setupcategories">;  // departments set-up
using editmenues = forms::Standin<"editmenues">;            // menu names set-up
using setuptax = forms::Standin<"setuptax">;                // tax codes and tax mode

}  // namespace tillora::menusetup
