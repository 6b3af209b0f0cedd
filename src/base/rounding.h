// Rounding as the whole program does it: to the nearest integer, halves to
// the even neighbour (2.5 gives 2), under the default rounding mode.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Values beyond the 32-bit range saturate instead of overflowing.
inline std::int32_t Round(long double value) {
    const long double r = std::nearbyintl(value);
    if (!(r == r)) return 0;  // NaN
    if (r >= static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<long double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}
