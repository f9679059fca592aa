// Sums and products of numbers from outside may leave the range of an int: they stop at its ends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace base {

inline int saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace base
