#pragma once

// The report screens still to be written (journals and histories): each stands in under its
// name until its screen is built.

#include "common/forms/standin.h"
#include "reports/ingrediant.h"
#include "reports/savedbills.h"
#include "reports/stockperform.h"
#include "reports/stockvalue.h"
#include "reports/taxjournalform.h"

namespace tillora::reports {

using zreadtrace = forms::Standin<"zreadtrace">;    // Z-read history
using profitform = forms::Standin<"profitform">;    // profit and loss
using drawlogform = forms::Standin<"drawlogform">;  // cash drawer log

}  // namespace tillora::reports
