#include "base/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

TEST(Round, HalvesGoToTheEvenNeighbourAndTheEndsSaturate) {
    struct Case { long double value; std::int32_t rounded; };
    const Case cases[] = {
        {0.5L, 0},           {1.5L, 2},           {2.5L, 2},          {-0.5L, 0},
        {-1.5L, -2},         {-2.5L, -2},         {0.49999999999999999999L, 0},
        {0.50000000000000000001L, 0},  // closer to 0.5 than a long double tells apart
        {-0.0L, 0},          {1e-4000L, 0},       {2.5000000001L, 3}, {-2.4999999999L, -2},
        {8388608.5L, 8388608}, {4503599627370496.5L /* beyond a double's units */, Max},
        {2147483646.5L, 2147483646}, {2147483647.4L, Max}, {2147483647.5L, Max},
        {-2147483647.5L, -2147483648}, {-2147483648.5L, Min}, {1e30L, Max}, {-1e30L, Min},
        {std::numeric_limits<long double>::infinity(), Max},
        {-std::numeric_limits<long double>::infinity(), Min},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Round(c.value), c.rounded) << static_cast<double>(c.value);
}

// The library's rounding to even, saturated, as the reference.
std::int32_t Reference(long double value) {
    const long double r = std::nearbyintl(value);
    if (std::isnan(r)) return 0;
    if (r >= Max) return Max;
    if (r <= Min) return Min;
    return static_cast<std::int32_t>(r);
}

// Every half from -2^20 to 2^20 and beside each the nearest values either
// side, then random values up to and past the 32-bit range, fractions the
// drawing's products have among them.
TEST(Round, AgreesWithTheLibraryOnHalvesNeighboursAndLargeValues) {
    std::vector<long double> values;
    for (long long n = -(1 << 20); n <= (1 << 20); ++n) {
        const long double half = n + 0.5L;
        values.insert(values.end(), {half, std::nextafterl(half, -INFINITY), std::nextafterl(half, INFINITY),
                                     static_cast<long double>(n)});
    }
    std::mt19937_64 random(18);
    std::uniform_real_distribution<double> wide(-3e9, 3e9);
    for (int i = 0; i < 200000; ++i) {
        const long double v = wide(random);
        values.insert(values.end(), {v, v / 3.0L, std::floor(v) + 0.5L});
    }
    int disagreements = 0;
    for (const long double v : values)
        if (Round(v) != Reference(v) && ++disagreements <= 5) ADD_FAILURE() << "at " << static_cast<double>(v);
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
