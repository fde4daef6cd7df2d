#pragma once

#include "common/money/money.h"

namespace tillora::test {

// An amount written as the tests write amounts, in dollars and cents.
inline Money m(double value) {
    return Money::fromDouble(value);
}

}  // namespace tillora::test
