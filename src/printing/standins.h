#pragma once

#include "printing/deliverylog.h"    // the delivery log, for the screens that open it
#include "printing/messform.h"       // the message pad, for the screens that open it
#include "printing/reprintickets.h"  // the order history, for the screens that open it
