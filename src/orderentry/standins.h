#pragma once

// The item pad is a screen of its own now; the screens that open it include it from here.
#include "orderentry/productform.h"
