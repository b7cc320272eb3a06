// SaturatingAdd: adds a grant to a stored 32-bit balance without wrapping past the limits, so a
// rich player's coins stay the largest value instead of turning negative.
#pragma once

#include <cstdint>
#include <limits>

inline int32_t SaturatingAdd(int32_t value, int32_t amount) {
    int64_t sum = int64_t{value} + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}
