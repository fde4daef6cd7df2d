#pragma once

#include "common/forms/standin.h"

namespace tillora::drawer {

using drawform = forms::Standin<"drawform">;  // the cash drawer screen

}  // namespace tillora::drawer
