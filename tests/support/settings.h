#pragma once

#include <functional>

#include "preferences/rules/snapshot.h"

namespace tillora::test {

// The business's settings the screens read, changed as a reload of a row holding them would
// leave them. The row stays as it is: the next reload reads it again.
inline void business(const std::function<void(preferences::BusinessSettings&)>& change) {
    preferences::BusinessSettings b = preferences::settings().business();
    change(b);
    preferences::settings().set(b);
}

}  // namespace tillora::test
