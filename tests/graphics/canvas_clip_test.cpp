// Coordinates far beyond every edge, up to the ends of the 32-bit range.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"

namespace {

constexpr std::uint32_t kInk = 0x00AA11;

// A canvas whose pixels all differ, so that any stray write shows.
Canvas PatternCanvas(int penWidth) {
    Canvas canvas = BlankCanvas(37, 23);
    for (std::size_t i = 0; i < canvas.pixels.size(); ++i) canvas.pixels[i] = 0x010203u * (i + 1) & 0xFFFFFFu;
    canvas.pen = {kInk, penWidth, PenStyle::Solid};
    canvas.brush = {kInk, BrushStyle::Solid};
    canvas.font = {"Courier", 10, 0, false, kInk};
    return canvas;
}

constexpr int kMin = INT_MIN, kMax = INT_MAX;

TEST(CanvasClipping, ShapesBeyondEveryEdgeLeaveTheBufferAlone) {
    using Draw = void (*)(Canvas&);
    const Draw draws[] = {
        [](Canvas& c) { CanvasLine(c, kMin, kMin, kMin + 5, kMax); },
        [](Canvas& c) { CanvasLine(c, kMax, kMin, kMax, kMax); },
        [](Canvas& c) { CanvasLine(c, kMin, -10, kMax, -12); },
        [](Canvas& c) { CanvasLine(c, -40, kMax, kMax, kMax - 7); },
        [](Canvas& c) { CanvasLine(c, kMin, kMax, kMax, kMax / 2); },
        [](Canvas& c) { CanvasLine(c, -100, 30, 30, 100); },
        [](Canvas& c) { CanvasFillRect(c, kMin, kMin, 0, kMax); },
        [](Canvas& c) { CanvasFillRect(c, kMax, kMax, 37, 23); },
        [](Canvas& c) { CanvasEllipse(c, kMin, kMin, kMin + 1000, kMin + 1000); },
        [](Canvas& c) { CanvasEllipse(c, kMax - 9, -5, kMax, 5); },
        [](Canvas& c) { CanvasEllipse(c, -30, -40, -10, 60); },
        [](Canvas& c) { CanvasArc(c, kMin, kMin, kMax, kMax, 0, kMin, kMax, 0); },
        [](Canvas& c) { CanvasArc(c, 50, kMin, kMax, kMax, kMin, kMin, kMin, kMin); },
        [](Canvas& c) { CanvasTextOut(c, kMax - 3, 5, "Weit draussen"); },
        [](Canvas& c) { CanvasTextOut(c, kMin, kMin, "Weit draussen"); },
        [](Canvas& c) { CanvasTextOut(c, 2, kMax - 2, "Weit draussen"); },
        [](Canvas& c) { CanvasSetPixel(c, kMin, 3, kInk); },
    };
    for (int width : {1, 3, 9}) {
        int i = 0;
        for (Draw draw : draws) {
            Canvas canvas = PatternCanvas(width);
            const std::vector<std::uint32_t> before = canvas.pixels;
            draw(canvas);
            EXPECT_EQ(canvas.pixels, before) << "draw " << i << " width " << width;
            ++i;
        }
    }
}

TEST(CanvasClipping, ShapesFromFarAwayDrawTheirPartOnTheBuffer) {
    // The x axis from end to end of the range: the whole row 10.
    Canvas thin = PatternCanvas(1);
    CanvasLine(thin, kMin, 10, kMax, 10);
    EXPECT_EQ(PixelsOf(thin, kInk).size(), 37u);
    for (int x = 0; x < 37; ++x) EXPECT_EQ(CanvasGetPixel(thin, x, 10), kInk);

    // The diagonal through the corner, from a billion pixels away on both sides.
    for (int width : {1, 3}) {
        Canvas diagonal = PatternCanvas(width);
        CanvasLine(diagonal, -1000000000, -1000000000, 1000000000, 1000000000);
        for (int y = 0; y < diagonal.height; ++y)
            for (int x = 0; x < diagonal.width; ++x) {
                const bool near = width == 1 ? x == y : std::abs(x - y) <= 2;
                EXPECT_EQ(CanvasGetPixel(diagonal, x, y) == kInk, near) << x << "," << y << " width " << width;
            }
    }

    // An ellipse around everything fills the whole buffer, its outline nowhere.
    Canvas huge = PatternCanvas(1);
    huge.pen.color = 0x0000FF;
    CanvasEllipse(huge, kMin, kMin, kMax, kMax);
    EXPECT_EQ(PixelsOf(huge, kInk).size(), huge.pixels.size());

    Canvas all = PatternCanvas(1);
    CanvasFillRect(all, kMin, kMin, kMax, kMax);
    EXPECT_EQ(PixelsOf(all, kInk).size(), all.pixels.size());
}

// Empty canvases, also of one empty side, and one whose buffer does not
// match its size: every operation leaves them as they are.
TEST(CanvasClipping, AnEmptyOrBrokenCanvasTakesEveryOperation) {
    struct Case { int width, height; std::size_t pixels; };
    for (const Case& c : {Case{0, 0, 0}, Case{12, 0, 0}, Case{0, 12, 0}, Case{12, 12, 3}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Canvas canvas;
        canvas.width = c.width;
        canvas.height = c.height;
        canvas.pixels.assign(c.pixels, 0xFFFFFFu);
        canvas.pen.width = 3;
        CanvasLine(canvas, 0, 0, 10, 10);
        canvas.pen.width = 1;
        CanvasLine(canvas, 0, 0, 10, 10);
        CanvasFillRect(canvas, 0, 0, 10, 10);
        CanvasEllipse(canvas, 0, 0, 10, 10);
        CanvasArc(canvas, 0, 0, 10, 10, 0, 0, 10, 0);
        CanvasTextOut(canvas, 0, 0, "x");
        CanvasSetPixel(canvas, 0, 0, kInk);
        EXPECT_EQ(CanvasGetPixel(canvas, 0, 0), 0u);
        EXPECT_EQ(canvas.pixels, std::vector<std::uint32_t>(c.pixels, 0xFFFFFFu));
    }
}

}  // namespace
