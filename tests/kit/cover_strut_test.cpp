// The card cover's strut: 5 mm wide about the meridian, from the window's
// upper edge, where the polar horizon lies, to 4 mm below the centre, in
// the window all the way, at every latitude and in both hemispheres.
#include "kit/cover_strut.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/chart_settings.h"
#include "chart/horizon_geometry.h"
#include "chart/sky_geometry.h"
#include "support/sheet_layout.h"

namespace {

constexpr double PixelsPerMm = 300 / 25.4;

StarChart ChartAt(long double latitude) {
    ChartSettings settings;
    settings.latitude = latitude;
    return DeriveChart(settings, AnswerTexts{}, {2680, 2280, 40});
}

// Where the meridian meets the horizon line above the pole: the polar
// horizon, |latitude| + 0.5 degrees from the pole, in the projection that
// puts the disc's rim 180 - |latitude| degrees from it.
double PolarHorizonY(long double latitude) {
    const long double polar = std::fabs(latitude);
    return layout::CentreY + 0.5 - static_cast<double>((polar + 0.5L) * layout::DiscRadius / (180 - polar));
}

// The side's column is window from its edge down to the end, and sky below
// the horizon line just above the edge.
void ExpectSideInWindow(const StarChart& chart, double x, double edge, double end) {
    const auto column = static_cast<std::int32_t>(std::floor(x));
    EXPECT_FALSE(AboveHorizonLine(chart, column, static_cast<std::int32_t>(edge) - 1)) << "above the edge at x " << x;
    int outside = 0;
    for (auto row = static_cast<std::int32_t>(edge); row < end; ++row) outside += !AboveHorizonLine(chart, column, row);
    EXPECT_EQ(outside, 0) << "pixels of the side at x " << x << " outside the window";
}

TEST(CoverStrut, RunsFromThePolarHorizonToBelowTheCentreInsideTheWindow) {
    for (const long double latitude : {53.55L, -33.92L, 50.24L, 66.5L, 0.0L, 0.3L, -0.3L, 89.0L, -89.0L}) {
        SCOPED_TRACE(testing::Message() << "latitude " << static_cast<double>(latitude));
        const StarChart chart = ChartAt(latitude);
        const CardStrut strut = CoverStrut(chart);
        const double meridian = layout::CentreX + 0.5, centre = layout::CentreY + 0.5;
        EXPECT_NEAR(strut.right - strut.left, 5 * PixelsPerMm, 1e-9);
        EXPECT_NEAR(meridian - strut.left, strut.right - meridian, 1e-9);
        EXPECT_NEAR(strut.end - centre, 4 * PixelsPerMm, 1e-9);
        // Beside the meridian the horizon has bent down by no more than a few
        // pixels; the moved latitude of the poles and the equator as much.
        const double expected = PolarHorizonY(chart.Latitude);
        EXPECT_NEAR(strut.leftEdge, expected, 4);
        EXPECT_NEAR(strut.rightEdge, expected, 4);
        EXPECT_LE(std::max(strut.leftEdge, strut.rightEdge), layout::CentreY);
        ExpectSideInWindow(chart, strut.left, strut.leftEdge, strut.end);
        ExpectSideInWindow(chart, strut.right, strut.rightEdge, strut.end);
    }
}

}  // namespace
