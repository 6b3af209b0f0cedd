// Whole sets of sheets drawn by the program for tables of answers, checked
// for their file names and for pixels at the places the layout fixes.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "sheet_run.h"
#include "sheets/sheet_drawing.h"

using namespace sheetrun;

namespace {


std::set<std::string> FilesWritten() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().extension() == ".bmp") names.insert(entry.path().filename().string());
    return names;
}


// The x positions of the ticks that cross the pointer's row below its centre line.
std::vector<int> PointerTicks(const Canvas& pointer) {
    std::vector<int> ticks;
    const int y = 101 + 40;  // below the labels, above the end of the ticks
    for (int x = 1300; x < 2420; ++x)
        if (Pixel(pointer, x, y) == PaletteColor(Black) && Pixel(pointer, x - 1, y) != PaletteColor(Black))
            ticks.push_back(x);
    return ticks;
}

using SheetSetTest = SheetRunTest;

TEST_F(SheetSetTest, DefaultsGiveTheThreeSheetsOfLatitude50) {
    RunSet(Defaults());
    EXPECT_EQ(FilesWritten(), (std::set<std::string>{"Grundblatt50nB.bmp", "Zeiger50nB.bmp",
                                                     "Deckblatt50nB.bmp"}));
    const Canvas& base = saved.at("Grundblatt50nB.bmp");
    // The disc is light blue: most points just inside its edge show the background.
    int blue = 0;
    for (int a = 0; a < 360; a += 3) {
        const SheetPoint p{1340 - static_cast<int>(std::lround(960 * std::sin(a * M_PI / 180))),
                           1140 + static_cast<int>(std::lround(960 * std::cos(a * M_PI / 180)))};
        blue += Pixel(base, p.x, p.y) == PaletteColor(LightBlue);
    }
    EXPECT_GT(blue, 100);
    EXPECT_EQ(Pixel(base, 1340 - 1139, 1140 + 0), PaletteColor(LightRed));  // outer circle
    EXPECT_EQ(Pixel(base, 1340 + 1091, 1140 + 5), PaletteColor(Black));    // second circle
    EXPECT_FALSE(ColourNear(base, {1340, 1140}, PaletteColor(Black), 6));  // no pole cross
    const std::vector<int> ticks = PointerTicks(saved.at("Zeiger50nB.bmp"));
    ASSERT_EQ(ticks.size(), 12u);
    EXPECT_EQ(ticks.front(), 1367 - 1);  // a tick of pen width 2 starts a pixel left
    EXPECT_EQ(ticks[1], 1442 - 1);
    EXPECT_EQ(ticks.back(), 2190 - 1);
    EXPECT_EQ(Pixel(saved.at("Zeiger50nB.bmp"), 1292, 101), PaletteColor(LightRed));  // pivot
}

TEST_F(SheetSetTest, ASouthernLatitudeMarksThePoleAndRunsTheScalesTheOtherWay) {
    RunSet(With({{2, "-33.9"}}));
    EXPECT_EQ(FilesWritten(), (std::set<std::string>{"Grundblatt34sB.bmp", "Zeiger34sB.bmp",
                                                     "Deckblatt34sB.bmp"}));
    const Canvas& base = saved.at("Grundblatt34sB.bmp");
    for (const SheetPoint p : {SheetPoint{1336, 1140}, SheetPoint{1344, 1140}, SheetPoint{1340, 1136},
                               SheetPoint{1340, 1144}})
        EXPECT_EQ(Pixel(base, p.x, p.y), PaletteColor(Black)) << p.x << "," << p.y;
    // From -80 up to 50: fourteen ticks.
    EXPECT_EQ(PointerTicks(saved.at("Zeiger34sB.bmp")).size(), 14u);
    // The latitude label is black in the south.
    const Canvas& pointer = saved.at("Zeiger34sB.bmp");
    EXPECT_TRUE(ColourNear(pointer, {60, 2185}, PaletteColor(Black), 20));
    EXPECT_FALSE(ColourNear(pointer, {60, 2185}, PaletteColor(LightMagenta), 20));
}

TEST_F(SheetSetTest, TheGuardedLatitudesNameTheirFilesByTheEnteredValue) {
    for (const auto& [latitude, suffix] : {std::pair{"0", " 0nB"}, std::pair{"90", "90nB"}}) {
        SetUp();
        RunSet(With({{2, latitude}}));
        EXPECT_EQ(SavedNames(), (std::set<std::string>{"Grundblatt" + std::string(suffix) + ".bmp",
                                                       "Zeiger" + std::string(suffix) + ".bmp",
                                                       "Deckblatt" + std::string(suffix) + ".bmp"}));
        TearDown();
    }
}

TEST_F(SheetSetTest, BlackAndWhiteDrawsTheBaseSheetInBlackAlone) {
    RunSet(With({{1, "n"}, {7, "j"}}));
    const Canvas& base = saved.at("Grundblatt50nB.bmp");
    std::set<std::uint32_t> colours(base.pixels.begin(), base.pixels.end());
    EXPECT_EQ(colours, (std::set<std::uint32_t>{PaletteColor(White), PaletteColor(Black)}));
    const Canvas& pointer = saved.at("Zeiger50nB.bmp");
    EXPECT_EQ(Pixel(pointer, 1292, 101), PaletteColor(Black));
    EXPECT_TRUE(ColourNear(pointer, {60, 2185}, PaletteColor(LightMagenta), 20));
}

TEST_F(SheetSetTest, TheEquationOfTimeLoopLiesOnThePointerAroundTheEquator) {
    RunSet(With({{15, "j"}}));
    const Canvas& pointer = saved.at("Zeiger50nB.bmp");
    // The sun's declination at +-23.5 meets the scale at the radii of the
    // disc, on both sides of the equator tick.
    const auto x = [](long double dec) { return 1292 + static_cast<int>(std::lround(971 * (90 - dec) / (180 - 50.24L))); };
    long red = 0, leftOf = 0, rightOf = 0;
    for (int yy = 0; yy < 2280; ++yy)
        for (int xx = 0; xx < 2680; ++xx)
            if (Pixel(pointer, xx, yy) == PaletteColor(LightRed) && std::abs(xx - 1292) > 8) {
                ++red;
                leftOf += xx < x(0) - 5;
                rightOf += xx > x(0) + 5;
                // The first half of the year is drawn 5 pixels wide.
                ASSERT_GE(xx, x(23.5L) - 3) << xx << "," << yy;
                ASSERT_LE(xx, x(-23.5L) + 3) << xx << "," << yy;
            }
    EXPECT_GT(red, 2000);
    EXPECT_GT(leftOf, 500);
    EXPECT_GT(rightOf, 500);
}

}  // namespace
