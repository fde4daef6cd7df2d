#pragma once

// The screens of the table plan, for the screens that open them.
#include "tables/seltable.h"
#include "tables/tableform.h"
#include "tables/tables.h"
