/*
 * Checks text measuring and drawing on a small white canvas with black ink and a blue brush, so
 * background, cell and glyph pixels can be told apart by colour. CanvasTextWidth and
 * CanvasTextHeight give the cell that CanvasTextOut must then stay within. Some expectations are
 * exact pixel positions, which hold only for this face, size and hinting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "graphics/canvas.h"
#include "graphics/canvas_pixels.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlue = 0xFF0000, kBlack = 0x000000;

CanvasFont Font(const char* name, int size, bool bold = false) {
    return CanvasFont{name, size, 0, bold, kBlack};
}

Canvas TextCanvas(CanvasFont font, BrushStyle brush) {
    Canvas canvas = BlankCanvas(90, 40);
    canvas.font = font;
    canvas.brush = {kBlue, brush};
    return canvas;
}

TEST(CanvasText, CourierTenPointIsMonospacedAtEightPixels) {
    const Canvas canvas = TextCanvas(Font("Courier", 10), BrushStyle::Solid);
    // Each text is a single byte, among them a control character and two bytes above 0x7F. Each
    // counts as one character 8 pixels wide, so the ten letters below make 80.
    for (const char* text : {"i", "W", "\x07", "\xE4", "\x80"}) EXPECT_EQ(CanvasTextWidth(canvas, text), 8) << text;
    EXPECT_EQ(CanvasTextWidth(canvas, "Sternkarte"), 80);
    EXPECT_EQ(CanvasTextWidth(canvas, ""), 0);
    EXPECT_GE(CanvasTextHeight(canvas, "T"), 13);
    EXPECT_LE(CanvasTextHeight(canvas, "T"), 17);
}

TEST(CanvasText, FontTableGivesEachNameItsOwnFace) {
    const Canvas sans = TextCanvas(Font("MS Sans Serif", 10), BrushStyle::Solid);
    // A proportional face makes i narrower than W; equal widths would point to a fixed pitch face.
    EXPECT_LT(CanvasTextWidth(sans, "iiii"), CanvasTextWidth(sans, "WWWW"));
    EXPECT_GT(CanvasTextWidth(TextCanvas(Font("MS Sans Serif", 10, true), BrushStyle::Solid), "Sternkarte"),
              CanvasTextWidth(sans, "Sternkarte"));
    // The window's font: fixed pitch at a height of 13 pixels.
    Canvas system = TextCanvas(CanvasFont{}, BrushStyle::Solid);
    EXPECT_EQ(CanvasTextWidth(system, "iiii"), CanvasTextWidth(system, "WWWW"));
    const int height13 = CanvasTextHeight(system, "T");
    system.font.pixelHeight = 26;
    EXPECT_GT(CanvasTextHeight(system, "T"), height13 + 10);
    EXPECT_GT(CanvasTextWidth(TextCanvas(Font("Courier", 20), BrushStyle::Solid), "x"), 8);
}

// OnlyInside reads right and bottom as excluded. InkBox returns the same struct relative to a
// point and with both included, so its result cannot be handed to OnlyInside as it is.
struct Cell {
    int left, top, right, bottom;  // right and bottom excluded
};

// Whether every pixel outside the cell is still white.
bool OnlyInside(const Canvas& canvas, Cell cell) {
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const bool inside = x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
            if (!inside && CanvasGetPixel(canvas, x, y) != kWhite) return false;
        }
    return true;
}

TEST(CanvasText, SolidBrushFillsExactlyTheCellUnderTheGlyphs) {
    Canvas canvas = TextCanvas(Font("Courier", 10), BrushStyle::Solid);
    const int w = CanvasTextWidth(canvas, "Hg"), h = CanvasTextHeight(canvas, "Hg");
    CanvasTextOut(canvas, 7, 5, "Hg");
    EXPECT_TRUE(OnlyInside(canvas, {7, 5, 7 + w, 5 + h}));
    int dark = 0, blue = 0;
    for (int y = 5; y < 5 + h; ++y)
        for (int x = 7; x < 7 + w; ++x) {
            const std::uint32_t p = CanvasGetPixel(canvas, x, y);
            // The fill is opaque, so white left anywhere in the cell is a gap.
            ASSERT_NE(p, kWhite) << x << "," << y;
            blue += p == kBlue;
            // The top byte is blue: 0x400000 gives 0x40 and counts as ink, while the pure brush
            // colour gives 0xFF and does not.
            dark += (p >> 16) < 0x80;  // mostly ink
        }
    EXPECT_GT(dark, 15);
    EXPECT_GT(blue, w * h / 2);
    // Grey edges blend font colour over the brush: blue scaled down, no red or green.
    for (std::uint32_t p : canvas.pixels) EXPECT_EQ(p & 0x00FFFF, p == kWhite ? 0xFFFFu : 0u);
}

TEST(CanvasText, ClearBrushDrawsOnlyTheGlyphsAtTheTopLeftCorner) {
    Canvas first = TextCanvas(Font("Courier", 10), BrushStyle::Clear);
    Canvas moved = TextCanvas(Font("Courier", 10), BrushStyle::Clear);
    CanvasTextOut(first, 3, 2, "Hg");
    CanvasTextOut(moved, 3 + 11, 2 + 17, "Hg");
    const int w = CanvasTextWidth(first, "Hg"), h = CanvasTextHeight(first, "Hg");
    EXPECT_TRUE(OnlyInside(first, {3, 2, 3 + w, 2 + h}));
    EXPECT_FALSE(PixelsOf(first, kBlack).empty());
    EXPECT_TRUE(PixelsOf(first, kBlue).empty());
    // The corner of the cell is blank: the ascender leaves room above "H".
    EXPECT_EQ(CanvasGetPixel(first, 3, 2), kWhite);
    // Moving the text by 11 and 17 must move the picture pixel for pixel. The loop covers what
    // lies on both canvases, columns 0 to 78 and rows 0 to 22, which holds the entire first text.
    for (int y = 0; y + 17 < first.height; ++y)
        for (int x = 0; x + 11 < first.width; ++x)
            ASSERT_EQ(CanvasGetPixel(first, x, y), CanvasGetPixel(moved, x + 11, y + 17)) << x << "," << y;
}

// The ink's bounding box relative to (x, y), right and bottom included.
Cell InkBox(const Canvas& canvas, int x, int y) {
    // The start values lie past the opposite edges, so the first ink pixel replaces them; without
    // ink, right stays below left.
    Cell box{canvas.width, canvas.height, -1, -1};
    for (int py = 0; py < canvas.height; ++py)
        for (int px = 0; px < canvas.width; ++px)
            if (CanvasGetPixel(canvas, px, py) != kWhite)
                box = {std::min(box.left, px - x), std::min(box.top, py - y), std::max(box.right, px - x),
                       std::max(box.bottom, py - y)};
    return box;
}

TEST(CanvasText, GlyphsSitOnTheBaselineBelowTheAscender) {
    // Liberation Mono hinted at 13 pixels per em: ascender 12, descender 4;
    // "H" stands on the baseline (row 11 is its last), "g" hangs below it.
    Canvas h = TextCanvas(Font("Courier", 10), BrushStyle::Clear);
    CanvasTextOut(h, 20, 9, "H");
    const Cell box = InkBox(h, 20, 9);
    EXPECT_EQ(CanvasTextHeight(h, "H"), 16);
    // Drawn at (20, 9), the H covers canvas columns 21 to 26 and rows 12 to 20.
    EXPECT_EQ(std::make_tuple(box.left, box.top, box.right, box.bottom), std::make_tuple(1, 3, 6, 11));
    Canvas g = TextCanvas(Font("Courier", 10), BrushStyle::Clear);
    CanvasTextOut(g, 20, 9, "g");
    // Row 14 is three below the baseline row 11 and within the descender's rows 12 to 15.
    EXPECT_EQ(InkBox(g, 20, 9).bottom, 14);
}

TEST(CanvasText, ControlCharactersAreDrawnLikeAnyOther) {
    Canvas canvas = TextCanvas(Font("Courier", 10), BrushStyle::Solid);
    const int w = CanvasTextWidth(canvas, "\x07");
    // CanvasTextOut gives the bell no meaning and paints its cell; ringing happens a level higher,
    // in DrawTextAt, WriteText and WriteLine.
    CanvasTextOut(canvas, 1, 1, "\x07");
    EXPECT_TRUE(OnlyInside(canvas, {1, 1, 1 + w, 1 + CanvasTextHeight(canvas, "\x07")}));
    EXPECT_EQ(CanvasGetPixel(canvas, 1, 1), kBlue);
}

}  // namespace
