#pragma once

#include "common/forms/standin.h"

// The preferences screens all stand on their own now; no stand-in is left here.
namespace tillora::preferences {}
