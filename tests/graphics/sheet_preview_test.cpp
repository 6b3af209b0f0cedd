#include "graphics/sheet_preview.h"

#include "graphics/sheet_ops.h"
#include "kernel_fixture.h"

namespace {

using SheetPreviewTest = KernelTest;

constexpr std::uint32_t WhitePixel = 0xFFFFFF;
constexpr std::uint32_t RedPixel = 0x0000FF;
constexpr std::uint32_t BluePixel = 0xFF0000;

Canvas Row(std::initializer_list<std::uint32_t> pixels) {
    Canvas canvas;
    CanvasResize(canvas, static_cast<int>(pixels.size()), 1);
    canvas.pixels.assign(pixels);
    return canvas;
}

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | g << 8 | b << 16; }

TEST_F(SheetPreviewTest, PreviewScaleFitsTheWholeSheetIntoTheWindowCorner) {
    struct Case { int width, height; long double scale; int cornerX, cornerY; };
    const Case cases[] = {
        {1920, 1080, 1079.0L / 2279, 1268, 1079},  // landscape: the height limits
        {1080, 1920, 1079.0L / 2679, 1079, 918},   // portrait: the width limits
    };
    for (const Case& c : cases) {
        StartKernel(c.width, c.height);
        EXPECT_EQ(PreviewX(SheetWidth - 1), c.cornerX) << c.width << " x " << c.height;
        EXPECT_EQ(PreviewY(SheetHeight - 1), c.cornerY) << c.width << " x " << c.height;
        EXPECT_EQ(Preview.PreviewScale, static_cast<double>(c.scale));
    }
}

TEST_F(SheetPreviewTest, PreviewScaleIsTakenOnceAndKeptWhenTheWindowChanges) {
    const int corner = PreviewX(SheetWidth - 1);
    platform::HeadlessWindowSystem smaller(800, 600);
    platform::Install(&smaller);
    EXPECT_EQ(PreviewX(SheetWidth - 1), corner);
    platform::Install(&window());
}

// Each preview pixel is the mean of the sheet under it, channel by channel:
// a line one sheet pixel wide stays as a lighter line, nothing is lost or
// added at the edges, and a preview pixel within one sheet pixel (a window
// larger than the sheet) takes that pixel's colour.
TEST_F(SheetPreviewTest, EachPixelIsTheMeanOfTheSheetPixelsItCovers) {
    struct Case {
        const char* name;
        Canvas sheet;
        double scale;
        std::vector<std::uint32_t> expected;
    };
    const std::uint32_t W = WhitePixel, R = RedPixel;
    // At half size pixel p covers the sheet from 2p - 1 to 2p + 1: half of
    // each neighbour and the whole pixel between, a quarter of it red.
    const std::uint32_t quarterRed = Rgb(255, 191, 191);
    const Case cases[] = {
        {"flat", Row({R, R, R, R, R, R, R}), 0.5, {R, R, R, R}},
        {"a red line at half size", Row({W, W, W, R, W, W, W, W}), 0.5, {W, quarterRed, quarterRed, W, W}},
        // The first pixel covers the sheet from -1 to 1, cut to its edge at
        // -1/2: the whole first pixel and half of the second, two thirds red.
        {"at the edge", Row({R, W, W, W, W}), 0.5, {Rgb(255, 85, 85), W, W}},
        {"enlarged", Row({R, BluePixel}), 2.0, {R, Rgb(128, 0, 128), BluePixel}},
    };
    for (const Case& c : cases) {
        const Canvas preview = ShrinkSheet(c.sheet, c.scale);
        ASSERT_EQ(preview.height, 1) << c.name;
        EXPECT_EQ(preview.pixels, c.expected) << c.name;
    }
    EXPECT_TRUE(ShrinkSheet(Canvas{}, 0.5).pixels.empty());
}

// The sheet is shrunk into the window's top-left corner, and the rest of the
// window is cleared.
TEST_F(SheetPreviewTest, ThePreviewFillsTheWindowsCornerAndTheRestIsWhite) {
    StartKernel(400, 300);
    SheetCanvas sheet = NewSheetCanvas();
    std::fill(sheet.image.pixels.begin(), sheet.image.pixels.end(), RedPixel);
    CanvasSetPixel(WindowCanvas, 399, 299, 0);
    ShowSheetPreview(sheet.image);
    const int right = PreviewX(SheetWidth - 1), bottom = PreviewY(SheetHeight - 1);
    EXPECT_EQ(bottom, 299);
    EXPECT_EQ(ChangedBox(WindowCanvas, WhitePixel).right, right);
    EXPECT_EQ(ChangedBox(WindowCanvas, WhitePixel).count, static_cast<long>(right + 1) * (bottom + 1));
    EXPECT_EQ(PixelAt(WindowCanvas, right, bottom), RedPixel);
}

}  // namespace
