#include "kernel_fixture.h"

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

}  // namespace
