// The canvas buffer itself: size, single pixels and filled rectangles.
#include "graphics/canvas.h"

#include <algorithm>

#include "base/huge_pages.h"
#include "graphics/canvas_spans.h"

bool CanvasIsWhole(const Canvas& canvas) {
    // The sign checks must come first: as std::size_t, -1 x -1 wraps round to 1 and would match a
    // one-pixel buffer.
    return canvas.width >= 0 && canvas.height >= 0 &&
           canvas.pixels.size() ==
               static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height);
}

void CanvasResize(Canvas& canvas, int width, int height) {
    canvas.width = std::max(width, 0);
    canvas.height = std::max(height, 0);
    // The cast widens the product before it is formed; 50000 x 50000 would overflow an int.
    const std::size_t count = static_cast<std::size_t>(canvas.width) * canvas.height;
    if (canvas.pixels.capacity() < count) {
        // A fresh buffer, advised before its first write: its pages fault in
        // by the 2 MB, not by the 4 kB.
        canvas.pixels = {};
        canvas.pixels.reserve(count);
        AdviseHugePages(canvas.pixels.data(), count * sizeof(std::uint32_t));
    }
    // The count fits the capacity, so this fills the advised memory without reallocating, and a
    // reused buffer keeps nothing of its old picture.
    canvas.pixels.assign(count, 0xFFFFFFu);
}

void CanvasSetPixel(Canvas& canvas, int x, int y, std::uint32_t color) {
    if (!CanvasIsWhole(canvas) || x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x] = color;
}

std::uint32_t CanvasGetPixel(const Canvas& canvas, int x, int y) {
    // 0 is also black, so a caller cannot tell a miss from a black pixel.
    if (!CanvasIsWhole(canvas) || x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return 0;
    return canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x];
}

void CanvasFillRect(Canvas& canvas, int x1, int y1, int x2, int y2) {
    if (!CanvasIsWhole(canvas) || canvas.brush.style == BrushStyle::Clear) return;
    // Held as long long so that right - 1 below cannot overflow at INT_MIN. Corners x 5 and 2 fill
    // columns 2 to 4; equal ones fill nothing.
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    // Rows are clipped here to keep the loop short; columns are left to FillSpan.
    const long long top = std::max(std::min(y1, y2), 0);
    const long long bottom = std::min(std::max(y1, y2), canvas.height);
    for (long long y = top; y < bottom; ++y) FillSpan(canvas, y, left, right - 1, canvas.brush.color);
}
