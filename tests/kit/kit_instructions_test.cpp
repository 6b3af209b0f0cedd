// The instruction page names the zone meridian the hour ring counts in, as
// the user typed it.
#include "kit/kit_instructions.h"

#include <gtest/gtest.h>

#include "chart/star_chart.h"

namespace {

TEST(KitInstructions, NameTheZoneMeridianWithItsDecimalAndSide) {
    struct Case {
        long double meridian;
        const char* named;
    };
    for (const Case c : {Case{15, "des Zonenmeridians 15\u00b0 \u00f6.L."}, Case{82.5L, "des Zonenmeridians 82,5\u00b0 \u00f6.L."},
                         Case{-52.5L, "des Zonenmeridians 52,5\u00b0 w.L."}, Case{0, "des Zonenmeridians 0\u00b0 w.L."}}) {
        StarChart chart;
        chart.settings.useZoneTime = true;
        chart.settings.zoneMeridian = c.meridian;
        EXPECT_NE(InstructionMarkup(chart).find(c.named), std::string::npos) << c.named;
    }
}

}  // namespace
