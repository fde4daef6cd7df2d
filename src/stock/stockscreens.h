#pragma once

// The stock screens: the raw stock and the supplier cards, and those still to be written, each
// standing in under its name until it is built.

#include "common/forms/standin.h"
#include "stock/inventoryform.h"
#include "stock/vendcardform.h"

namespace tillora::stock {

using expensejournal = forms::Standin<"expensejournal">;  // expense journal
using expenseentry = forms::Standin<"expenseentry">;      // expense entry

}  // namespace tillora::stock
