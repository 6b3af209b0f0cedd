// Coordinate sums that stay in the 32-bit range: the sheets hand over points
// far beyond every edge (up to the saturated ends of the range), and their
// offsets must clip rather than wrap around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t AddSaturated(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(a + b, lo, hi));
}
