#pragma once

#include "common/forms/standin.h"

namespace tillora::customers {

using funcform = forms::Standin<"funcform">;                // group functions
using custform = forms::Standin<"custform">;                // the customer list
using customerbooking = forms::Standin<"customerbooking">;  // table bookings

}  // namespace tillora::customers
