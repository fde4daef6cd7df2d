#pragma once

// The staff screens that the start screen, the reports menu and the set-up show.

#include "staff/staffform.h"
#include "staff/staffhourshist.h"
#include "staff/staffsalesform.h"
#include "staff/staffshifthistory.h"
