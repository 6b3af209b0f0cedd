// Internals shared by the canvas files: every filled shape is drawn as
// horizontal spans, clipped here and nowhere else.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "graphics/canvas.h"

// Sets the pixels x0..x1 (both included) of row y, as far as they lie on the canvas.
inline void FillSpan(Canvas& canvas, long long y, long long x0, long long x1,
                     std::uint32_t color) {
    if (y < 0 || y >= canvas.height) return;
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, static_cast<long long>(canvas.width) - 1);
    if (x0 > x1) return;
    std::uint32_t* row = canvas.pixels.data() + y * canvas.width;
    std::fill(row + x0, row + x1 + 1, color);
}
