#pragma once

// The report screens (journals and histories) the reports menu opens.

#include "reports/drawlogform.h"
#include "reports/ingrediant.h"
#include "reports/profitform.h"
#include "reports/savedbills.h"
#include "reports/stockperform.h"
#include "reports/stockvalue.h"
#include "reports/taxjournalform.h"
#include "reports/zreadtrace.h"
