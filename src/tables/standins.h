#pragma once

#include "common/forms/standin.h"
#include "tables/seltable.h"

namespace tillora::tables {

// Screens of the table plan that are written later; each stands in under its own name.
using tableform = forms::Standin<"tableform">;  // table names set-up
using tables = forms::Standin<"tables">;        // the table plan designer

}  // namespace tillora::tables
