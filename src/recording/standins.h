#pragma once

#include "common/forms/standin.h"

namespace tillora::recording {

using vouchsales = forms::Standin<"vouchsales">;  // the gift-voucher log

}  // namespace tillora::recording
