#pragma once

#include "common/forms/standin.h"
#include "tables/seltable.h"
#include "tables/tables.h"

namespace tillora::tables {

// The table names set-up is written later; it stands in under its own name.
using tableform = forms::Standin<"tableform">;

}  // namespace tillora::tables
