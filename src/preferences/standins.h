#pragma once

#include "common/forms/standin.h"

namespace tillora::preferences {

using billhead = forms::Standin<"billhead">;            // the bill heading
using commentform = forms::Standin<"commentform">;      // the comment lines of the bill
using credirservice = forms::Standin<"credirservice">;  // the card gateway settings

}  // namespace tillora::preferences
