// Internals shared by the canvas files: every filled shape is drawn as
// horizontal spans, clipped here and nowhere else.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "graphics/canvas.h"

// False for an empty canvas or one whose buffer does not match its size, so
// that no operation can index past the pixels.
inline bool CanvasUsable(const Canvas& canvas) {
    return canvas.width > 0 && canvas.height > 0 &&
           canvas.pixels.size() ==
               static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height);
}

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
