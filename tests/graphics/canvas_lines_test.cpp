/*
 * Draws single lines on a small blank canvas and checks exactly which pixels take the ink. Thin
 * lines are compared with listed pixels and with rules about length and connection, wide ones with
 * single probes and a distance calculation made pixel by pixel. Each line gets a new canvas, so no
 * case sees the ink of another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"

namespace {

// The blank canvas must hold no pixel of this colour, since the background would otherwise count
// as drawn.
constexpr std::uint32_t kInk = 0x0000FF;

Canvas LineCanvas(int penWidth) {
    Canvas canvas = BlankCanvas(40, 32);
    canvas.pen.color = kInk;
    canvas.pen.width = penWidth;
    return canvas;
}

// The result is a set, so it tells which pixels were inked but not in what order or how often.
PixelSet ThinLine(int x1, int y1, int x2, int y2) {
    Canvas canvas = LineCanvas(1);
    CanvasLine(canvas, x1, y1, x2, y2);
    return PixelsOf(canvas, kInk);
}

TEST(CanvasThinLine, SetsEveryStepButTheEndPoint) {
    struct Case {
        int x1, y1, x2, y2;
        PixelSet expected;
    };
    // The longer axis advances one pixel per step and the other is rounded, halves going up here:
    // from 0,0 to 4,2 the heights 0, 0.5, 1, 1.5 give rows 0, 1, 1, 2. A line of no length sets
    // nothing, as its start is also its excluded end.
    const Case cases[] = {
        {2, 3, 7, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {7, 3, 2, 3, {{7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {5, 9, 5, 6, {{5, 9}, {5, 8}, {5, 7}}},
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {1, 0, 3, 5, {{1, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 4}}},
        {6, 6, 6, 6, {}},
        // Rows that run off the canvas (40 x 32) at either end, both ways.
        {-3, 2, 2, 2, {{0, 2}, {1, 2}}},
        {37, 5, 45, 5, {{37, 5}, {38, 5}, {39, 5}}},
        {45, 5, 36, 5, {{39, 5}, {38, 5}, {37, 5}}},
        {3, 7, -4, 7, {{3, 7}, {2, 7}, {1, 7}, {0, 7}}},
        {5, 32, 9, 32, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThinLine(c.x1, c.y1, c.x2, c.y2), c.expected)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
}

TEST(CanvasThinLine, EveryDirectionIsAnUnbrokenChainFromStartToBeforeEnd) {
    const int cx = 20, cy = 16;
    // The odd dy is never 0, so no line is empty, and all ends stay on the canvas (x 8 to 32, y 5
    // to 27), so clipping cannot lower the pixel count.
    for (int dx = -12; dx <= 12; dx += 3)
        for (int dy = -11; dy <= 11; dy += 2) {
            const PixelSet pixels = ThinLine(cx, cy, cx + dx, cy + dy);
            SCOPED_TRACE(testing::Message() << "to " << dx << "," << dy);
            ASSERT_EQ(pixels.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))));
            EXPECT_TRUE(pixels.count({cx, cy}));
            EXPECT_FALSE(pixels.count({cx + dx, cy + dy}));
            // Each pixel but the last has an 8-neighbour one step nearer the end.
            for (auto [x, y] : pixels) {
                const int sx = (cx + dx > x) - (cx + dx < x), sy = (cy + dy > y) - (cy + dy < y);
                const bool next = pixels.count({x + sx, y}) || pixels.count({x, y + sy}) ||
                                  pixels.count({x + sx, y + sy});
                const bool last = std::max(std::abs(cx + dx - x), std::abs(cy + dy - y)) == 1;
                EXPECT_TRUE(next || last) << x << "," << y;
            }
        }
}

TEST(CanvasThinLine, WidthZeroDrawsLikeOneAndAClearPenDrawsNothing) {
    Canvas zero = LineCanvas(0);
    CanvasLine(zero, 3, 4, 15, 9);
    EXPECT_EQ(PixelsOf(zero, kInk), ThinLine(3, 4, 15, 9));

    // The pen keeps the ink colour, so only its style can account for the missing pixels.
    Canvas clear = LineCanvas(1);
    clear.pen.style = PenStyle::Clear;
    CanvasLine(clear, 3, 4, 15, 9);
    EXPECT_TRUE(PixelsOf(clear, kInk).empty());
}

TEST(CanvasWideLine, RoundEndsAroundBothEndPoints) {
    struct Probe {
        int width, x, y;
        bool set;
    };
    // Segment (10, 10)-(20, 10): distances just under and just over half the width.
    const Probe probes[] = {
        {3, 20, 10, true},  {3, 21, 11, true},  {3, 22, 10, false}, {3, 9, 9, true},
        {3, 8, 10, false},  {3, 15, 11, true},  {3, 15, 12, false}, {5, 22, 11, true},
        {5, 22, 12, false}, {5, 23, 10, false}, {5, 8, 9, true},    {5, 7, 10, false},
        {5, 15, 12, true},  {5, 15, 13, false},
    };
    for (const Probe& p : probes) {
        Canvas canvas = LineCanvas(p.width);
        CanvasLine(canvas, 10, 10, 20, 10);
        EXPECT_EQ(CanvasGetPixel(canvas, p.x, p.y) == kInk, p.set)
            << "width " << p.width << " at " << p.x << "," << p.y;
    }
}

// Every pixel whose centre is within half the width of the segment, found
// pixel by pixel.
PixelSet CapsuleByDistance(int x1, int y1, int x2, int y2, int width, int canvasW, int canvasH) {
    PixelSet result;
    const double dx = x2 - x1, dy = y2 - y1, lengthSquared = dx * dx + dy * dy;
    for (int y = 0; y < canvasH; ++y)
        for (int x = 0; x < canvasW; ++x) {
            // A segment of no length would divide 0 by 0; with t at 0 the shape becomes a disc
            // around the point.
            double t = lengthSquared == 0 ? 0 : ((x - x1) * dx + (y - y1) * dy) / lengthSquared;
            // Holding t between the end points is what makes the ends round.
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
            // Dividing by 4.0 keeps the fraction: width 3 gives 2.25, where whole numbers would
            // give 2.
            if (ex * ex + ey * ey <= width * width / 4.0) result.insert({x, y});
        }
    return result;
}

TEST(CanvasWideLine, IsThePixelsWithinHalfTheWidthOfTheSegment) {
    struct Case {
        int x1, y1, x2, y2, width;
    };
    const Case cases[] = {
        {5, 6, 16, 10, 3}, {30, 4, 25, 29, 5}, {8, 20, 8, 20, 5},
        {-3, 28, 37, 1, 4}, {12, 2, 13, 30, 7},
    };
    for (const Case& c : cases) {
        Canvas canvas = LineCanvas(c.width);
        CanvasLine(canvas, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(PixelsOf(canvas, kInk),
                  CapsuleByDistance(c.x1, c.y1, c.x2, c.y2, c.width, canvas.width, canvas.height))
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " width " << c.width;
    }
}

}  // namespace
