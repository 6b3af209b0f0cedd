/*
 * Checks the global Palette after a program start, after a single change and after
 * AssignStandardColors. The fixture clears the table, creates the window canvas and runs
 * InitPalette before a test, so changes made in one test do not carry over. Channels, Hue, Chroma
 * and Lightness turn a stored entry into numbers, so the last test can judge most colours by their
 * names without fixing exact values.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kernel_fixture.h"

namespace {

using PaletteTest = KernelTest;

// Red is in the lowest byte: Rgb(160, 28, 28) is 0x1C1CA0.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | g << 8 | b << 16;
}

TEST_F(PaletteTest, InitPaletteRepeatsTheSixteenColoursAndOnlyWhiteIsPure) {
    struct Case { int entry; std::uint32_t color; };
    // Entries 31 and 255 close their blocks of sixteen with 252 per channel, while White itself
    // has 255.
    const Case cases[] = {
        {0, Rgb(0, 0, 0)},        {16, Rgb(0, 0, 0)},        {Red, Rgb(160, 28, 28)},
        {LightRed, Rgb(252, 40, 40)}, {Yellow, Rgb(252, 252, 72)}, {LightGray, Rgb(196, 196, 196)},
        {White, Rgb(255, 255, 255)}, {31, Rgb(252, 252, 252)}, {255, Rgb(252, 252, 252)},
        {16 + Blue, Rgb(0, 0, 160)}, {240 + LightMagenta, Rgb(176, 0, 252)},
    };
    for (const Case& c : cases) EXPECT_EQ(Palette[c.entry], c.color) << "entry " << c.entry;
}

TEST_F(PaletteTest, AnEntryIsTheScaledColourAsTheCanvasStoresIt) {
    // Read before the change so that a stray write to pixel (0, 0) shows up; the test itself
    // writes to (1, 0).
    const std::uint32_t corner = PixelAt(WindowCanvas, 0, 0);
    // The factor 2 multiplies the channels: 10, 20, 30 become 20, 40, 60.
    SetPaletteEntry(200, 2, 10, 20, 30);
    EXPECT_EQ(Palette[200], Rgb(20, 40, 60));
    CanvasSetPixel(WindowCanvas, 1, 0, Palette[200]);
    EXPECT_EQ(PixelAt(WindowCanvas, 1, 0), Palette[200]);
    EXPECT_EQ(PixelAt(WindowCanvas, 0, 0), corner) << "the canvas is no scratch pad";
}

struct Rgb8 {
    double r, g, b;
};

Rgb8 Channels(std::uint32_t color) {
    return {static_cast<double>(color & 0xFF), static_cast<double>((color >> 8) & 0xFF),
            static_cast<double>((color >> 16) & 0xFF)};
}

double Chroma(Rgb8 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
double Lightness(Rgb8 c) { return (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2; }

// The hue in degrees, 0 red, 120 green, 240 blue, from 0 up to 360.
double Hue(Rgb8 c) {
    // Pure green of strength v gives atan2(sqrt(3) v, -v), which is 120 degrees; pure blue gives
    // -120 and becomes 240 below. A grey gives 0, the same as red, so callers must sort out greys
    // by chroma first.
    const double degrees = std::atan2(std::sqrt(3.0) * (c.g - c.b), 2 * c.r - c.g - c.b) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// Each start colour is what its name says: a grey is grey, a colour has the
// hue of its name, and each light colour is lighter than its dark partner.
TEST_F(PaletteTest, EachStartColourIsWhatItsNameSays) {
    AssignStandardColors();
    // -1 lies outside the range Hue returns, so it cannot clash with a real hue.
    constexpr double Grey = -1;
    struct Case {
        const char* name;
        int entry;
        double hue;  // degrees, or Grey
        int darker;  // an entry this one is lighter than, or -1
    };
    const Case cases[] = {
        {"Black", Black, Grey, -1},           {"DarkGray", DarkGray, Grey, Black},
        {"LightGray", LightGray, Grey, DarkGray}, {"White", White, Grey, LightGray},
        {"Red", Red, 0, -1},                  {"LightRed", LightRed, 0, Red},
        {"Brown", Brown, 30, -1},             {"Yellow", Yellow, 60, Brown},
        {"Green", Green, 120, -1},            {"LightGreen", LightGreen, 120, Green},
        {"Cyan", Cyan, 180, -1},              {"LightCyan", LightCyan, 180, Cyan},
        {"Blue", Blue, 240, -1},              {"LightBlue", LightBlue, 240, Blue},
        {"Magenta", Magenta, 300, -1},        {"LightMagenta", LightMagenta, 300, Magenta},
    };
    for (const Case& c : cases) {
        const Rgb8 color = Channels(Palette[c.entry]);
        if (c.hue == Grey) {
            EXPECT_EQ(Chroma(color), 0) << c.name;
        } else {
            EXPECT_GE(Chroma(color), 128) << c.name;
            // The remainder folds the difference into -180 to 180, so a hue of 350 is 10 away from
            // red, not 350.
            const double off = std::abs(std::remainder(Hue(color) - c.hue, 360.0));
            EXPECT_LE(off, 15) << c.name << " has the hue " << Hue(color);
        }
        if (c.darker >= 0) {
            EXPECT_GT(Lightness(color), Lightness(Channels(Palette[c.darker]))) << c.name;
        }
    }
    // The intro text is drawn with these two before the sheets' palette.
    EXPECT_EQ(Palette[Black], Rgb(0, 0, 0));
    EXPECT_EQ(Palette[White], Rgb(255, 255, 255));
    EXPECT_EQ(Palette[16 + Red], Rgb(160, 28, 28)) << "only the sixteen standard entries change";
}

}  // namespace
