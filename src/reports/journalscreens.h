#pragma once

// The report screens still to be written (journals and histories): each stands in under its
// name until its screen is built.

#include "common/forms/standin.h"
#include "reports/stockperform.h"
#include "reports/taxjournalform.h"

namespace tillora::reports {

using zreadtrace = forms::Standin<"zreadtrace">;    // Z-read history
using savedbills = forms::Standin<"savedbills">;    // paid bills
using profitform = forms::Standin<"profitform">;    // profit and loss
using drawlogform = forms::Standin<"drawlogform">;  // cash drawer log
using ingrediant = forms::Standin<"ingrediant">;    // ingredient usage
using stockvalue = forms::Standin<"stockvalue">;    // item sales by date range

}  // namespace tillora::reports
