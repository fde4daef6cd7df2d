#pragma once

#include "tables/rules/tablelock.h"

namespace tillora::tables {

// True when the check leaves the table to this workstation (taken now or held already);
// otherwise the refusal is shown as the order entry screen shows it and false is returned.
bool heldHere(const LockCheck& check);

}  // namespace tillora::tables
