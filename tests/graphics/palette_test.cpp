#include "kernel_fixture.h"

namespace {

using PaletteTest = KernelTest;

constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | g << 8 | b << 16;
}

TEST_F(PaletteTest, InitPaletteRepeatsTheSixteenColoursAndOnlyWhiteIsPure) {
    struct Case { int entry; std::uint32_t color; };
    const Case cases[] = {
        {0, Rgb(0, 0, 0)},        {16, Rgb(0, 0, 0)},        {Red, Rgb(160, 28, 28)},
        {LightRed, Rgb(252, 40, 40)}, {Yellow, Rgb(252, 252, 72)}, {LightGray, Rgb(196, 196, 196)},
        {White, Rgb(255, 255, 255)}, {31, Rgb(252, 252, 252)}, {255, Rgb(252, 252, 252)},
        {16 + Blue, Rgb(0, 0, 160)}, {240 + LightMagenta, Rgb(176, 0, 252)},
    };
    for (const Case& c : cases) EXPECT_EQ(Palette[c.entry], c.color) << "entry " << c.entry;
}

TEST_F(PaletteTest, AnEntryIsTheScaledColourAsTheCanvasStoresIt) {
    const std::uint32_t corner = PixelAt(DrawCanvas(), 0, 0);
    SetPaletteEntry(200, 2, 10, 20, 30);
    EXPECT_EQ(Palette[200], Rgb(20, 40, 60));
    CanvasSetPixel(DrawCanvas(), 1, 0, Palette[200]);
    EXPECT_EQ(PixelAt(DrawCanvas(), 1, 0), Palette[200]);
    EXPECT_EQ(PixelAt(DrawCanvas(), 0, 0), corner) << "the canvas is no scratch pad";
}

TEST_F(PaletteTest, StartColoursAreTheWindowColoursUntilInitPalette) {
    AssignStandardColors();
    // Entry by entry as R, G, B: several are not what their names say.
    const std::uint32_t start[16] = {
        Rgb(0, 0, 0),     Rgb(0, 0, 255),   Rgb(0, 128, 0),     Rgb(0, 0, 128),
        Rgb(255, 0, 0),   Rgb(128, 0, 128), Rgb(128, 0, 0),     Rgb(192, 192, 192),
        Rgb(128, 128, 128), Rgb(0, 255, 255), Rgb(0, 255, 0),   Rgb(128, 128, 0),
        Rgb(0, 128, 128), Rgb(255, 0, 255), Rgb(255, 255, 0),   Rgb(255, 255, 255),
    };
    for (int entry = 0; entry < 16; ++entry) EXPECT_EQ(Palette[entry], start[entry]) << "entry " << entry;
    EXPECT_EQ(Palette[16 + Red], Rgb(160, 28, 28)) << "only the sixteen standard entries change";
}

}  // namespace
