// The cover sheet: the window cut along the horizon at every latitude, the
// grid of each spacing, the cardinal letters; and the set chart drawn over
// the turned base sheet.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <regex>

#include "base/number_text.h"
#include "shell/saved_files.h"
#include "support/sheet_layout.h"
#include "sheets/disc_drawing.h"
#include "fonts/stroke_text.h"
#include "sheet_run.h"
#include "sheets/horizon_window.h"
#include "sheets/sheet_drawing.h"
#include "sheets/sheets.h"
#include "stars/star_catalogue.h"

using namespace sheetrun;

namespace {

constexpr long double Rad = 3.14159265358979323846264338327950288L / 180;


// The altitude of the sky behind a disc pixel at sidereal time 0, found by
// undoing the projection and turning the pole frame into the horizon frame.
long double AltitudeAt(int x, int y, long double latitude) {
    const long double dx = x - layout::CentreX, dy = y - layout::CentreY;
    const long double r = std::hypot(dx, dy);
    const bool north = latitude > 0;
    const long double dec = north ? 90 - r * (180 - latitude) / layout::DiscRadius : r * (latitude + 180) / layout::DiscRadius - 90;
    const long double hourAngle = std::atan2(-dx, dy);  // the sheet angle, up to its sign
    const long double xe = std::cos(dec * Rad) * std::cos(hourAngle), ze = std::sin(dec * Rad);
    const long double phi = latitude * Rad;
    return std::asin(xe * std::cos(phi) + ze * std::sin(phi)) / Rad;
}

// Samples of the disc clear of the horizon line, taken along rays from the
// centre out to 5 pixels inside the rim: how many lie above the line but
// are not white, and how many are white although below it. Near the equator
// the sky above the line also lies beyond the horizon, seen from the centre:
// the window reaches it wherever it is wider than the rim's last pixels.
struct WindowFaults { long notWhiteAbove = 0, whiteBelow = 0, above = 0; };

WindowFaults CheckWindow(const Canvas& sheet, long double latitude) {
    WindowFaults f;
    for (int a = 0; a < 720; ++a)
        for (int r = 0; r <= 966; r += 3) {
            const int x = static_cast<int>(std::lround(layout::CentreX + r * std::sin(a * 0.5L * Rad)));
            const int y = static_cast<int>(std::lround(layout::CentreY + r * std::cos(a * 0.5L * Rad)));
            const long double h = AltitudeAt(x, y, latitude);
            const bool white = Pixel(sheet, x, y) == PaletteColor(White);
            if (h > -0.5L + 0.05L) {
                ++f.above;
                f.notWhiteAbove += !white;
            }
            // The trace's wide rows reach a few pixels beyond the line.
            if (h < -0.5L - 0.5L) f.whiteBelow += white;
        }
    return f;
}

class HorizonWindowTest : public SheetRunTest {
protected:
    void SetLatitude(long double latitude) {
        Chart.latitude = latitude;
        chart_ = ChartOf(Chart);
    }
    void Window() {
        ClearSheet(Sheets.canvas);
        SetSheetPenWidth(Sheets.canvas, 3);
        DrawHorizonWindow(Sheets.canvas, chart_, layout::CentreX, layout::CentreY, layout::DiscRadius, LightGray, 255);
    }
    StarChart chart_;
};

TEST_F(HorizonWindowTest, TheWindowIsEveryPointAboveTheHorizonLineAtEveryLatitude) {
    Answer(Defaults());
    for (const long double latitude : {50.24L, 1.0L, 0.1L, 0.3L, -0.2L, -0.5L, -33.87L, 66.0L, 89.9L, -89.9L}) {
        SetLatitude(latitude);
        Window();
        const WindowFaults f = CheckWindow(Sheets.canvas.image, latitude);
        EXPECT_EQ(f.notWhiteAbove, 0) << latitude << " of " << f.above;
        EXPECT_EQ(f.whiteBelow, 0) << latitude;
    }
}

// Near the equator the horizon passes close by the lower pole, the disc's
// rim: beside the row of the pole it bends back to the rim and leaves a
// wedge of sky between them, beyond the horizon as seen from the centre.
// That wedge is window up to the outline, also at latitude 0, where the
// horizon never quite reaches the rim: over the top of the disc it runs
// along the rim less than 3 pixels away, and that sliver stays grey.
TEST_F(HorizonWindowTest, NearTheEquatorTheWindowIsOpenUpToItsOutline) {
    // How far above the row of the pole the wedge reaches: at latitude 0.3 the
    // horizon meets the rim about 200 pixels above the row of the pole.
    struct Case { std::string latitude, file; int rows; };
    const Case cases[] = {{"0", "Deckblatt 0nB.bmp", 300}, {"0.3", "Deckblatt 0nB.bmp", 160},
                          {"-0.2", "Deckblatt 0sB.bmp", 300}};
    for (const auto& [latitude, file, rows] : cases) {
        SetUp();
        std::vector<std::string> answers = With({{2, latitude}, {12, "n"}});
        answers.erase(answers.begin() + 12);  // no spacing without coordinate lines
        RunSet(answers);
        const Canvas& cover = saved.at(file);
        long passed = 0, grey = 0;
        // From the rim inwards, above the row of the pole, up to the outline.
        for (int y = layout::CentreY - rows; y <= layout::CentreY - 8; y += 4)
            for (const int side : {-1, 1}) {
                const double dy = y - layout::CentreY;
                const int rim = static_cast<int>(std::sqrt(double{layout::DiscRadius} * layout::DiscRadius - dy * dy));
                for (int dx = rim - 3; dx > 0; --dx) {
                    const std::uint32_t p = Pixel(cover, layout::CentreX + side * dx, y);
                    if (p == PaletteColor(Black)) break;
                    ++passed;
                    grey += p == PaletteColor(LightGray);
                }
            }
        EXPECT_GT(passed, 1000) << latitude;
        EXPECT_EQ(grey, 0) << latitude << ": grey between the rim and the outline";
        // Below the row of the pole the window reaches the rim.
        EXPECT_EQ(Pixel(cover, layout::CentreX + 960, layout::CentreY + 60), PaletteColor(White)) << latitude;
        TearDown();
    }
    // The window alone: over the top of the disc its last pixels stay grey.
    SetUp();
    Answer(Defaults());
    for (const long double latitude : {0.1L, 0.3L, -0.2L, 0.01L}) {
        SetLatitude(latitude);
        Window();
        long white = 0;
        for (int a = 65; a <= 115; ++a)
            white += Pixel(Sheets.canvas.image,
                           layout::CentreX + static_cast<int>(std::lround(970 * std::cos(a * Rad))),
                           layout::CentreY - static_cast<int>(std::lround(970 * std::sin(a * Rad)))) ==
                     PaletteColor(White);
        EXPECT_EQ(white, 0) << latitude << ": a white sliver along the rim";
    }
}

TEST_F(HorizonWindowTest, WhereTheTraceFindsTheWholeWindowTheCutAddsNothing) {
    Answer(Defaults());
    for (const long double latitude : {10.0L, 50.24L, 75.0L, 89.9L, -10.0L, -33.87L, -89.9L}) {
        SetLatitude(latitude);
        Window();
        const std::vector<std::uint32_t> cut = Sheets.canvas.image.pixels;
        ClearSheet(Sheets.canvas);
        SetSheetPenWidth(Sheets.canvas, 3);
        SheetDisc(Sheets.canvas, layout::CentreX, layout::CentreY, layout::DiscRadius, LightGray, 255);
        TraceHorizonWindow(Sheets.canvas, chart_, layout::CentreX, layout::CentreY, layout::DiscRadius, true);
        EXPECT_TRUE(Sheets.canvas.image.pixels == cut) << latitude;
    }
    // Near the equator the trace alone leaves the bottom of the window grey.
    SetLatitude(1);
    ClearSheet(Sheets.canvas);
    SetSheetPenWidth(Sheets.canvas, 3);
    SheetDisc(Sheets.canvas, layout::CentreX, layout::CentreY, layout::DiscRadius, LightGray, 255);
    TraceHorizonWindow(Sheets.canvas, chart_, layout::CentreX, layout::CentreY, layout::DiscRadius, true);
    EXPECT_EQ(Pixel(Sheets.canvas.image, layout::CentreX, layout::CentreY + 900), PaletteColor(LightGray));
    Window();
    EXPECT_EQ(Pixel(Sheets.canvas.image, layout::CentreX, layout::CentreY + 900), PaletteColor(White));
}

// Near the equator the horizon passes close to the celestial pole, where one
// degree of azimuth sweeps far round the disc; drawn from whole-degree
// samples alone the outline cut chords across the window there.
TEST_F(HorizonWindowTest, TheOutlineRunsAlongTheHorizonLineAlsoNearTheEquator) {
    Answer(Defaults());
    for (const long double latitude : {1.0L, 0.1L, -1.0L, 50.24L}) {
        SetLatitude(latitude);
        ClearSheet(Sheets.canvas);
        SetSheetPenWidth(Sheets.canvas, 2);
        DrawRefinedSkyCurve(Sheets.canvas, 0.5L, 360.5L, [this](long double a) { return HorizonPoint(chart_, a, -0.5L); }, Black);
        long drawn = 0, astray = 0;
        for (int y = layout::CentreY - 960; y < layout::CentreY + 960; ++y)
            for (int x = layout::CentreX - 960; x < layout::CentreX + 960; ++x) {
                if (std::hypot(x - layout::CentreX, y - layout::CentreY) > 960 || Pixel(Sheets.canvas.image, x, y) != PaletteColor(Black))
                    continue;
                ++drawn;
                astray += std::fabs(AltitudeAt(x, y, latitude) + 0.5L) > 1;
            }
        EXPECT_GT(drawn, 2000) << latitude;
        EXPECT_EQ(astray, 0) << latitude << " of " << drawn;
    }
}

TEST_F(HorizonWindowTest, RowsOfTheTraceOffTheMarkerTableArePassedOver) {
    Answer(Defaults());
    // A disc centred far above or below the sheet sends the trace to rows
    // before the first marker and beyond the last.
    for (const std::int32_t cy : {-500, 2700}) {
        chart_ = Shell.chart;
        chart_.DiscCenter = {layout::CentreX, cy};
        TraceHorizonWindow(Sheets.canvas, chart_, layout::CentreX, cy, layout::DiscRadius, false);
        EXPECT_GT(std::count(Cover.FilledRows.begin(), Cover.FilledRows.end(), true), 20) << cy;
    }
}

using CoverSheetTest = SheetRunTest;

// The middles of the runs of drawn samples along a path, as values of the
// path's parameter t = first, first + step, ... last. A line of two pixels
// crossed at a slant can miss a sample or two: a run goes on over gaps of
// up to a tenth of a unit of t.
std::vector<long double> DrawnRuns(long double first, long double last, long double step,
                                   const std::function<bool(long double)>& drawn) {
    std::vector<long double> middles;
    long double runStart = 0, runEnd = 0;
    bool inRun = false;
    for (long double t = first; t <= last; t += step) {
        if (!drawn(t)) continue;
        if (inRun && t - runEnd > 0.1L) middles.push_back((runStart + runEnd) / 2);
        if (!inRun || t - runEnd > 0.1L) runStart = t;
        inRun = true;
        runEnd = t;
    }
    if (inRun) middles.push_back((runStart + runEnd) / 2);
    return middles;
}

// Whether the runs' middles are the expected values, each within the
// tolerance, one run for each.
::testing::AssertionResult SameValues(const std::vector<long double>& got, std::vector<long double> expected,
                                      long double tolerance) {
    std::sort(expected.begin(), expected.end());
    bool same = got.size() == expected.size();
    for (std::size_t i = 0; same && i < got.size(); ++i) same = std::fabs(got[i] - expected[i]) <= tolerance;
    if (same) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "drawn at";
    for (const long double v : got) failure << " " << v;
    failure << ", expected";
    for (const long double v : expected) failure << " " << v;
    return failure;
}

// What the cover shows of the grid, for spacings that divide 90, 180 or 360
// and ones that don't: the window's outline always; a circle at every
// multiple of the spacing below 90; an azimuth line at every multiple of it
// but 0 and 180, where the meridian runs. Lines are found crossing the circle
// of altitude 10.5, circles along an azimuth between two lines.
TEST_F(CoverSheetTest, TheGridFollowsTheSpacing) {
    struct Case { int spacing; long double between, highest; };
    // `between`: an azimuth off every line and letter; `highest`: how far up
    // its circles are looked for, clear of the lines that meet at the zenith.
    const Case cases[] = {
        {1, 60.5L, 30}, {30, 15, 85}, {40, 20, 85}, {45, 22.5L, 85}, {90, 45, 85},
        {100, 50, 85}, {120, 60, 85}, {360, 75, 85},
    };
    const std::uint32_t black = PaletteColor(Black);
    for (const Case& c : cases) {
        SetUp();
        RunSet(With({{13, std::to_string(c.spacing)}}));
        const Canvas& cover = saved.at("Deckblatt50nB.bmp");
        std::vector<long double> azimuths = {0, 180};  // the meridian
        for (int a = c.spacing; a < 360; a += c.spacing)
            if (a != 180) azimuths.push_back(a);
        std::vector<long double> circles = {-0.5L};
        for (int h = c.spacing; h < 90; h += c.spacing)
            if (h <= c.highest) circles.push_back(h);
        const auto drawnAt = [&](long double azimuth, long double altitude) {
            const SheetPoint p = HorizonPoint(Shell.chart, azimuth, altitude).point;
            return Pixel(cover, p.x, p.y) == black;
        };
        EXPECT_TRUE(SameValues(DrawnRuns(-0.5L, 359.5L, 0.02L, [&](long double a) { return drawnAt(a, 10.5L); }),
                               azimuths, 0.3L))
            << "azimuth lines at spacing " << c.spacing;
        EXPECT_TRUE(SameValues(DrawnRuns(-2, c.highest + 0.5L, 0.02L, [&](long double h) { return drawnAt(c.between, h); }),
                               circles, 0.3L))
            << "circles at spacing " << c.spacing;
        TearDown();
    }
}

// The meridian is one straight line down the centre column: from the
// horizon's point below the visible pole (|latitude| + 0.5 degrees from
// it, beyond the pole seen from the zenith) through the pole and the zenith
// to the rim. Near the equator the horizon's two meridian points lie close
// to the two poles, where a conversion that loses the hour angle tilts it.
TEST_F(CoverSheetTest, TheMeridianRunsStraightThroughThePoleAtEveryLatitude) {
    struct Case { std::string latitude, cover; long double used; };
    const Case cases[] = {
        {"0", "Deckblatt 0nB.bmp", 0.1L},       {"0.3", "Deckblatt 0nB.bmp", 0.3L},
        {"-0.3", "Deckblatt 0sB.bmp", -0.3L},   {"50.24", "Deckblatt50nB.bmp", 50.24L},
        {"-33.9", "Deckblatt34sB.bmp", -33.9L}, {"90", "Deckblatt90nB.bmp", 89.9L},
    };
    const std::uint32_t black = PaletteColor(Black);
    for (const Case& c : cases) {
        SetUp();
        RunSet(With({{2, c.latitude}}));
        const Canvas& cover = saved.at(c.cover);
        const long double phi = std::fabs(c.used);
        const int top = static_cast<int>(std::min(layout::DiscRadius * (phi + 0.5L) / (180 - phi), 960.0L));
        int gaps = 0;
        for (int y = layout::CentreY - top + 3; y <= layout::CentreY + 960; ++y) gaps += Pixel(cover, layout::CentreX, y) != black;
        EXPECT_EQ(gaps, 0) << c.latitude;
        // It ends at the horizon.
        if (top < 950) {
            EXPECT_NE(Pixel(cover, layout::CentreX, layout::CentreY - top - 4), black) << c.latitude;
        }
        TearDown();
    }
}

// Whether every pixel that `draw` puts on a clear sheet, with the cover's
// pen, has the same colour on the cover.
bool DrawnAlike(const Canvas& cover, const std::function<void()>& draw, int penWidth = 3) {
    ClearSheet(Sheets.canvas);
    SetSheetPenWidth(Sheets.canvas, penWidth);
    SetDotSize(Sheets.canvas, 3);
    draw();
    const Canvas& alone = Sheets.canvas.image;
    long pixels = 0;
    for (std::size_t i = 0; i < alone.pixels.size(); ++i)
        if (alone.pixels[i] != PaletteColor(White)) {
            ++pixels;
            if (cover.pixels[i] != alone.pixels[i]) return false;
        }
    return pixels > 20;
}

bool LetterDrawnAt(const Canvas& cover, const SheetPoint& from, const SheetPoint& to, char letter) {
    return DrawnAlike(cover, [&] { DrawOrientedLetter(Sheets.canvas, from.x, from.y, to.x, to.y, letter, Black); });
}

TEST_F(CoverSheetTest, CardinalLettersStandInsideTheWindowOnTheHorizon) {
    struct Case { std::string latitude; std::string cover; char bottom, top, right, left; };
    const Case cases[] = {
        {"50.24", "Deckblatt50nB.bmp", 'S', 'N', 'W', 'O'},
        {"-34", "Deckblatt34sB.bmp", 'N', 'S', 'O', 'W'},
    };
    for (const Case& c : cases) {
        SetUp();
        RunSet(With({{2, c.latitude}}));
        const Canvas cover = saved.at(c.cover);
        const bool north = c.bottom == 'S';
        const SheetPoint bottom = HorizonPoint(Shell.chart, north ? 0 : 180, -0.5L).point;
        const SheetPoint top = HorizonPoint(Shell.chart, north ? 180 : 0, -0.5L).point;
        const int u = Shell.chart.ScaleUnit;
        EXPECT_TRUE(LetterDrawnAt(cover, bottom, {bottom.x, bottom.y - u}, c.bottom)) << c.latitude;
        EXPECT_FALSE(LetterDrawnAt(cover, bottom, {bottom.x, bottom.y - u}, c.top)) << c.latitude;
        EXPECT_TRUE(LetterDrawnAt(cover, top, {top.x, top.y + u}, c.top)) << c.latitude;
        const SheetPoint west = HorizonPoint(Shell.chart, 90, -0.5L).point;
        EXPECT_EQ(west.x > layout::CentreX, c.right == 'W') << c.latitude;
        EXPECT_TRUE(LetterDrawnAt(cover, west, HorizonPoint(Shell.chart, 90, 5).point, 'W')) << c.latitude;
        TearDown();
    }
}

TEST_F(CoverSheetTest, TheHourRingTurnsByTheZoneOffsetAndTheLocationIsLabelled) {
    RunSet(Defaults());
    const Canvas& cover = saved.at("Deckblatt50nB.bmp");
    // Hour ticks at sheet angles 8, 23, 38 ... between radii layout::DiscRadius and 1019.
    const auto ringPoint = [](long double angle) {
        return SheetPoint{layout::CentreX - static_cast<int>(std::lround(985 * std::sin(angle * Rad))),
                          layout::CentreY + static_cast<int>(std::lround(985 * std::cos(angle * Rad)))};
    };
    for (const long double a : {8.0L, 23.0L, 98.0L, 188.0L, 278.0L})
        EXPECT_TRUE(ColourNear(cover, ringPoint(a), PaletteColor(Blue), 1)) << a;
    EXPECT_FALSE(ColourNear(cover, ringPoint(15), PaletteColor(Blue), 1));
    // The location label at the bottom left.
    EXPECT_TRUE(ColourNear(cover, {100, 2190}, PaletteColor(Black), 15));
    // Local mean time: no location label.
    SetUp();
    RunSet({"", "", "", "", "", "", "", "", "O", "", "", "", ""});
    const Canvas& local = saved.at("Deckblatt50nB.bmp");
    EXPECT_FALSE(ColourNear(local, {100, 2190}, PaletteColor(Black), 15));
    EXPECT_TRUE(ColourNear(local, ringPoint(0), PaletteColor(Blue), 1));
}

TEST_F(CoverSheetTest, AZoneMeridianHalfATurnFromThePlaceTurnsTheRingByAWholeTurn) {
    // At longitude 180 the zone meridian -180 is an offset of -360 degrees,
    // drawn as the meridian 180 of offset 0.
    for (const auto& [latitude, cover] : {std::pair{"50.24", "Deckblatt50nB.bmp"},
                                          std::pair{"-33.9", "Deckblatt34sB.bmp"}}) {
        std::map<std::string, Canvas> covers;
        for (const char* meridian : {"-180", "180"}) {
            SetUp();
            RunSet(With({{2, latitude}, {10, "180"}, {11, meridian}}));
            covers[meridian] = saved.at(cover);
            TearDown();
        }
        EXPECT_TRUE(covers.at("-180").pixels == covers.at("180").pixels) << latitude;
    }
}

TEST_F(CoverSheetTest, TheLegendPutsEachStarSymbolBesideTheBoundItStandsFor) {
    RunSet(With({{3, "4.5"}}));
    const Canvas cover = saved.at("Deckblatt50nB.bmp");
    EXPECT_TRUE(DrawnAlike(cover, [] {
        DrawStrokeText(Sheets.canvas, 0, 42, " andere Objekte:", Black);
        DrawStarSymbol(Sheets.canvas, Shell.chart, 17 * 32, 22, 0);
        DrawStrokeText(Sheets.canvas, 0, 84, " Sterne:", Black);
    }));
    // Each symbol a little brighter than its bound.
    struct Row { int y; const char* bound; long double symbol; };
    const Row rows[] = {{126, " 4.50", 4.5L},  {168, " 4.14", 4.05L}, {210, " 3.43", 3.35L},
                        {252, " 2.71", 2.65L}, {294, " 2.00", 1.95L}, {336, " 1.29", 1.25L},
                        {378, " 0.57", 0.55L}};
    for (const Row& r : rows) {
        EXPECT_TRUE(DrawnAlike(cover, [&] { DrawStrokeText(Sheets.canvas, 0, r.y, std::string(" m<") + r.bound, Black); }))
            << r.bound;
        EXPECT_TRUE(DrawnAlike(cover, [&] { DrawStarSymbol(Sheets.canvas, Shell.chart, 9 * 32, r.y - 20, r.symbol); })) << r.bound;
    }
    // The symbols grow down the list.
    EXPECT_FALSE(DrawnAlike(cover, [] { DrawStarSymbol(Sheets.canvas, Shell.chart, 9 * 32, 168 - 20, 0.55L); }));
}

TEST_F(CoverSheetTest, TheHourLabelsRunCounterClockwiseInTheNorthAndClockwiseInTheSouth) {
    // The zone offset of the defaults is 8 degrees, with the hemisphere's sign.
    struct Case { std::string latitude, cover; int noon, evening, midnight, morning; };
    const Case cases[] = {
        {"50.24", "Deckblatt50nB.bmp", 8, 278, 188, 98},
        {"-33.9", "Deckblatt34sB.bmp", -8, 82, 172, 262},
    };
    for (const Case& c : cases) {
        SetUp();
        RunSet(With({{2, c.latitude}}));
        const Canvas cover = saved.at(c.cover);
        // The text along the circle takes the sheet angle with its sign turned.
        const auto label = [&](const char* text, int angle) {
            return DrawnAlike(cover, [&] { DrawStrokeTextOnCircle(Sheets.canvas, layout::CentreX, layout::CentreY, 1007, -angle, 2, text, Blue, false); });
        };
        EXPECT_TRUE(label("12", c.noon)) << c.latitude;
        EXPECT_TRUE(label("18", c.evening)) << c.latitude;
        EXPECT_TRUE(label("24", c.midnight)) << c.latitude;
        EXPECT_TRUE(label("06", c.morning)) << c.latitude;
        EXPECT_FALSE(label("06", c.evening)) << c.latitude;
        TearDown();
    }
}

TEST_F(CoverSheetTest, TwilightIsDrawnOnTheDiscOnlyOnTheEquatorsSideOfDeclination25) {
    for (const char* latitude : {"50.24", "-33.9"}) {
        SetUp();
        // No coordinate lines: the question of their spacing is not asked.
        std::vector<std::string> answers = With({{2, latitude}, {12, "n"}});
        answers.pop_back();
        RunSet(answers);
        const Canvas cover = saved.at(Chart.latitude > 0 ? "Deckblatt50nB.bmp" : "Deckblatt34sB.bmp");
        const long double phi = Chart.latitude * Rad;
        const int s = Shell.chart.hemisphere;
        int drawn = 0, cut = 0;  // points on the disc drawn, and left out
        for (const long double h : {-18.0L, -6.0L})
            for (long double a = 2.5L; a < 360; a += 5) {
                const long double dec = std::asin(std::sin(h * Rad) * std::sin(phi) -
                                                  std::cos(a * Rad) * std::cos(h * Rad) * std::cos(phi)) / Rad;
                const long double edge = Chart.latitude - s * 90;
                // Clear of the disc's edge and of the arc's ends.
                if (std::fabs(dec - edge) < 2 || std::fabs(dec + s * 25) < 2) continue;
                const bool onDisc = s * dec > s * edge;
                const bool expected = onDisc && s * dec > -25;
                drawn += expected;
                cut += onDisc && !expected;
                EXPECT_EQ(ColourNear(cover, HorizonPoint(Shell.chart, a, h).point, PaletteColor(Black)), expected)
                    << latitude << " altitude " << h << " azimuth " << a << " declination " << dec;
            }
        EXPECT_GT(drawn, 20) << latitude;
        EXPECT_GT(cut, 3) << latitude;
        TearDown();
    }
}

TEST_F(CoverSheetTest, TheLocationLabelNamesTheRoundedLatitudeAndLongitude) {
    struct Case { std::vector<std::string> answers; std::string cover, label; };
    const Case cases[] = {
        {Defaults(), "Deckblatt50nB.bmp", "50\xF8 n.B., 7\xF8 \x94.L."},
        {With({{2, "-33.9"}, {10, "-70.6"}}), "Deckblatt34sB.bmp", "34\xF8 s.B., 71\xF8 w.L."},
        {With({{2, "5"}, {10, "0"}}), "Deckblatt 5nB.bmp", " 5\xF8 n.B., 0\xF8 w.L."},
    };
    for (const Case& c : cases) {
        SetUp();
        RunSet(c.answers);
        const Canvas cover = saved.at(c.cover);
        EXPECT_TRUE(DrawnAlike(cover, [&] { DrawStrokeText(Sheets.canvas, 32, 2279 - 80, c.label, Black); }, 2))
            << c.label;
        TearDown();
    }
}

using SetChartTest = SheetRunTest;

void SetCaptionMoment(bool zoneTime, long double longitude, long double meridian, std::int32_t day,
                      std::int32_t month, const std::string& time, long double hours) {
    Chart.useZoneTime = zoneTime;
    Chart.longitude = longitude;
    Chart.zoneMeridian = meridian;
    Chart.setDay = day;
    Chart.setMonth = month;
    Chart.setTime = hours;
    Answers.day = std::to_string(day);
    Answers.time = time;
}

// The default answers keep their caption to the byte; other zones are named
// for what they are; the local mean time is rounded to the minute and lies
// within its day, which is named where it is not the clock's.
TEST_F(SetChartTest, TheCaptionRepeatsTheAnswersAndGivesTheLocalMeanTimeOfItsDay) {
    struct Case {
        bool zoneTime; long double longitude, meridian; std::int32_t day, month;
        std::string time; long double hours; std::string caption;
    };
    const Case cases[] = {
        {true, 7.36L, 15, 21, 3, "12.00", 12.0L, "21. M\x84rz, 12.00 Uhr MEZ = 11.29 Uhr MOZ"},
        {true, 7.36L, 15, 21, 3, "12,30", 12.30L, "21. M\x84rz, 12,30 Uhr MEZ = 11.59 Uhr MOZ"},
        {true, 151.21L, 150, 21, 6, "22.30", 22.30L, "21. Juni, 22.30 Uhr UT+10 = 22.35 Uhr MOZ"},
        {true, -73.99L, -75, 21, 3, "20.00", 20.0L, "21. M\x84rz, 20.00 Uhr UT-5 = 20.04 Uhr MOZ"},
        {false, 0, 0, 21, 3, "12.00", 12.0L, "21. M\x84rz,  12.00 Uhr MOZ"},
        // 11.59.36 is 12.00, not 11.60
        {true, 14.9L, 15, 21, 3, "12.00", 12.0L, "21. M\x84rz, 12.00 Uhr MEZ = 12.00 Uhr MOZ"},
        // before midnight of the day before, after midnight of the next day
        {true, 7.36L, 15, 21, 3, "0.00", 0.0L, "21. M\x84rz, 0.00 Uhr MEZ = 20. M\x84rz, 23.29 Uhr MOZ"},
        {true, 7.36L, 15, 21, 3, "0.10", 0.10L, "21. M\x84rz, 0.10 Uhr MEZ = 20. M\x84rz, 23.39 Uhr MOZ"},
        {true, 30, 15, 21, 3, "23.50", 23.50L, "21. M\x84rz, 23.50 Uhr MEZ = 22. M\x84rz,  0.50 Uhr MOZ"},
        {true, 15.2L, 15, 21, 3, "23.59", 23.59L, "21. M\x84rz, 23.59 Uhr MEZ = 22. M\x84rz,  0.00 Uhr MOZ"},
        // across the turn of a month and of the year; the chart's year is a
        // common one, so 28 and 29 February are both followed by 1 March
        {true, 7.36L, 15, 1, 1, "0.00", 0.0L, "1. Januar, 0.00 Uhr MEZ = 31. Dezember, 23.29 Uhr MOZ"},
        {true, 30, 15, 31, 12, "23.50", 23.50L, "31. Dezember, 23.50 Uhr MEZ = 1. Januar,  0.50 Uhr MOZ"},
        {true, 7.36L, 15, 1, 3, "0.00", 0.0L, "1. M\x84rz, 0.00 Uhr MEZ = 28. Februar, 23.29 Uhr MOZ"},
        {true, 30, 15, 28, 2, "23.50", 23.50L, "28. Februar, 23.50 Uhr MEZ = 1. M\x84rz,  0.50 Uhr MOZ"},
        {true, 30, 15, 29, 2, "23.50", 23.50L, "29. Februar, 23.50 Uhr MEZ = 1. M\x84rz,  0.50 Uhr MOZ"},
        {true, 7.36L, 15, 30, 4, "0.00", 0.0L, "30. April, 0.00 Uhr MEZ = 29. April, 23.29 Uhr MOZ"},
        {true, 30, 15, 30, 4, "23.50", 23.50L, "30. April, 23.50 Uhr MEZ = 1. Mai,  0.50 Uhr MOZ"},
        // a whole day apart, the farthest a longitude and a meridian can be
        {true, 180, -180, 21, 3, "0.00", 0.0L, "21. M\x84rz, 0.00 Uhr UT-12 = 22. M\x84rz,  0.00 Uhr MOZ"},
        {true, -180, 180, 21, 3, "23.59", 23.59L, "21. M\x84rz, 23.59 Uhr UT+12 = 20. M\x84rz, 23.59 Uhr MOZ"},
    };
    for (const Case& c : cases) {
        SetCaptionMoment(c.zoneTime, c.longitude, c.meridian, c.day, c.month, c.time, c.hours);
        EXPECT_EQ(SetChartCaption(ChartOf(Chart)), c.caption) << c.day << "." << c.month << " " << c.time;
    }
}

// Every minute of a day, at longitudes on either side of the zone meridian
// and on it: the local mean time reads as a time of day, lies the rounded
// longitude difference from the clock time, and carries the date of its day.
TEST_F(SetChartTest, TheCaptionGivesATimeOfDayForEveryMinute) {
    const std::regex meanTimePart(R"(= (?:(\d+)\. ([^,]+), )? *(\d+)\.(\d\d) Uhr MOZ$)");
    for (const auto& [longitude, offset] : {std::pair{7.36L, -31}, std::pair{14.9L, 0}, std::pair{30.0L, 60}}) {
        for (int minute = 0; minute < 24 * 60; ++minute) {
            const std::string time = std::to_string(minute / 60) + "." + (minute % 60 < 10 ? "0" : "") +
                                     std::to_string(minute % 60);
            long double typed = 0;
            ASSERT_EQ(ParseReal(time, typed), 0) << time;
            SetCaptionMoment(true, longitude, 15, 1, 1, time, typed);
            const std::string caption = SetChartCaption(ChartOf(Chart));
            std::smatch m;
            ASSERT_TRUE(std::regex_search(caption, m, meanTimePart)) << caption;
            const int hours = std::stoi(m[3]), minutes = std::stoi(m[4]);
            EXPECT_LE(hours, 23) << caption;
            EXPECT_LE(minutes, 59) << caption;
            const int shifted = minute + offset;
            const int dayShift = shifted < 0 ? -1 : shifted >= 24 * 60 ? 1 : 0;
            EXPECT_EQ(hours * 60 + minutes, shifted - dayShift * 24 * 60) << caption;
            const std::string date = m[1].matched ? m[1].str() + ". " + m[2].str() : "";
            EXPECT_EQ(date, dayShift < 0 ? "31. Dezember" : dayShift > 0 ? "2. Januar" : "") << caption;
        }
    }
}

// The longest caption and every legend entry, in both hemispheres: drawn
// alone on a blank sheet, the caption leaves the disc and its rings free;
// the legend is what a chart with the sky lines has beyond the disc's edge
// and a chart without them has not.
TEST_F(SetChartTest, TheCaptionAndTheLegendStayClearOfTheRings) {
    const auto countPixels = [](const Canvas& sheet, const std::function<bool(std::uint32_t, long double)>& counted) {
        long n = 0;
        for (int y = 0; y < 2280; ++y)
            for (int x = 0; x < 2680; ++x)
                n += counted(Pixel(sheet, x, y), std::hypot(x - static_cast<long double>(layout::CentreX), y - static_cast<long double>(layout::CentreY)));
        return n;
    };
    constexpr long double OuterRing = layout::OuterRadius + 2;  // the outer circle with half its pen
    for (const char* latitude : {"50.24", "-33.9"}) {
        std::map<bool, Canvas> charts;
        for (const bool lines : {true, false}) {
            SetUp();
            const char* yes = lines ? "j" : "n";
            RunSet({"", latitude, "", "", yes, yes, yes, "", "", "-179.99", "-157.5", "", "", "j",
                    "30", "9", "23.59"});
            charts[lines] = saved.at("kombinierteSternkarte.bmp");
            if (lines) {
                EXPECT_EQ(SetChartCaption(Shell.chart), "30. September, 23.59 Uhr UT-10:30 = 22.29 Uhr MOZ");
                ClearSheet(Sheets.canvas);
                SetSheetPenWidth(Sheets.canvas, 2);
                DrawSetChartCaption(Sheets.canvas, Shell.chart);
                const Canvas& caption = Sheets.canvas.image;
                EXPECT_GT(countPixels(caption, [](std::uint32_t p, long double) { return p != PaletteColor(White); }), 1000)
                    << latitude;
                EXPECT_EQ(countPixels(caption, [&](std::uint32_t p, long double r) {
                              return p != PaletteColor(White) && r <= OuterRing + 10;
                          }), 0)
                    << latitude << ": the caption crosses the rings";
            }
            TearDown();
        }
        long legendOutside = 0, legendInBand = 0;
        for (int y = 0; y < 2280; ++y)
            for (int x = 0; x < 2680; ++x) {
                if (Pixel(charts[true], x, y) == Pixel(charts[false], x, y)) continue;
                const long double r = std::hypot(x - static_cast<long double>(layout::CentreX), y - static_cast<long double>(layout::CentreY));
                legendOutside += r > OuterRing;
                legendInBand += r > layout::DiscRadius + 2 && r <= OuterRing + 10;
            }
        EXPECT_GT(legendOutside, 1000) << latitude;
        EXPECT_EQ(legendInBand, 0) << latitude << ": the legend crosses the rings";
    }
}

TEST_F(SetChartTest, TheTurnedBaseSheetCarriesTheCoverLinesAndTheCaption) {
    struct Case { std::vector<std::string> answers; std::int32_t rotation; std::string caption; bool location; };
    const Case cases[] = {
        {{"", "", "", "", "", "", "j", "", "", "", "", "", "", "j", "", "", ""}, -8,
         "21. M\x84rz, 12.00 Uhr MEZ = 11.29 Uhr MOZ", true},
        {{"", "", "", "", "", "", "j", "", "O", "", "", "j", "21", "6", "22.30"}, 249,
         "21. Juni,  22.30 Uhr MOZ", false},
    };
    for (const Case& c : cases) {
        SetUp();
        Answer(c.answers);
        EXPECT_EQ(Shell.chart.chartRotation, c.rotation);
        const Canvas base = Sheets.canvas.image;
        // The legend samples go to the top right corner: the cover's legend
        // takes the top left one.
        for (const auto& [y, colour] : {std::pair{50, LightRed}, std::pair{110, Blue}, std::pair{170, Black}}) {
            int right = 0, left = 0;  // beyond the outer circle on that row
            for (int x = 0; x < 2680; ++x)
                if (x < 700 || x > 1980) (x < layout::CentreX ? left : right) += Pixel(base, x, y) == PaletteColor(colour);
            EXPECT_GT(right, 100) << y;
            EXPECT_EQ(left, 0) << y;
        }
        NextSheet();
        NextSheet();
        EXPECT_EQ(SavedNames(), (std::set<std::string>{"kombinierteSternkarte.bmp"}));
        EXPECT_EQ(SetChartCaption(Shell.chart), c.caption);
        const Canvas& chart = saved.at("kombinierteSternkarte.bmp");
        // No grey disc: the light blue of the base sheet shows all round.
        int blue = 0;
        for (int a = 0; a < 360; a += 3)
            blue += Pixel(chart, layout::CentreX - static_cast<int>(std::lround(900 * std::sin(a * Rad))),
                          layout::CentreY + static_cast<int>(std::lround(900 * std::cos(a * Rad)))) ==
                    PaletteColor(LightBlue);
        EXPECT_GT(blue, 90);
        // The horizon drawn in light grey over the stars.
        const SheetPoint west = HorizonPoint(Shell.chart, 60, -0.5L).point;
        EXPECT_TRUE(ColourNear(chart, west, PaletteColor(LightGray)));
        EXPECT_TRUE(ColourNear(chart, {2600, 2279 - 40 - 12}, PaletteColor(Black), 12));  // caption
        EXPECT_FALSE(ColourNear(chart, {800, 2279 - 40 - 12}, PaletteColor(Black), 12));
        // The longitude after the latitude that the base sheet already shows.
        EXPECT_EQ(ColourNear(chart, {420, 2185}, PaletteColor(Black), 15), c.location);
        TearDown();
    }
}

}  // namespace
