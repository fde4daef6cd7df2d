#pragma once

#include "common/forms/standin.h"

namespace tillora::recording {

using vouchsales = forms::Standin<"vouchsales">;  // the gift-voucher log
using vouchform = forms::Standin<"vouchform">;    // the gift-voucher sale

}  // namespace tillora::recording
