#pragma once

// The staff screens still to be written: each stands in under its name, with the variables
// and controls other screens use, until it is built.

#include "common/forms/build.h"
#include "common/forms/standin.h"
#include "staff/staffform.h"

namespace tillora::staff {

using staffsalesform = forms::Standin<"staffsalesform">;        // staff sales journal
using staffhourshist = forms::Standin<"staffhourshist">;        // hours and wages history
using staffshifthistory = forms::Standin<"staffshifthistory">;  // waiters' shift history

}  // namespace tillora::staff
