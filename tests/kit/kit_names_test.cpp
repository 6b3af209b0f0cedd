// The names as the kit sets them: placed with the sizes of its fonts across
// the latitudes, and coloured so that they can be read on the disc.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/kit_names.h"
#include "stars/shipped_data.h"
#include "stars/star_fixture.h"
#include "support/name_placement_rules.h"

namespace {

class KitNamesTest : public StarSheetTest {
protected:
    void SetLatitude(long double latitude) {
        Chart.latitude = latitude;
        sky_ = chart();
    }
    StarChart sky_;

    const StarTable stars = ShippedStars();
    const NameTable names = ShippedNames();
};

// The latitudes of the placement's own table, and those where the kit's
// wider letters once crowded a name out (-5, -45) or where a figure has
// stars on the disc but every line across its edge (30: Zirkel, 60:
// Chemischer Ofen), and a turned set chart in the south.
TEST_F(KitNamesTest, TheKitsNamesAreReadableAtEveryLatitude) {
    const std::pair<long double, std::int32_t> cases[] = {{90, 0},  {60, 0},  {50.24L, 0}, {30, 0},    {10, 0},
                                                          {0, 0},   {-0.3L, 0}, {-5, 0},   {-33.9L, 0}, {-33.9L, 137},
                                                          {-45, 0}, {-90, 0}};
    for (const auto& [latitude, rotation] : cases) {
        SCOPED_TRACE(static_cast<double>(latitude));
        SetLatitude(latitude);
        sky_.chartRotation = rotation;
        const NamePlacement placement = PlaceNames(ChartAsDrawn(sky_), stars, names, MeasureSetName);
        name_rules::CheckNamePlacement(sky_, placement, stars, names);
    }
}

TEST_F(KitNamesTest, ConstellationsAreSetInCapitalsAndAtLeastTheirSmallestSizes) {
    EXPECT_EQ(SetText(LabelKind::Constellation, "Gro\u00dfer B\u00e4r"), "GROSSER B\u00c4R");
    EXPECT_EQ(SetText(LabelKind::Star, "Wega"), "Wega");
    // A line of text is as high as its size and a little more.
    EXPECT_GE(MeasureSetName(LabelKind::Constellation, "Leier").height, 7 * 300 / 72.0);
    EXPECT_GE(MeasureSetName(LabelKind::Star, "Wega").height, 6 * 300 / 72.0);
    const TextSize one = MeasureSetName(LabelKind::Star, "Rigil Kentaurus");
    const TextSize two = MeasureSetName(LabelKind::Star, "Rigil\nKentaurus");
    EXPECT_LT(two.width, one.width);
    EXPECT_GT(two.height, 1.8 * one.height);
}

// WCAG's relative luminance and contrast ratio.
double Luminance(double red, double green, double blue) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST(KitNameColours, ContrastAtLeastFourAndAHalfToOne) {
    // The disc as the base sheet paints it: blue (0, 0, 252) in colour,
    // the white paper in black and white.
    const double blue = Luminance(0, 0, 252 / 255.0), white = 1;
    for (const LabelKind kind : {LabelKind::Constellation, LabelKind::Star}) {
        const NameColour light = NameColourOf(kind, true), dark = NameColourOf(kind, false);
        const double onBlue = Luminance(light.red, light.green, light.blue);
        EXPECT_GT(onBlue, blue);  // light text on the blue
        EXPECT_GE(Contrast(onBlue, blue), 4.5);
        const double onWhite = Luminance(dark.red, dark.green, dark.blue);
        EXPECT_LT(onWhite, white);
        EXPECT_GE(Contrast(onWhite, white), 4.5);
    }
}

}  // namespace
