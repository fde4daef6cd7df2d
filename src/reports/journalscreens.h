#pragma once

// The journal screens of the reports menu.

#include "reports/drawlogform.h"
#include "reports/ingrediant.h"
#include "reports/profitform.h"
#include "reports/savedbills.h"
#include "reports/stockperform.h"
#include "reports/stockvalue.h"
#include "reports/taxjournalform.h"
#include "reports/zreadtrace.h"
