// The names as the kit sets them: placed with the sizes of its fonts across
// the latitudes, and coloured so that they can be read on the disc.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <cairo.h>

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

constexpr int InkWidth = 1340;

// The green of each pixel of an image of the names drawn over the disc's
// blue at half the sheet's size, the disc turned by `turn` (radians) about
// the sheet's origin and moved back into the image.
std::vector<std::uint8_t> NamesInk(const std::vector<PlacedName>& names, double turn,
                                   void (NameLayouts::*draw)(cairo_t*, const std::vector<PlacedName>&, bool),
                                   NameLayouts& layouts) {
    constexpr int Width = InkWidth, Height = 1140;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0, 0, 252 / 255.0);
    cairo_paint(cr);
    cairo_translate(cr, Width / 2.0, Height / 2.0);
    cairo_rotate(cr, turn);
    cairo_translate(cr, -Width / 2.0, -Height / 2.0);
    cairo_scale(cr, 0.5, 0.5);
    (layouts.*draw)(cr, names, true);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    std::vector<std::uint8_t> green;
    const unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            green.push_back(reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(image))[x] >> 8 & 0xFF);
    cairo_surface_destroy(image);
    return green;
}

// The outlines filled where the text is shown: the same ink in the same
// places, for names at every angle, upright and with the disc turned.
TEST_F(KitNamesTest, FilledOutlinesCoverWhatTheTextShows) {
    NameLayouts layouts;
    const NamePlacement placement =
        PlaceNames(ChartAsDrawn(sky_ = chart()), stars, names,
                   [&layouts](LabelKind kind, const std::string& text) { return layouts.Measure(kind, text); });
    ASSERT_GT(placement.names.size(), 50u);
    for (const double turn : {0.0, 2.4}) {
        SCOPED_TRACE(turn);
        const std::vector<std::uint8_t> shown = NamesInk(placement.names, turn, &NameLayouts::Show, layouts);
        const std::vector<std::uint8_t> filled = NamesInk(placement.names, turn, &NameLayouts::Fill, layouts);
        // Glyphs shown stand at whole pixels, outlines where the font has
        // them: the ink is compared in blocks of 4 x 4 pixels, a third of a
        // line's height.
        constexpr int Block = 4;
        std::map<std::pair<int, int>, double> shownBlocks, filledBlocks;
        double shownInk = 0, filledInk = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::pair<int, int> block{static_cast<int>(i % InkWidth) / Block, static_cast<int>(i / InkWidth) / Block};
            shownBlocks[block] += shown[i];
            filledBlocks[block] += filled[i];
            shownInk += shown[i];
            filledInk += filled[i];
        }
        double apart = 0;
        for (auto& [block, ink] : shownBlocks) apart += std::abs(ink - filledBlocks[block]);
        EXPECT_GT(shownInk, 100000);
        EXPECT_NEAR(filledInk, shownInk, 0.05 * shownInk);
        EXPECT_LT(apart, 0.25 * shownInk) << apart / shownInk;
    }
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
