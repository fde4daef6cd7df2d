#pragma once

// The stock screens still to be written: each stands in under its name until it is built.

#include "common/forms/standin.h"
#include "stock/expenseentry.h"
#include "stock/expensejournal.h"

namespace tillora::stock {

using vendcardform = forms::Standin<"vendcardform">;    // supplier cards
using inventoryform = forms::Standin<"inventoryform">;  // raw stock

}  // namespace tillora::stock
