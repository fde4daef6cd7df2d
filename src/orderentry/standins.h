#pragma once

#include "common/forms/standin.h"

namespace tillora::orderentry {

using productform = forms::Standin<"productform">;  // the item pad

}  // namespace tillora::orderentry
