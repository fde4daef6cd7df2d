#pragma once

// The stock screens: the raw stock, the supplier cards and the expenses.

#include "stock/expenseentry.h"
#include "stock/expensejournal.h"
#include "stock/inventoryform.h"
#include "stock/vendcardform.h"
