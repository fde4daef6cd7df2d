#pragma once

#include "common/forms/standin.h"

namespace tillora::preferences {

using credirservice = forms::Standin<"credirservice">;  // the card gateway settings

}  // namespace tillora::preferences
