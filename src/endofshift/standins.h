#pragma once

#include "common/forms/standin.h"
#include "endofshift/countform.h"

namespace tillora::endofshift {

using runincome = forms::Standin<"runincome">;  // the running income of the shift

}  // namespace tillora::endofshift
