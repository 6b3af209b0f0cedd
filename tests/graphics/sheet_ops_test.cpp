/*
 * Checks the drawing operations on a sheet by reading back pixels, pen position and drawing state.
 * Each test first calls SelectSheets, then draws on the fixture's sheet and looks for pixels that
 * are no longer white. The checks therefore rely on a sheet that starts white, and a test that
 * draws several cases clears it in between where the counts must stay separate.
 */
#include <climits>

#include "support/sheet_layout.h"
#include "kernel_fixture.h"

namespace {

using SheetOpsTest = KernelTest;

constexpr std::uint32_t WhitePixel = 0xFFFFFF;

TEST_F(SheetOpsTest, SheetDotDrawsASquareOfTwiceTheDotSizePlusOne) {
    SelectSheets();
    struct Case { int dotSize; long count; int left, right; };
    // The side is 2 * dotSize + 1: size 2 gives 5 x 5 = 25 pixels, from 10 - 2 = 8 to 10 + 2 = 12.
    // A negative size paints nothing.
    const Case cases[] = {{-1, 0, 0, 0}, {0, 1, 10, 10}, {1, 9, 9, 11}, {2, 25, 8, 12}};
    for (const Case& c : cases) {
        ClearSheet(sheet);
        SetDotSize(sheet, c.dotSize);
        SheetDot(sheet, 10, 10, Blue);
        const Box box = ChangedBox(sheet.image, WhitePixel);
        EXPECT_EQ(box.count, c.count) << "DotSize " << c.dotSize;
        if (c.count == 0) continue;
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.top, c.left);
        EXPECT_EQ(box.right, c.right);
        EXPECT_EQ(box.bottom, c.right);
        EXPECT_EQ(PixelAt(sheet.image, 10, 10), Palette[Blue]);
    }
}

TEST_F(SheetOpsTest, SheetLineToStartsFromTheOriginAndMovesThePen) {
    SelectSheets();
    SheetLineTo(sheet, 100, 0, Red);
    SheetLineTo(sheet, 100, 50, Red);
    EXPECT_EQ(PixelAt(sheet.image, 0, 0), Palette[Red]);
    EXPECT_EQ(PixelAt(sheet.image, 99, 0), Palette[Red]);
    EXPECT_EQ(PixelAt(sheet.image, 100, 49), Palette[Red]);
    // The end pixel is left out although the pen stops there; (100, 0) is painted only as the
    // start of the second line.
    EXPECT_EQ(PixelAt(sheet.image, 100, 50), WhitePixel);
    EXPECT_EQ(sheet.SheetPenX, 100);
    EXPECT_EQ(sheet.SheetPenY, 50);
}

// Each sheet carries its own pen and draws only on itself: the window and
// another sheet stay as they were.
TEST_F(SheetOpsTest, EachSheetKeepsItsPenAndPixelsToItself) {
    SelectSheets();
    SheetCanvas other = NewSheetCanvas();
    // A copy, so that later drawing cannot change what the window is compared with.
    const std::vector<std::uint32_t> window = WindowCanvas.pixels;
    SetSheetPenWidth(sheet, 5);
    SheetMoveTo(sheet, 300, 300);
    SheetLine(sheet, 0, 10, 500, 10, Black);
    EXPECT_EQ(SheetPenWidth(sheet), 5);
    EXPECT_EQ(SheetPenWidth(other), 1);
    EXPECT_EQ(other.SheetPenX, 0);
    EXPECT_EQ(ChangedBox(other.image, WhitePixel).count, 0);
    EXPECT_NE(ChangedBox(sheet.image, WhitePixel).count, 0);
    EXPECT_TRUE(WindowCanvas.pixels == window);
}

TEST_F(SheetOpsTest, SheetDiscFillsInAShadeAndOutlinesInTheFullColour) {
    SelectSheets();
    SheetDisc(sheet, layout::CentreX, layout::CentreY, 300, LightRed, 100);
    const std::uint32_t shade = Draw.FillColor;
    EXPECT_NE(shade, Palette[LightRed]);
    EXPECT_TRUE(Draw.BorderHidden);
    // BorderColor holds the palette index, while FillColor above holds a finished pixel value.
    EXPECT_EQ(Draw.BorderColor, LightRed);
    const Canvas& image = sheet.image;
    const int x = layout::CentreX, y = layout::CentreY;
    // The rim is measured because rounding may put it one pixel off 300.
    const int edge = FarthestChange(image, x, y, 1, 0, WhitePixel);
    EXPECT_NEAR(edge, 300, 1);
    EXPECT_EQ(PixelAt(image, x, y), shade);
    EXPECT_EQ(PixelAt(image, x + 150, y), shade);
    EXPECT_EQ(PixelAt(image, x + edge, y), Palette[LightRed]);
}

TEST_F(SheetOpsTest, SheetCircleDrawsTheOutline) {
    SelectSheets();
    SheetCircle(sheet, 1000, 1000, 500, Green);
    const int top = FarthestChange(sheet.image, 1000, 1000, 0, -1, WhitePixel);
    EXPECT_NEAR(top, 500, 1);
    EXPECT_EQ(PixelAt(sheet.image, 1000, 1000 - top), Palette[Green]);
    EXPECT_EQ(PixelAt(sheet.image, 1000, 750), WhitePixel) << "an outline only";
}

TEST_F(SheetOpsTest, ClearSheetWhitensTheWholeSheet) {
    SelectSheets();
    SetSheetPenWidth(sheet, 9);
    SheetLine(sheet, 0, 0, 2679, 2279, Black);
    ClearSheet(sheet);
    EXPECT_EQ(ChangedBox(sheet.image, WhitePixel).count, 0);
}

TEST_F(SheetOpsTest, SheetOperationsFarOutsideTheSheetNeitherWrapNorWriteOutside) {
    SelectSheets();
    SetDotSize(sheet, 2);
    for (int far : {INT_MIN, -3000000, 3000000, INT_MAX}) {
        SheetDot(sheet, far, far, Black);
        // Row 100 is valid, so only the column can reject this pixel: unchecked, 100 * 2680 +
        // 3000000 = 3268000 would still index one of the 6110400 pixels, in row 1219.
        SheetPixel(sheet, far, 100, Black);
        SheetLine(sheet, far, far, far, 0, Black);
        SheetCircle(sheet, far, 0, 65535, Black);
        SheetDisc(sheet, 0, far, 65535, Black, 255);
    }
    // The centre is on the sheet here, so the size alone must stop the drawing.
    SetDotSize(sheet, INT_MIN);
    SheetDot(sheet, 10, 10, Black);
    EXPECT_EQ(ChangedBox(sheet.image, WhitePixel).count, 0);
}

}  // namespace
