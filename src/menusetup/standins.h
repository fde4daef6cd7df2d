#pragma once

#include "common/forms/standin.h"

namespace tillora::menusetup {

using stocksetupform = forms::Standin<"stocksetupform">;    // the item editor
using setupcategories = forms::Standin<"setupcategories">;  // departments set-up

}  // namespace tillora::menusetup
