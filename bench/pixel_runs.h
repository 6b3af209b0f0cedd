// The runs of pixels that a drawing operation writes, for floors that write
// exactly those runs with std::fill: the operation's memory traffic without
// any of its arithmetic. A run is packed into one word, so that reading the
// list costs less than the pixels it describes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graphics/canvas.h"

// Per run: the first pixel's row-major offset above, the length below.
using PixelRuns = std::vector<std::uint32_t>;

constexpr unsigned kRunLengthBits = 9;
constexpr long long kLongestRun = (1 << kRunLengthBits) - 1;

// Appends the runs of non-white pixels inside the box (clipped to the canvas,
// corners in any order, the margin added on every side) and whitens them
// again, so that the next operation recorded starts on a blank canvas.
inline void TakeRuns(Canvas& canvas, long long x1, long long y1, long long x2, long long y2,
                     long long margin, PixelRuns& runs) {
    if (canvas.pixels.size() >> (32 - kRunLengthBits) != 0) std::abort();  // offsets would not fit
    const long long left = std::max(std::min(x1, x2) - margin, 0LL);
    const long long right = std::min(std::max(x1, x2) + margin, static_cast<long long>(canvas.width) - 1);
    const long long top = std::max(std::min(y1, y2) - margin, 0LL);
    const long long bottom = std::min(std::max(y1, y2) + margin, static_cast<long long>(canvas.height) - 1);
    for (long long y = top; y <= bottom; ++y) {
        std::uint32_t* row = canvas.pixels.data() + y * canvas.width;
        for (long long x = left; x <= right;) {
            if (row[x] == 0xFFFFFFu) {
                ++x;
                continue;
            }
            const long long start = x;
            while (x <= right && x - start < kLongestRun && row[x] != 0xFFFFFFu) row[x++] = 0xFFFFFFu;
            const auto offset = static_cast<std::uint32_t>(y * canvas.width + start);
            runs.push_back(offset << kRunLengthBits | static_cast<std::uint32_t>(x - start));
        }
    }
}

inline long long RunPixels(const PixelRuns& runs) {
    long long pixels = 0;
    for (const std::uint32_t run : runs) pixels += run & kLongestRun;
    return pixels;
}

// Writes every run in black, in the order recorded.
inline void FillRuns(const PixelRuns& runs, std::uint32_t* pixels) {
    for (const std::uint32_t run : runs) {
        std::uint32_t* first = pixels + (run >> kRunLengthBits);
        std::fill(first, first + (run & kLongestRun), 0u);
    }
}
