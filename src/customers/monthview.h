#pragma once

#include "common/dialogs/monthview.h"

namespace tillora::customers {

// The customer screens pick their days with the dialogs' calendar.
using dialogs::monthview;

}  // namespace tillora::customers
