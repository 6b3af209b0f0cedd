// The sky geometry against worked values and against independent vector
// rotations of the same coordinate changes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "support/sheet_layout.h"
#include "sheets/disc_drawing.h"
#include "chart/chart_settings.h"
#include "fonts/stroke_text.h"
#include "graphics/kernel_fixture.h"
#include "chart/horizon_geometry.h"
#include "chart/sky_geometry.h"

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double Rad = Pi / 180;

// The tests read the geometry from chart_, not from the settings, so a changed latitude counts
// after UseLatitude has derived the chart anew.
class SkyGeometryTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        SelectSheets();
        // Set before UseLatitude, which hands the line height to DeriveChart together with the
        // sheet's size.
        StrokeText.StrokeLineHeight = 40;
        UseLatitude(0);
    }
    // Rebuilds the whole of chart_, so values a test took from it earlier belong to the former
    // latitude.
    void UseLatitude(long double latitude) {
        Chart.latitude = latitude;
        chart_ = DeriveChart(Chart, Answers, {SheetWidth, SheetHeight, StrokeText.StrokeLineHeight});
    }
    StarChart chart_;
};

TEST_F(SkyGeometryTest, ConstantsAndTheDiscLayoutOfTheDefaultSheet) {
    EXPECT_NEAR(DegToRad, Rad, 1e-20L);
    EXPECT_NEAR(SinObliquity, std::sin(23.5L * Rad), 1e-18L);
    // Eighty 365ths of a turn, counted backwards: -28800 / 365, about -78.90 degrees.
    EXPECT_NEAR(DateScaleOrigin / DegToRad, -80.0L * 360 / 365, 1e-15L);
    // The months count from 1, so index 3 is March. The umlaut is the single byte 0x84, as in code
    // pages 437 and 850; the escape ends there because "r" is no hex digit.
    EXPECT_EQ(MonthNames[3], "M\x84rz");
    EXPECT_EQ(MonthNames[12], "Dezember");
    int days = 0;
    for (int m = 1; m <= 12; ++m) days += DaysInMonth[m];
    EXPECT_EQ(days, 365);
    EXPECT_EQ(DaysInMonth[2], 28);
    EXPECT_EQ(chart_.DiscCenter, (SheetPoint{layout::CentreX, layout::CentreY}));
    EXPECT_EQ(chart_.OuterRadius, layout::OuterRadius);
    EXPECT_EQ(chart_.ScaleUnit, 24);
    EXPECT_EQ(chart_.DiscRadius, layout::DiscRadius);
}

TEST_F(SkyGeometryTest, TheLatitudeGuardKeepsThePolesAndTheEquatorOffTheSingularPoints) {
    // An entry too near 0 or 90 degrees is moved a tenth of a degree off it, keeping its sign; 0
    // itself goes north. The limit is the used latitude minus 90 in the north and plus 90 in the
    // south: 0 becomes 0.1 and gives -89.9, -90 becomes -89.9 and gives 0.1.
    struct Case { long double entered, used, limit; };
    const Case cases[] = {
        {0, 0.1L, -89.9L},
        {90, 89.9L, -0.1L},
        {-90, -89.9L, 0.1L},
        {50.24L, 50.24L, 50.24L - 90},
        {-33.87L, -33.87L, -33.87L + 90},
    };
    for (const Case& c : cases) {
        UseLatitude(c.entered);
        EXPECT_EQ(chart_.Latitude, c.used) << c.entered;
        EXPECT_EQ(chart_.settings.latitude, c.entered) << "the typed latitude is kept";
        EXPECT_NEAR(chart_.HorizonLimitDec, c.limit, 1e-15L) << c.entered;
        // The sine belongs to the moved latitude; at an entered 90 it is that of 89.9, not 1.
        EXPECT_NEAR(chart_.SinLatitude, std::sin(c.used * Rad), 1e-18L) << c.entered;
    }
}

TEST_F(SkyGeometryTest, ProjectToDiscAtTheWorkedValues) {
    // The distance from the centre grows evenly with the angle from the pole shown there, and the
    // limit declination lies on the edge, 971 out. At 50.24 the edge is 129.76 degrees from the
    // pole, so the equator lies at 971 * 90 / 129.76 = 673, which gives y = 1140 + 673 = 1813. At
    // -33.87 the south pole is the centre, the edge is 146.13 degrees away and the equator lies at
    // 598. Right ascension 90 then falls to the right, not to the left.
    struct Case { long double latitude, ra, dec; SheetPoint expected; };
    const Case cases[] = {
        {50.24L, 0, 90, {layout::CentreX, layout::CentreY}},   {50.24L, 0, 0, {layout::CentreX, 1813}},
        {50.24L, 90, 0, {667, layout::CentreY}},    {50.24L, 180, 0, {layout::CentreX, 467}},
        {50.24L, 270, 0, {2013, layout::CentreY}},  {50.24L, 0, -39.76L, {layout::CentreX, 2111}},
        {-33.87L, 0, 0, {layout::CentreX, 1738}},   {-33.87L, 90, 0, {1938, layout::CentreY}},
        {-33.87L, 0, 56.13L, {layout::CentreX, 2111}}, {-33.87L, 0, -90, {layout::CentreX, layout::CentreY}},
    };
    for (const Case& c : cases) {
        UseLatitude(c.latitude);
        EXPECT_EQ(ProjectToDisc(chart_, c.ra, c.dec), c.expected) << c.latitude << " " << c.ra << " " << c.dec;
    }
    // The disc edge lies exactly DiscRadius below the centre in both layouts.
    for (const long double latitude : {50.24L, -33.87L, 0.0L, -90.0L}) {
        UseLatitude(latitude);
        EXPECT_EQ(ProjectToDisc(chart_, 0, chart_.HorizonLimitDec), (SheetPoint{layout::CentreX, layout::CentreY + layout::DiscRadius})) << latitude;
    }
}

// The horizon frame (x south, y west, z zenith) turned about the west axis
// into the frame of the hour angle (x on the meridian, z the pole).
void ReferenceEquatorial(long double latitude, long double azimuth, long double altitude,
                         long double& ra, long double& dec) {
    const long double phi = latitude * Rad;
    const long double x = std::cos(altitude * Rad) * std::cos(azimuth * Rad);
    const long double y = std::cos(altitude * Rad) * std::sin(azimuth * Rad);
    const long double z = std::sin(altitude * Rad);
    // Check with the zenith: x is 0 and z is 1, so xe is cos(phi) and ze is sin(phi), and the
    // declination comes out as the latitude.
    const long double xe = x * std::sin(phi) + z * std::cos(phi);
    const long double ze = -x * std::cos(phi) + z * std::sin(phi);
    dec = std::asin(ze) / Rad;
    // The hour angle counts westwards and right ascension against it, hence the minus; this is the
    // sky with right ascension 0 on the meridian. atan2 gives -180 to 180, so 720 keeps the
    // dividend of fmod positive. The west point has hour angle 90 and gives 630, which becomes
    // 270.
    ra = std::fmod(720 - std::atan2(y, xe) / Rad, 360.0L);
}

// The shorter way round the circle, so that 359.9 and 0.1 are 0.2 apart and not 359.8.
long double AngleGap(long double a, long double b) {
    const long double d = std::fmod(std::fabs(a - b), 360.0L);
    return std::min(d, 360 - d);
}

TEST_F(SkyGeometryTest, HorizonToEquatorialAtTheWorkedValuesAndAgainstARotation) {
    // Each case has its own tolerance because the last two are given to three decimals and can be
    // met to half a unit of the third, while the first two are exact.
    struct Case { long double azimuth, altitude, ra, dec, tolerance; };
    const Case worked[] = {
        {90, 0, 270, 0, 1e-12L},           {0, 90, 0, 50.24L, 1e-12L},
        {90, -0.5L, 269.680L, -0.384L, 5e-4L}, {0.5L, -0.5L, 359.345L, -40.258L, 5e-4L},
    };
    UseLatitude(50.24L);
    for (const Case& c : worked) {
        long double ra = 0, dec = 0;
        HorizonToEquatorial(chart_, c.azimuth, c.altitude, ra, dec);
        EXPECT_LT(AngleGap(ra, c.ra), c.tolerance) << c.azimuth << " " << c.altitude;
        EXPECT_NEAR(dec, c.dec, c.tolerance) << c.azimuth << " " << c.altitude;
    }
    // The reference takes the latitude as it stands, so these must be values the guard leaves
    // unchanged; 0 or 90 would compare two different latitudes.
    for (const long double latitude : {50.24L, -33.87L, 1.0L, 89.9L}) {
        UseLatitude(latitude);
        // Starting at 0.5 in steps of 7, the azimuth misses 0 and 180 exactly. The meridian beyond
        // the pole has a test of its own below.
        for (long double azimuth = 0.5L; azimuth < 360; azimuth += 7)
            for (long double altitude = -18; altitude <= 85; altitude += 11.5L) {
                long double ra = 0, dec = 0, refRa = 0, refDec = 0;
                HorizonToEquatorial(chart_, azimuth, altitude, ra, dec);
                ReferenceEquatorial(latitude, azimuth, altitude, refRa, refDec);
                // AngleGap forgives whole turns, so the range from 0 up to but not including 360
                // is checked separately.
                ASSERT_GE(ra, 0);
                ASSERT_LT(ra, 360);
                ASSERT_LT(AngleGap(ra, refRa), 1e-9L) << latitude << " " << azimuth << " " << altitude;
                ASSERT_NEAR(dec, refDec, 1e-9L) << latitude << " " << azimuth << " " << altitude;
            }
    }
}

// On the meridian beyond the pole (hour angle 180) the sky position is
// defined although a half-angle form is 0/0 there.
TEST_F(SkyGeometryTest, HorizonToEquatorialOnTheMeridianBeyondThePole) {
    // Here the declination follows by adding angles. At latitude 50 the north point of the horizon
    // has 90 - 50 = 40, and half a degree lower it is 39.5. At 0.3 the same steps give 90 - 0.3 -
    // 0.5 = 89.2.
    struct Case { long double latitude, azimuth, altitude, ra, dec; };
    const Case cases[] = {
        {50, 180, -0.5L, 180, 39.5L},      // the north point of the window's edge
        {-33.87L, 0, 0, 180, -56.13L},     // the south point, below the south pole
        {-33.87L, 0, -0.5L, 180, -55.63L},
        {0.3L, 180, -0.5L, 180, 89.2L},    // just below the pole near the equator
    };
    for (const Case& c : cases) {
        UseLatitude(c.latitude);
        long double ra = 0, dec = 0;
        HorizonToEquatorial(chart_, c.azimuth, c.altitude, ra, dec);
        EXPECT_NEAR(ra, c.ra, 1e-12L) << c.latitude << " " << c.azimuth;
        EXPECT_NEAR(dec, c.dec, 1e-12L) << c.latitude << " " << c.azimuth;
    }
}

TEST_F(SkyGeometryTest, EclipticToEquatorialAgainstARotationAboutTheEquinox) {
    long double lon = 0, lat = 0;
    // The function works in place: longitude and latitude go in, right ascension and declination
    // come out in the same variables. They are therefore set again before each further call.
    EclipticToEquatorial(lon, lat);
    EXPECT_NEAR(lon, 0, 1e-15L);
    EXPECT_NEAR(lat, 0, 1e-15L);
    lon = 90;
    lat = 0;
    EclipticToEquatorial(lon, lat);
    // A quarter turn from the equinox the ecliptic stands farthest from the equator, by the full
    // obliquity.
    EXPECT_NEAR(lon, 90, 1e-12L);
    EXPECT_NEAR(lat, 23.5L, 1e-12L);
    const long double e = 23.5L * Rad;
    for (long double l = 0.5L; l < 360; l += 5)
        for (const long double b : {-60.0L, -5.0L, 0.0L, 7.0L, 45.0L}) {
            const long double x = std::cos(b * Rad) * std::cos(l * Rad);
            const long double y = std::cos(b * Rad) * std::sin(l * Rad);
            const long double z = std::sin(b * Rad);
            // The turn is about the x axis, which points at the equinox, so x stays as it is.
            // Adding 360 lifts the negative half of atan2's range before fmod.
            const long double refRa = std::fmod(360 + std::atan2(y * std::cos(e) - z * std::sin(e), x) / Rad, 360.0L);
            const long double refDec = std::asin(y * std::sin(e) + z * std::cos(e)) / Rad;
            lon = l;
            lat = b;
            EclipticToEquatorial(lon, lat);
            ASSERT_GE(lon, 0);
            ASSERT_LT(AngleGap(lon, refRa), 1e-9L) << l << " " << b;
            ASSERT_NEAR(lat, refDec, 1e-9L) << l << " " << b;
        }
}

// The sheet angles (whole degrees) of the ticks that cross the circle of the
// radius: the middle of each run of dark points along it.
std::vector<int> TickAngles(const Canvas& sheet, int radius) {
    // A hundredth of a degree each. At radius 950 that is about 0.17 of a pixel, so the samples
    // pass over no pixel's width between them.
    constexpr int Steps = 36000;
    // The angle starts straight down and goes by way of the left, the direction the tick tests
    // expect. Whatever is not pure white counts as part of a tick.
    const auto dark = [&](int i) {
        const long double a = i * 360.0L / Steps * Rad;
        const int x = static_cast<int>(std::lround(layout::CentreX - radius * std::sin(a)));
        const int y = static_cast<int>(std::lround(layout::CentreY + radius * std::cos(a)));
        return CanvasGetPixel(sheet, x, y) != 0xFFFFFF;
    };
    int first = 0;  // start where no run is cut by the wrap-around
    while (first < Steps && dark(first)) ++first;
    std::vector<int> angles;
    for (int i = first; i < first + Steps; ++i) {
        if (!dark(i % Steps)) continue;
        int end = i;
        while (end + 1 < first + Steps && dark((end + 1) % Steps)) ++end;
        // A tick at 0 is met at the end of the turn, for instance from 35990 to 36010. Its middle
        // 36000 rounds to 360, and the remainder makes it 0 again.
        angles.push_back(static_cast<int>(std::lround((i + end) / 2.0L * 360 / Steps)) % 360);
        i = end;
    }
    // The search began at first, so angles past the wrap-around were added last.
    std::sort(angles.begin(), angles.end());
    return angles;
}

// The search samples a row and looks closer only where two samples differ:
// its stretches must still be exactly the pixels above the horizon line,
// in order and apart, also where the line sweeps round the pole.
TEST_F(SkyGeometryTest, TheWindowsStretchesOfARowAreItsPixelsAboveTheHorizonLine) {
    for (const long double latitude : {50.24L, 0.0L, 0.3L, -0.2L, -33.87L, 66.0L, 90.0L}) {
        UseLatitude(latitude);
        long above = 0;
        for (int row = layout::CentreY - layout::DiscRadius + 1; row < layout::CentreY + layout::DiscRadius - 1;
             row += 7) {
            const double dy = row - layout::CentreY;
            // Half the width of the disc in this row, rounded down: 971 in the centre row, and 44
            // in the first row tested, 970 above it.
            const int rim = static_cast<int>(std::sqrt(double{layout::DiscRadius} * layout::DiscRadius - dy * dy));
            std::vector<bool> inStretch(static_cast<std::size_t>(rim) + 1, false);
            // Lets the first stretch begin at 0, since 0 > -2 + 1. After that a gap of at least
            // one pixel is required: a stretch ending at 10 allows the next from 12 on.
            int end = -2;
            for (const WindowStretch& s : WindowStretchesInRow(chart_, layout::CentreX, row, rim)) {
                ASSERT_GT(s.from, end + 1) << latitude << " row " << row << ": stretches touch or overlap";
                ASSERT_LE(s.from, s.to) << latitude << " row " << row;
                ASSERT_LE(s.to, rim) << latitude << " row " << row;
                // Both ends of a stretch belong to it, hence the + 1 for the end of the fill.
                std::fill(inStretch.begin() + s.from, inStretch.begin() + s.to + 1, true);
                end = s.to;
            }
            for (int w = 0; w <= rim; ++w) {
                const bool expected = AboveHorizonLine(chart_, layout::CentreX + w, row);
                above += expected;
                ASSERT_EQ(inStretch[static_cast<std::size_t>(w)], expected) << latitude << " row " << row << " offset " << w;
            }
        }
        // Without this the test would also pass if both functions found nothing above the line.
        EXPECT_GT(above, 1000) << latitude;
    }
}

TEST_F(SkyGeometryTest, DrawTickScaleRunsOneTurnEitherWayIncludingItsEnd) {
    // Ticks run from start in steps up to 360 degrees away in the direction of the step. From -8
    // by 125 they fall at -8, 117 and 242, and 367 is past the end at 352; -8 is read back as 352.
    struct Case { long double start, step; std::vector<int> expected; };
    const Case cases[] = {
        {10, 100, {10, 110, 210, 310}},   // 410 lies beyond start + 360
        {10, -100, {70, 170, 270, 10}},   // the southern scales run down
        {0, 120, {0, 120, 240}},          // the tick at start + 360 falls on the first
        {-8, 125, {117, 242, 352}},
    };
    // A wide pen leaves no diagonal gap for the circle to slip through.
    SetSheetPenWidth(sheet, 3);
    for (const Case& c : cases) {
        ClearSheet(sheet);
        DrawTickScale(sheet, chart_, 500, 700, Black, c.start, c.step);
        std::vector<int> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        // Radius 600 lies midway along the ticks, clear of their ends.
        EXPECT_EQ(TickAngles(sheet.image, 600), expected) << c.start << " " << c.step;
    }
    // Steps of 2.5 degrees do not fall on whole degrees, so the number of ticks is compared
    // instead of their angles: 360 / 2.5 = 144. At radius 950 they stand about 41 pixels apart,
    // far more than the pen's width.
    for (const auto& [step, ticks] : {std::pair{15.0L, 24u}, std::pair{2.5L, 144u}}) {
        ClearSheet(sheet);
        DrawTickScale(sheet, chart_, 900, 1000, Black, 0, step);
        EXPECT_EQ(TickAngles(sheet.image, 950).size(), ticks) << step;
    }
}

TEST_F(SkyGeometryTest, DrawRadialTickMeasuresItsAngleFromStraightDown) {
    SetSheetPenWidth(sheet, 1);
    // The angle is in radians, and the pixel looked at is halfway between the radii 100 and 200.
    DrawRadialTick(sheet, chart_, 100, 200, Black, 90 * DegToRad);
    EXPECT_EQ(CanvasGetPixel(sheet.image, layout::CentreX - 150, layout::CentreY), 0u);  // to the left
    DrawRadialTick(sheet, chart_, 100, 200, Black, 0);
    EXPECT_EQ(CanvasGetPixel(sheet.image, layout::CentreX, layout::CentreY + 150), 0u);  // straight down
    // The side opposite the first tick must stay white, which a mirrored angle or a line drawn
    // through the centre would break.
    EXPECT_EQ(CanvasGetPixel(sheet.image, layout::CentreX + 150, layout::CentreY), 0xFFFFFFu);
}

}  // namespace
