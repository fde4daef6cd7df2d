#pragma once

#include "common/forms/standin.h"

namespace tillora::menusetup {

using stocksetupform = forms::Standin<"stocksetupform">;  // the item editor

}  // namespace tillora::menusetup
