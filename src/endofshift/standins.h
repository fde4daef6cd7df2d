#pragma once

// The end of shift has no stand-in left: its screens, for the callers that name them here.

#include "endofshift/countform.h"
#include "endofshift/runincome.h"
