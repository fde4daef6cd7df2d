#pragma once

#include "common/forms/standin.h"

namespace tillora::payment {

using cashform = forms::Standin<"cashform">;  // the payment screen

}  // namespace tillora::payment
