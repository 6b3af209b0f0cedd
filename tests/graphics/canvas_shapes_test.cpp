/*
 * Checks rectangles, ellipses and arcs by drawing on a blank white canvas and comparing the pixels
 * of one colour with a set or map worked out separately. Circle and Arc do the drawing, and
 * PixelsOf and MapOf turn the canvas back into something comparable. Pen and brush differ in
 * colour, so outline and fill can be told apart on one canvas. Ellipse boxes include their right
 * and bottom coordinates, filled rectangles do not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"

namespace {

constexpr std::uint32_t kPen = 0x0000FF, kBrush = 0xFF8000;

TEST(CanvasFillRect, ExcludesTheRightAndBottomEdgeWhateverTheCornerOrder) {
    const std::vector<std::string> expected = {
        "......",
        ".###..",
        ".###..",
        "......",
        "......",
    };
    // The three calls name the same rectangle by different opposite corners: columns 1 to 3 and
    // rows 1 to 2.
    for (auto [x1, y1, x2, y2] : {std::array{1, 1, 4, 3}, std::array{4, 3, 1, 1}, std::array{4, 1, 1, 3}}) {
        Canvas canvas = BlankCanvas(6, 5);
        canvas.brush.color = kBrush;
        CanvasFillRect(canvas, x1, y1, x2, y2);
        EXPECT_EQ(MapOf(canvas, kBrush), expected);
    }
}

TEST(CanvasFillRect, ClearBrushFillsNothing) {
    Canvas canvas = BlankCanvas(6, 5);
    canvas.brush = {kBrush, BrushStyle::Clear};
    CanvasFillRect(canvas, 0, 0, 6, 5);
    EXPECT_TRUE(PixelsOf(canvas, kBrush).empty());
}

// A circle of radius r about (x, y) as the program asks for it.
Canvas Circle(int r, int penWidth, bool filled, bool outlined) {
    // With the centre at (r + 8, r + 6) at least 6 blank pixels surround the circle, enough for
    // looking two pixels past the radius or drawing with a pen 5 wide.
    Canvas canvas = BlankCanvas(2 * r + 21, 2 * r + 15);
    canvas.pen = {kPen, penWidth, outlined ? PenStyle::Solid : PenStyle::Clear};
    canvas.brush = {kBrush, filled ? BrushStyle::Solid : BrushStyle::Clear};
    const int x = r + 8, y = r + 6;
    CanvasEllipse(canvas, x - r, y - r, x + r, y + r);
    return canvas;
}

TEST(CanvasEllipse, DiscIsSymmetricAndReachesExactlyTheRadius) {
    // Radius 0 must still give one pixel, the centre, with white on its four sides.
    for (int r : {0, 1, 2, 5, 17, 100, 971}) {
        SCOPED_TRACE(r);
        const Canvas canvas = Circle(r, 1, true, false);
        const int x = r + 8, y = r + 6;
        for (auto [dx, dy] : {std::pair{r, 0}, {-r, 0}, {0, r}, {0, -r}})
            EXPECT_EQ(CanvasGetPixel(canvas, x + dx, y + dy), kBrush);
        for (auto [dx, dy] : {std::pair{r + 1, 0}, {-r - 1, 0}, {0, r + 1}, {0, -r - 1}})
            EXPECT_EQ(CanvasGetPixel(canvas, x + dx, y + dy), 0xFFFFFFu);
        for (int dy = -r - 2; dy <= r + 2; ++dy)
            for (int dx = -r - 2; dx <= r + 2; ++dx) {
                const std::uint32_t here = CanvasGetPixel(canvas, x + dx, y + dy);
                // Left-right, up-down and diagonal mirroring together give the eight symmetries of
                // a circle on a square grid. ASSERT ends the test at the first mismatch, which
                // matters with millions of pixels at radius 971.
                ASSERT_TRUE(here == CanvasGetPixel(canvas, x - dx, y + dy) &&
                            here == CanvasGetPixel(canvas, x + dx, y - dy) &&
                            here == CanvasGetPixel(canvas, x + dy, y + dx))
                    << dx << "," << dy;
            }
    }
}

// Only the four direct neighbours count, so a pixel touching the outside just diagonally is
// interior, which keeps the expected rim thin. The pixel itself is not looked up: callers pass
// members of the region.
bool InsideAll(const PixelSet& region, int x, int y) {
    return region.count({x - 1, y}) && region.count({x + 1, y}) && region.count({x, y - 1}) &&
           region.count({x, y + 1});
}

TEST(CanvasEllipse, ThinOutlineIsTheConnectedRimOfTheFill) {
    struct Box {
        int left, top, right, bottom;
    };
    // A circle, a wide and a tall ellipse, boxes of even and odd size.
    for (const Box& b : {Box{5, 4, 25, 24}, Box{3, 6, 36, 17}, Box{12, 2, 19, 27}, Box{10, 10, 17, 15}}) {
        SCOPED_TRACE(testing::Message() << b.left << "," << b.top << "," << b.right << "," << b.bottom);
        Canvas filled = BlankCanvas(40, 30), both = BlankCanvas(40, 30);
        // With the pen clear the brush fills the entire shape, rim included; that region is the
        // reference for the second canvas.
        filled.brush.color = both.brush.color = kBrush;
        filled.pen.style = PenStyle::Clear;
        both.pen.color = kPen;
        CanvasEllipse(filled, b.left, b.top, b.right, b.bottom);
        CanvasEllipse(both, b.left, b.top, b.right, b.bottom);
        const PixelSet region = PixelsOf(filled, kBrush), rim = PixelsOf(both, kPen);
        PixelSet expectedRim, expectedInterior;
        for (auto [x, y] : region) (InsideAll(region, x, y) ? expectedInterior : expectedRim).insert({x, y});
        EXPECT_EQ(rim, expectedRim);
        EXPECT_EQ(PixelsOf(both, kBrush), expectedInterior);
        // The box's extreme columns and rows are reached and mirrored.
        for (auto [x, y] : region) ASSERT_TRUE(region.count({b.left + b.right - x, b.top + b.bottom - y}));
        // Pairs compare by x first, so the smallest and largest element give the leftmost and
        // rightmost column.
        EXPECT_EQ(std::min_element(region.begin(), region.end())->first, b.left);
        EXPECT_EQ(std::max_element(region.begin(), region.end())->first, b.right);
    }
}

TEST(CanvasEllipse, WidePenIsTheRingWithinHalfTheWidthOfTheCircle) {
    for (int width : {2, 3, 5}) {
        const int r = 20;
        const Canvas canvas = Circle(r, width, false, true);
        const int x = r + 8, y = r + 6;
        // Width 3 at radius 20 takes the pixels lying 18.5 to 21.5 from the centre, both limits
        // included.
        PixelSet expected;
        for (int py = 0; py < canvas.height; ++py)
            for (int px = 0; px < canvas.width; ++px)
                if (std::abs(std::hypot(px - x, py - y) - r) <= width / 2.0) expected.insert({px, py});
        EXPECT_EQ(PixelsOf(canvas, kPen), expected) << "width " << width;
    }
}

// Pixels of an arc of the circle of radius 15 about (20, 20), from the ray
// through the first point counter-clockwise to the ray through the second.
PixelSet Arc(int x3, int y3, int x4, int y4) {
    Canvas canvas = BlankCanvas(41, 41);
    canvas.pen.color = kPen;
    // The two points only give directions and may lie off the canvas: (120, 20) is the ray to the
    // right of the centre.
    CanvasArc(canvas, 5, 5, 35, 35, x3, y3, x4, y4);
    return PixelsOf(canvas, kPen);
}

TEST(CanvasArc, RunsCounterClockwiseOnThePicture) {
    // Equal points mean the full circle, not an empty arc. It is matched against the ellipse
    // outline first, because the cases below take their expected pixels from it.
    const PixelSet circle = Arc(120, 20, 120, 20);
    Canvas outline = BlankCanvas(41, 41);
    outline.pen.color = kPen;
    outline.brush.style = BrushStyle::Clear;
    CanvasEllipse(outline, 5, 5, 35, 35);
    ASSERT_EQ(circle, PixelsOf(outline, kPen));

    struct Case {
        const char* name;
        int x3, y3, x4, y4;
        bool (*keeps)(int dx, int dy);  // dy upwards
    };
    // As y grows downwards, (20, -80) is the ray straight up and (-80, 20) the ray to the left.
    // The conditions admit zero, so the pixels on both end rays belong to the arc.
    const Case cases[] = {
        {"90 to 180", 20, -80, -80, 20, [](int dx, int dy) { return dx <= 0 && dy >= 0; }},
        {"0 to 90", 120, 20, 20, -80, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
        {"180 to 0", -80, 20, 120, 20, [](int, int dy) { return dy <= 0; }},
        {"0 to 270", 120, 20, 20, 120, [](int dx, int dy) { return !(dx > 0 && dy < 0); }},
        {"same ray, nearer point", 120, 20, 25, 20, [](int, int) { return true; }},
    };
    for (const Case& c : cases) {
        PixelSet expected;
        for (auto [x, y] : circle)
            if (c.keeps(x - 20, 20 - y)) expected.insert({x, y});
        EXPECT_EQ(Arc(c.x3, c.y3, c.x4, c.y4), expected) << c.name;
    }
    EXPECT_TRUE(Arc(20, -80, -80, 20).count({20, 5}));
    EXPECT_TRUE(Arc(20, -80, -80, 20).count({5, 20}));
}

}  // namespace
