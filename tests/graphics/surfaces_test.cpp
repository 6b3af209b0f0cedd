#include "shell/sheet_setup.h"
#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "kernel_fixture.h"
#include "support/working_folder.h"

namespace {

using SurfacesTest = KernelTest;

constexpr std::uint32_t WhitePixel = 0xFFFFFF;

TEST_F(SurfacesTest, SelectCanvasesGivesDesignSizedImagesEvenOnAWideScreen) {
    StartKernel(3000, 1200);
    SelectCanvases();
    EXPECT_EQ(Surfaces.SheetMaxX, 2679);
    EXPECT_EQ(Surfaces.SheetMaxY, 2279);
    for (const Canvas* image : {&Surfaces.GrafikBMP, &Surfaces.grGrafikBMP}) {
        EXPECT_EQ(image->width, SheetWidth);
        EXPECT_EQ(image->height, SheetHeight);
    }
    EXPECT_EQ(Surfaces.target, DrawTarget::Preview);
    EXPECT_EQ(Surfaces.GrafikBMP.brush.color, WhitePixel);
    EXPECT_EQ(Surfaces.GrafikBMP.font.color, 0x0000FFu);
    EXPECT_EQ(Surfaces.GrafikBMP.font.name, Surfaces.windowImage.font.name);
    EXPECT_EQ(Surfaces.GrafikBMP.font.pixelHeight, 13);
}

TEST_F(SurfacesTest, TheWindowShowsItsOwnCanvasUntilThePreviewExists) {
    ShowCurrentImage();
    EXPECT_EQ(window().visibleImage().pixels, Surfaces.windowImage.pixels.data());
    SelectCanvases();
    ShowCurrentImage();
    EXPECT_EQ(window().visibleImage().pixels, Surfaces.GrafikBMP.pixels.data());
    EXPECT_EQ(window().visibleImage().width, SheetWidth);
    EXPECT_EQ(window().repaints(), 2);
}

TEST_F(SurfacesTest, SetUpSheetsLeavesThePreviewCurrentWithThePaletteAndTheSheetHooks) {
    testsupport::WorkingFolder folder;  // the stroke font
    const StrokeTextState savedText = StrokeText;
    std::fill(std::begin(Palette), std::end(Palette), 0u);
    Shell.setupDone = false;
    SetTextBackground(-1);
    SetUpSheets();
    EXPECT_TRUE(Shell.setupDone);
    EXPECT_EQ(Surfaces.target, DrawTarget::Preview);
    EXPECT_EQ(Draw.TextBackground, White);
    EXPECT_EQ(Palette[White], WhitePixel);
    EXPECT_EQ(Palette[31], 0xFCFCFCu);
    EXPECT_EQ(PixelAt(Surfaces.GrafikBMP, 0, 0), WhitePixel) << "the last entry set passed through it";
    EXPECT_EQ(StrokeText.FontMoveTo, &SheetMoveTo);
    EXPECT_EQ(StrokeText.FontLineTo, &SheetLineTo);
    EXPECT_EQ(StrokeText.FontScale, 4.0);
    EXPECT_TRUE(Fonts.FontLoaded);
    FreeFont();
    StrokeText = savedText;
}

}  // namespace
