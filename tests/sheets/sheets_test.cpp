// Whole sets of sheets drawn by the program for tables of answers, checked
// for their file names and for pixels at the places the layout fixes.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "graphics/sheet_preview.h"
#include "shell/saved_files.h"
#include "support/sheet_layout.h"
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


// The sheet angles (degrees, 0 straight down, 90 to the left) of the ticks
// that cross the circle of the radius: the middle of each run of dark
// points along it, sampled every hundredth of a degree.
std::vector<long double> TickAngles(const Canvas& sheet, int radius) {
    constexpr int Steps = 36000;
    const auto dark = [&](int i) {
        const long double a = i * 360.0L / Steps * M_PI / 180;
        const int x = static_cast<int>(std::lround(layout::CentreX - radius * std::sin(a)));
        const int y = static_cast<int>(std::lround(layout::CentreY + radius * std::cos(a)));
        return Pixel(sheet, x, y) != PaletteColor(White);
    };
    int first = 0;  // start where no run is cut by the wrap-around
    while (first < Steps && dark(first)) ++first;
    std::vector<long double> angles;
    for (int i = first; i < first + Steps; ++i) {
        if (!dark(i % Steps)) continue;
        int end = i;
        while (end + 1 < first + Steps && dark((end + 1) % Steps)) ++end;
        angles.push_back(std::fmod((i + end) / 2.0L * 360 / Steps, 360.0L));
        i = end;
    }
    return angles;
}

// How many of the expected angles have no tick within a tenth of a degree.
int MissingTicks(const std::vector<long double>& found, const std::vector<long double>& expected) {
    int missing = 0;
    for (const long double e : expected) {
        const long double a = std::fmod(std::fmod(e, 360.0L) + 360, 360.0L);
        missing += std::none_of(found.begin(), found.end(), [&](long double f) {
            const long double gap = std::fabs(f - a);
            return std::min(gap, 360 - gap) < 0.1L;
        });
    }
    return missing;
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
        const SheetPoint p{layout::CentreX - static_cast<int>(std::lround(960 * std::sin(a * M_PI / 180))),
                           layout::CentreY + static_cast<int>(std::lround(960 * std::cos(a * M_PI / 180)))};
        blue += Pixel(base, p.x, p.y) == PaletteColor(LightBlue);
    }
    EXPECT_GT(blue, 100);
    EXPECT_EQ(Pixel(base, layout::CentreX - layout::OuterRadius, layout::CentreY + 0), PaletteColor(LightRed));  // outer circle
    EXPECT_EQ(Pixel(base, layout::CentreX + 1091, layout::CentreY + 5), PaletteColor(Black));    // second circle
    EXPECT_FALSE(ColourNear(base, {layout::CentreX, layout::CentreY}, PaletteColor(Black), 6));  // no pole cross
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
    for (const SheetPoint p : {SheetPoint{1336, layout::CentreY}, SheetPoint{1344, layout::CentreY}, SheetPoint{layout::CentreX, 1136},
                               SheetPoint{layout::CentreX, 1144}})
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
    const auto x = [](long double dec) { return 1292 + static_cast<int>(std::lround(layout::DiscRadius * (90 - dec) / (180 - 50.24L))); };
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

TEST(SheetLabels, HourLabelsAndTheLatitudeInCodePage437) {
    EXPECT_EQ(TwoDigitNumber(1), "01");
    EXPECT_EQ(TwoDigitNumber(9), "09");
    EXPECT_EQ(TwoDigitNumber(24), "24");
    const ChartSettings kept = Chart;
    const std::pair<long double, const char*> cases[] = {
        {50.24L, "50\xF8 n.B."}, {-33.9L, "34\xF8 s.B."}, {0.1L, " 0\xF8 n.B."},
        {-89.9L, "90\xF8 s.B."}, {2.5L, " 2\xF8 n.B."},  // halves to even
    };
    for (const auto& [latitude, text] : cases) {
        Chart.latitude = latitude;
        EXPECT_EQ(LatitudeText(ChartOf(Chart)), text) << latitude;
    }
    Chart = kept;
}

TEST_F(SheetSetTest, TheBaseSheetEndsWithThePromptOnThePreviewAndWaitsForAKey) {
    Answer(Defaults());
    EXPECT_TRUE(Shell.waitForKey);
    const Canvas& preview = WindowCanvas;
    // The window's top-left corner shows the saved sheet shrunk.
    const Canvas shrunk = ShrinkSheet(saved.at("Grundblatt50nB.bmp"), Preview.PreviewScale);
    ASSERT_EQ(shrunk.width, PreviewX(2679) + 1);
    long differing = 0;
    for (int y = 0; y < shrunk.height; ++y)
        for (int x = 0; x < shrunk.width; ++x) differing += Pixel(preview, x, y) != Pixel(shrunk, x, y);
    EXPECT_EQ(differing, 0);
    const int bottom = MaxY() - 5;
    // The window is wider than the sheet: the prompt stands beside its
    // picture, whose foot reaches the window's.
    ASSERT_GE(PreviewY(2279), bottom);
    long red = 0;
    for (int y = bottom - 20; y <= bottom + 5; ++y)
        for (int x = PreviewX(2679) + 1; x <= MaxX(); ++x) red += Pixel(preview, x, y) == PaletteColor(LightRed);
    EXPECT_GT(red, 50);
    // Drawn after the file was written: the saved sheet has no prompt.
    EXPECT_EQ(saved.at("Grundblatt50nB.bmp").pixels, Sheets.canvas.image.pixels);
    // Until the next step the caption names the file and its folder.
    const std::string note = "Grundblatt50nB.bmp gespeichert in " + std::filesystem::current_path().string();
    EXPECT_EQ(Draw.StatusText, note);
    window_.tick();
    EXPECT_EQ(window_.caption(), "sternkarte: " + note);
    NextSheet();
    EXPECT_EQ(Draw.StatusText, "Zeiger50nB.bmp gespeichert in " + std::filesystem::current_path().string());
}

TEST_F(SheetSetTest, TheDateAndHourScalesRunWithTheHemisphereAndTurnWithTheDisc) {
    struct Case { const char* name; std::vector<std::string> answers; };
    // On a set chart the legend samples lie across the rings; they are left out.
    const Case cases[] = {
        {"defaults", Defaults()},
        {"southern", With({{2, "-33.9"}})},
        {"set chart", {"", "", "", "", "n", "n", "", "", "O", "", "", "j", "21", "6", "22.30"}},
        {"southern set chart",
         {"", "-33.9", "", "", "n", "n", "", "", "", "", "", "", "", "j", "21", "6", "22.30"}},
    };
    const long double k = 360.0L / 365;
    const long double d0 = -80 * k;
    for (const Case& c : cases) {
        SetUp();
        Answer(c.answers);
        const Canvas base = Sheets.canvas.image;
        const int s = Shell.chart.hemisphere;
        const int turn = s * Shell.chart.chartRotation;
        EXPECT_EQ(Chart.drawSetChart, Shell.chart.chartRotation != 0) << c.name;
        const auto day = [&](int d) { return s * (d0 + d * k) - turn; };
        // Just outside the third ring only the day ticks cross.
        std::vector<long double> days;
        for (int d = 0; d < 365; ++d) days.push_back(day(d));
        const std::vector<long double> dayTicks = TickAngles(base, 1024);
        EXPECT_EQ(dayTicks.size(), 365u) << c.name;
        EXPECT_EQ(MissingTicks(dayTicks, days), 0) << c.name;
        // The first of each month reaches the second ring, its 10th and 20th
        // day the ring between; the month names lie across them.
        const auto tickAt = [&](int radius, long double degrees) {
            const long double a = degrees * M_PI / 180;
            return ColourNear(base,
                              {layout::CentreX - static_cast<int>(std::lround(radius * std::sin(a))),
                               layout::CentreY + static_cast<int>(std::lround(radius * std::cos(a)))},
                              PaletteColor(Black), 1);
        };
        int first = 0;
        for (int m = 1; m <= 12; ++m) {
            first += DaysInMonth[m];
            EXPECT_TRUE(tickAt(1086, day(first))) << c.name << " month " << m;
            for (const int d : {first + 9, first + 19}) {
                EXPECT_TRUE(tickAt(1062, day(d))) << c.name << " day " << d;
                EXPECT_FALSE(tickAt(1086, day(d))) << c.name << " day " << d;
            }
        }
        // Beyond the hour labels only the ticks of every ten minutes cross.
        std::vector<long double> minutes;
        for (int j = 0; j < 144; ++j) minutes.push_back(-turn + 2.5L * j);
        const std::vector<long double> minuteTicks = TickAngles(base, 1132);
        EXPECT_EQ(minuteTicks.size(), 144u) << c.name;
        EXPECT_EQ(MissingTicks(minuteTicks, minutes), 0) << c.name;
        TearDown();
    }
}

TEST_F(SheetSetTest, TheEclipticRunsIntoTheDiscButNotOutOfItAndTheCirclesLieAtTheirDeclinations) {
    for (const char* latitude : {"75", "-75"}) {
        SetUp();
        // Few stars and no figures over the lines.
        Answer(With({{2, latitude}, {3, "1"}, {7, "j"}, {8, "n"}}));
        const Canvas base = Sheets.canvas.image;
        const int s = Shell.chart.hemisphere;
        std::vector<SheetPoint> points;
        std::vector<bool> visible;
        for (int i = 0; i <= 72; ++i) {
            long double ra = 5 * i + 0.5L, dec = 0;
            EclipticToEquatorial(ra, dec);
            points.push_back(ProjectToDisc(Shell.chart, ra, dec));
            visible.push_back(s * dec > s * (Chart.latitude - s * 90));
        }
        EXPECT_GT(std::count(visible.begin(), visible.end(), false), 10) << latitude;
        for (int i = 1; i <= 72; ++i) {
            const SheetPoint middle{(points[i - 1].x + points[i].x) / 2,
                                    (points[i - 1].y + points[i].y) / 2};
            EXPECT_EQ(ColourNear(base, middle, PaletteColor(LightRed), 1), visible[i])
                << latitude << " ecliptic segment " << i;
        }
        for (int j = 0; j < 72; ++j) {
            const long double ra = 5 * j + 2.5L;
            EXPECT_TRUE(ColourNear(base, ProjectToDisc(Shell.chart, ra, 0), PaletteColor(Blue), 2))
                << latitude << " equator " << ra;
            EXPECT_TRUE(ColourNear(base, ProjectToDisc(Shell.chart, ra, s * 15.0L), PaletteColor(Black), 2))
                << latitude << " circumpolar circle " << ra;
        }
        TearDown();
    }
}

}  // namespace
