#pragma once

#include "menusetup/screenparts.h"

// What the workstation set-up screens share with the menu set-up screens.
namespace tillora::preferences::parts {

using menusetup::parts::confirmed;

}  // namespace tillora::preferences::parts
