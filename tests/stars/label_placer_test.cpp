// The names placed on the shipped catalogue, figures and names across the
// latitudes and on a turned set chart, judged by geometry of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "stars/label_placer.h"
#include "stars/shipped_data.h"
#include "stars/star_fixture.h"
#include "support/name_placement_rules.h"

namespace {

// Sizes near those of the kit's fonts: 7 pt letters spaced apart, 6 pt
// italics (a byte for a letter makes umlauts a little wider).
TextSize ModelSize(LabelKind kind, const std::string& text) {
    const std::size_t lineBreak = text.find('\n');
    const double lines = lineBreak == std::string::npos ? 1 : 2;
    const double longest = static_cast<double>(
        lineBreak == std::string::npos ? text.size() : std::max(lineBreak, text.size() - lineBreak - 1));
    return kind == LabelKind::Constellation ? TextSize{17 * longest, 34 * lines} : TextSize{13 * longest, 29 * lines};
}

class LabelPlacerTest : public StarSheetTest {
protected:
    void SetLatitude(long double latitude, std::int32_t rotation = 0) {
        Chart.latitude = latitude;
        sky_ = chart();
        sky_.chartRotation = rotation;
    }
    StarChart sky_;

    void CheckPlacement(const NamePlacement& placement) {
        name_rules::CheckNamePlacement(sky_, placement, stars, names);
    }

    const StarTable stars = ShippedStars();
    const NameTable names = ShippedNames();
};

// From the pole, where few figures are on the disc, to the equator, where
// the whole sky is, and south of it, where the crowded southern sky about
// the pole comes to the middle of the disc, a degree a few pixels.
TEST_F(LabelPlacerTest, NamesAreReadableAtEveryLatitude) {
    for (const long double latitude : {90.0L, 50.0L, 10.0L, 0.0L, -0.3L, -33.9L, -90.0L}) {
        SCOPED_TRACE(static_cast<double>(latitude));
        SetLatitude(latitude);
        CheckPlacement(PlaceNames(ChartAsDrawn(sky_), stars, names, ModelSize));
    }
}

TEST_F(LabelPlacerTest, NamesTurnWithTheSetChart) {
    SetLatitude(50.24L);
    const NamePlacement plain = PlaceNames(ChartAsDrawn(sky_), stars, names, ModelSize);
    SetLatitude(50.24L, 137);
    const NamePlacement turned = PlaceNames(ChartAsDrawn(sky_), stars, names, ModelSize);
    CheckPlacement(turned);
    EXPECT_EQ(plain.names.size(), turned.names.size());
}

}  // namespace
