// Rounding as the whole program does it: to the nearest integer, halves to
// the even neighbour (2.5 gives 2), under the default rounding mode.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Values beyond the 32-bit range saturate instead of overflowing.
inline std::int32_t Round(long double value) {
    constexpr long double limit = 2147483648.0L;  // 2^31
    if (!(value == value)) return 0;              // NaN
    if (value >= limit) return std::numeric_limits<std::int32_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int32_t>::min();
    // Where a long double's last mantissa bit is worth 1, an addition rounds
    // to an integer by the rounding mode, halves to even (the sum has the
    // parity of the integer part); taking the shift off again is exact. The
    // same result as nearbyintl for every |value| < 2^31 far below the shift,
    // without the library call the drawing makes millions of times.
    constexpr long double shift = [] {
        long double unit = 1.0L;  // 2^(digits - 1)
        for (int bit = 1; bit < std::numeric_limits<long double>::digits; ++bit) unit *= 2.0L;
        return unit;
    }();
    const long double r = value >= 0 ? (value + shift) - shift : (value - shift) + shift;
    if (r >= static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<long double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}
