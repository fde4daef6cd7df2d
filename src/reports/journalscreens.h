#pragma once

// The report screens still to be written (journals and histories): each stands in under its
// name until its screen is built.

#include "common/forms/standin.h"
#include "reports/drawlogform.h"
#include "reports/profitform.h"
#include "reports/stockperform.h"
#include "reports/taxjournalform.h"
#include "reports/zreadtrace.h"

namespace tillora::reports {

using savedbills = forms::Standin<"savedbills">;  // paid bills
using ingrediant = forms::Standin<"ingrediant">;  // ingredient usage
using stockvalue = forms::Standin<"stockvalue">;  // item sales by date range

}  // namespace tillora::reports
