// Film over paper in the kit's picture: ink printed on film takes away
// light from what lies under it.
#pragma once

#include <cstdint>

// Each of the red, green and blue channels (0xAARRGGBB) of an opaque
// `under` times that of an opaque `film`, over 255, rounded as cairo's
// MULTIPLY operator rounds them, so white film leaves `under` as it is. The
// high byte is `under`'s.
constexpr std::uint32_t MultiplyUnderFilm(std::uint32_t under, std::uint32_t film) {
    std::uint32_t product = under & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t t = (under >> shift & 0xFF) * (film >> shift & 0xFF) + 0x80;
        product |= ((t >> 8) + t) >> 8 << shift;
    }
    return product;
}
