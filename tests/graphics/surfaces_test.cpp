#include "kernel_fixture.h"

namespace {

using SurfacesTest = KernelTest;

// The sheets keep the design size whatever the window's, so the files are
// 2680 x 2280 on every screen; the window's canvas is the window's size.
TEST_F(SurfacesTest, SheetsHaveTheDesignSizeAndTheWindowCanvasTheWindowsOnAWideScreen) {
    StartKernel(3000, 1200);
    const SheetCanvas sheet = NewSheetCanvas();
    EXPECT_EQ(sheet.image.width, SheetWidth);
    EXPECT_EQ(sheet.image.height, SheetHeight);
    EXPECT_EQ(SheetMaxX(sheet), 2679);
    EXPECT_EQ(SheetMaxY(sheet), 2279);
    EXPECT_EQ(WindowCanvas.width, 3000);
    EXPECT_EQ(WindowCanvas.height, 1200);
}

TEST_F(SurfacesTest, TheWindowShowsTheWindowCanvas) {
    ShowWindowCanvas();
    EXPECT_EQ(window().visibleImage().pixels, WindowCanvas.pixels.data());
    EXPECT_EQ(window().visibleImage().width, 1920);
    EXPECT_EQ(window().repaints(), 1);
}

}  // namespace
