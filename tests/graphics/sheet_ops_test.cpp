#include <climits>

#include "support/sheet_layout.h"
#include "kernel_fixture.h"

namespace {

using SheetOpsTest = KernelTest;

constexpr std::uint32_t WhitePixel = 0xFFFFFF;

TEST_F(SheetOpsTest, PreviewScaleFitsTheWholeSheetIntoTheWindowCorner) {
    struct Case { int width, height; long double scale; int cornerX, cornerY; };
    const Case cases[] = {
        {1920, 1080, 1079.0L / 2279, 1268, 1079},  // landscape: the height limits
        {1080, 1920, 1079.0L / 2679, 1079, 918},   // portrait: the width limits
    };
    for (const Case& c : cases) {
        StartKernel(c.width, c.height);
        SelectCanvases();
        EXPECT_EQ(PreviewX(SheetWidth - 1), c.cornerX) << c.width << " x " << c.height;
        EXPECT_EQ(PreviewY(SheetHeight - 1), c.cornerY) << c.width << " x " << c.height;
        EXPECT_EQ(Sheet.PreviewScale, static_cast<double>(c.scale));
    }
}

TEST_F(SheetOpsTest, PreviewScaleIsTakenOnceAndKeptWhenTheWindowChanges) {
    SelectCanvases();
    const int corner = PreviewX(SheetWidth - 1);
    platform::HeadlessWindowSystem smaller(800, 600);
    platform::Install(&smaller);
    EXPECT_EQ(PreviewX(SheetWidth - 1), corner);
    platform::Install(&window());
}

TEST_F(SheetOpsTest, SheetDotDrawsASquareOfTwiceTheDotSizePlusOne) {
    SelectSheets();
    struct Case { int dotSize; long count; int left, right; };
    const Case cases[] = {{-1, 0, 0, 0}, {0, 1, 10, 10}, {1, 9, 9, 11}, {2, 25, 8, 12}};
    for (const Case& c : cases) {
        ClearSheet();
        SetDotSize(c.dotSize);
        SheetDot(10, 10, Blue);
        const Box box = ChangedBox(Surfaces.grGrafikBMP, WhitePixel);
        EXPECT_EQ(box.count, c.count) << "DotSize " << c.dotSize;
        if (c.count == 0) continue;
        EXPECT_EQ(box.left, c.left);
        EXPECT_EQ(box.top, c.left);
        EXPECT_EQ(box.right, c.right);
        EXPECT_EQ(box.bottom, c.right);
        EXPECT_EQ(PixelAt(Surfaces.grGrafikBMP, 10, 10), Palette[Blue]);
        EXPECT_EQ(PixelAt(Surfaces.GrafikBMP, PreviewX(10), PreviewY(10)), Palette[Blue]);
    }
}

TEST_F(SheetOpsTest, SheetLineToStartsFromTheOriginAndMovesThePen) {
    SelectSheets();
    SheetLineTo(100, 0, Red);
    SheetLineTo(100, 50, Red);
    const Canvas& sheet = Surfaces.grGrafikBMP;
    EXPECT_EQ(PixelAt(sheet, 0, 0), Palette[Red]);
    EXPECT_EQ(PixelAt(sheet, 99, 0), Palette[Red]);
    EXPECT_EQ(PixelAt(sheet, 100, 49), Palette[Red]);
    EXPECT_EQ(PixelAt(sheet, 100, 50), WhitePixel);
    EXPECT_EQ(PixelAt(Surfaces.GrafikBMP, PreviewX(50), 0), Palette[Red]);
    EXPECT_EQ(Sheet.SheetPenX, 100);
    EXPECT_EQ(Sheet.SheetPenY, 50);
    EXPECT_EQ(Surfaces.target, DrawTarget::Preview);
}

TEST_F(SheetOpsTest, SetSheetPenWidthIsUnscaledAndLeavesTheSheetCurrent) {
    SelectSheets();
    SetSheetPenWidth(5);
    EXPECT_EQ(Surfaces.grGrafikBMP.pen.width, 5);
    EXPECT_EQ(Surfaces.GrafikBMP.pen.width, 5);
    EXPECT_EQ(Surfaces.target, DrawTarget::Sheet);
}

TEST_F(SheetOpsTest, SheetDiscFillsInAShadeAndOutlinesInTheFullColour) {
    SelectSheets();
    SheetDisc(layout::CentreX, layout::CentreY, 300, LightRed, 100);
    const std::uint32_t shade = Draw.FillColor;
    EXPECT_NE(shade, Palette[LightRed]);
    EXPECT_TRUE(Draw.BorderHidden);
    EXPECT_EQ(Draw.BorderColor, LightRed);
    struct Case { const Canvas* canvas; int x, y, r; };
    const Case cases[] = {{&Surfaces.grGrafikBMP, layout::CentreX, layout::CentreY, 300},
                          {&Surfaces.GrafikBMP, PreviewX(layout::CentreX), PreviewY(layout::CentreY), PreviewX(300)}};
    for (const Case& c : cases) {
        const int edge = FarthestChange(*c.canvas, c.x, c.y, 1, 0, WhitePixel);
        EXPECT_NEAR(edge, c.r, 1);
        EXPECT_EQ(PixelAt(*c.canvas, c.x, c.y), shade);
        EXPECT_EQ(PixelAt(*c.canvas, c.x + c.r / 2, c.y), shade);
        EXPECT_EQ(PixelAt(*c.canvas, c.x + edge, c.y), Palette[LightRed]);
    }
}

TEST_F(SheetOpsTest, SheetCircleDrawsTheOutlineOnBothCanvases) {
    SelectSheets();
    SheetCircle(1000, 1000, 500, Green);
    struct Case { const Canvas* canvas; int x, y, r; };
    const Case cases[] = {{&Surfaces.grGrafikBMP, 1000, 1000, 500},
                          {&Surfaces.GrafikBMP, PreviewX(1000), PreviewY(1000), PreviewX(500)}};
    for (const Case& c : cases) {
        const int top = FarthestChange(*c.canvas, c.x, c.y, 0, -1, WhitePixel);
        EXPECT_NEAR(top, c.r, 1);
        EXPECT_EQ(PixelAt(*c.canvas, c.x, c.y - top), Palette[Green]);
        EXPECT_EQ(PixelAt(*c.canvas, c.x, c.y - c.r / 2), WhitePixel) << "an outline only";
    }
}

TEST_F(SheetOpsTest, ClearSheetWhitensTheSheetAndThePreview) {
    SelectSheets();
    SetSheetPenWidth(9);
    SheetLine(0, 0, 2000, 2000, Black);  // the preview is cleared as far as the screen reaches
    Draw.StatusText = "Zeiger";
    ClearSheet();
    EXPECT_EQ(ChangedBox(Surfaces.grGrafikBMP, WhitePixel).count, 0);
    EXPECT_EQ(ChangedBox(Surfaces.GrafikBMP, WhitePixel).count, 0);
    EXPECT_TRUE(Draw.StatusText.empty());
    EXPECT_EQ(Surfaces.target, DrawTarget::Preview);
}

TEST_F(SheetOpsTest, SheetOperationsFarOutsideTheSheetNeitherWrapNorWriteOutside) {
    SelectSheets();
    SetDotSize(2);
    for (int far : {INT_MIN, -3000000, 3000000, INT_MAX}) {
        SheetDot(far, far, Black);
        SheetPixel(far, 100, Black);
        SheetLine(far, far, far, 0, Black);
        SheetCircle(far, 0, 65535, Black);
        SheetDisc(0, far, 65535, Black, 255);
    }
    SetDotSize(INT_MIN);
    SheetDot(10, 10, Black);
    EXPECT_EQ(ChangedBox(Surfaces.grGrafikBMP, WhitePixel).count, 0);
    EXPECT_EQ(ChangedBox(Surfaces.GrafikBMP, WhitePixel).count, 0);
}

}  // namespace
