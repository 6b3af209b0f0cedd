// The names on the turnable view's disc image: drawn where they were
// placed and nowhere else, in the kit's colours, large enough to read on a
// small screen, with the kit's placement where its sizes suffice.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_settings.h"
#include "graphics/canvas.h"
#include "kit/kit_names.h"
#include "kit/view_names.h"
#include "sheets/planisphere_parts.h"
#include "support/name_ink.h"
#include "support/working_folder.h"

namespace {

constexpr int SheetW = 2680, SheetH = 2280;

StarChart ChartAt(long double latitude, bool colored) {
    ChartSettings settings;
    settings.latitude = latitude;
    settings.colored = colored;
    return DeriveChart(settings, AnswerTexts{}, {SheetW, SheetH, 40});
}

// The parts of a base sheet of one colour under a cover without paper.
PlanisphereParts PlainParts(const StarChart& chart, std::uint32_t disc, int width, int height) {
    Canvas sheet;
    CanvasResize(sheet, SheetW, SheetH);
    for (auto& p : sheet.pixels) p = disc;
    return PreparePlanisphere(sheet, sheet, CoverPaper(static_cast<std::size_t>(SheetW) * SheetH, 0),
                              PlanisphereOnSheet(chart), width, height);
}

class ViewNamesTest : public ::testing::Test {
protected:
    testsupport::WorkingFolder folder_;
};

TEST_F(ViewNamesTest, NamesAreDrawnInTheirBoxesAndNowhereElse) {
    struct Case {
        const char* what;
        long double latitude;
        bool colored;
        std::uint32_t disc;  // 0x00BBGGRR
        int width, height;
    };
    const Case cases[] = {
        {"north, blue disc, half size", 50.24L, true, 0xFC0000, 1340, 1140},
        {"south, blue disc, a screen of 1920 x 1080", -33.9L, true, 0xFC0000, 1920, 1080},
        {"north, black and white, a small window", 50.24L, false, 0xFFFFFF, 536, 456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StarChart chart = ChartAt(c.latitude, c.colored);
        PlanisphereParts parts = PlainParts(chart, c.disc, c.width, c.height);
        const std::vector<std::uint32_t> plain = parts.disc;
        const std::vector<PlacedName> names = PlaceViewNames(chart, parts.scale).names;
        ASSERT_GT(names.size(), 50u);
        DrawViewNames(parts, chart, names);

        std::vector<labels::Box> boxes;
        for (const PlacedName& name : names) boxes.push_back(testsupport::BoxOnImage(parts, chart, name));
        // Every pixel the names changed lies in a name's box (antialiasing
        // reaches a pixel beyond it).
        std::size_t changed = 0, stray = 0;
        for (int y = 0; y < parts.discSize; ++y)
            for (int x = 0; x < parts.discSize; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * parts.discSize + x;
                if (parts.disc[i] == plain[i]) continue;
                ++changed;
                const labels::Vector middle{x + 0.5, y + 0.5};
                bool inBox = false;
                for (const labels::Box& box : boxes) inBox = inBox || labels::BoxMeetsDisc(box, middle, 1.5);
                stray += inBox ? 0 : 1;
            }
        EXPECT_GT(changed, 1000u);
        EXPECT_EQ(stray, 0u) << "of " << changed << " changed pixels";
        // Every name's box holds ink of its kind.
        for (const PlacedName& name : names) EXPECT_TRUE(testsupport::BoxHasInk(parts, chart, name)) << name.name;
    }
}

TEST_F(ViewNamesTest, TheKitsPlacementWhereItsSizesCanBeReadLargerNamesOnASmallScreen) {
    const StarChart chart = ChartAt(50.24L, true);
    // Half the sheet's size: a line of the kit's 6 pt is 14 pixels high there.
    EXPECT_EQ(ViewNameEnlargement(0.5), 1);
    NameLayouts layouts;
    const NamePlacement kit = PlaceKitNames(layouts, chart);
    const NamePlacement half = PlaceViewNames(chart, 0.5);
    ASSERT_EQ(half.names.size(), kit.names.size());
    for (std::size_t i = 0; i < kit.names.size(); ++i) {
        EXPECT_EQ(half.names[i].text, kit.names[i].text);
        EXPECT_EQ(half.names[i].box.centre.x, kit.names[i].box.centre.x) << kit.names[i].name;
        EXPECT_EQ(half.names[i].box.centre.y, kit.names[i].box.centre.y) << kit.names[i].name;
    }
    // A little under a third of the sheet's size (a screen 700 pixels
    // high): the names grow to stay readable, and the placer still finds
    // room for all.
    const double small = 0.3;
    EXPECT_GT(ViewNameEnlargement(small), 1);
    const NamePlacement view = PlaceViewNames(chart, small);
    for (const PlacedName& name : view.names) {
        if (name.kind == LabelKind::Star) {
            EXPECT_GE(2 * name.box.halfHeight * small, ViewStarNameMinPixels) << name.name;
        }
    }
    EXPECT_EQ(view.names.size(), kit.names.size());
}

}  // namespace
