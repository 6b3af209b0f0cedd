// The constellation figure file read and drawn over a fixed star table
// whose stars lie on the disc, beyond its edge and on the same points.
#include <cstdint>
#include <string>

#include "fonts/stroke_text.h"
#include "chart/chart_settings.h"
#include "fuzz_support.h"
#include "graphics/sheet_ops.h"
#include "chart/sky_geometry.h"
#include "shell/failure_report.h"
#include "stars/constellation_lines.h"
#include "stars/star_catalogue.h"

namespace {

StarTable FixedStars() {
    StarTable stars;
    for (int i = 0; i < StarCount; ++i) {
        const auto dec = static_cast<std::int16_t>((i * 37 % 181 - 90) * 300);  // -90 .. 90 degrees
        const auto ra = static_cast<std::int16_t>(i % 7 == 0 ? 0 : i * 13 % 24000);
        stars[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(i % 6000), dec, ra};
    }
    return stars;
}

const StarTable Stars = FixedStars();

StarChart ChartAt(long double latitude) {
    Chart.latitude = latitude;
    return fuzz::DerivedChart();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::EnterWorkFolder(argc, argv);
    fuzz::StartWithSheets();
    Chart.colored = true;
    Chart.drawConstellationLines = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const long double latitude : {50.24L, -33.9L}) {
        const StarChart chart = ChartAt(latitude);
        try {
            TraceConstellationLines(chart, text, "STERNB.LIN", Stars, [](const ConstellationStep& step) {
                if (step.star < 1 || step.star > StarCount) __builtin_trap();
            });
        } catch (const StepError&) {
            // a line too long
        }
    }
    // The file as the base sheet reads it.
    fuzz::WriteFile("STERNB.LIN", data, size);
    try {
        DrawConstellationLines(fuzz::FuzzSheet(), fuzz::DerivedChart(), Stars);
    } catch (const StepError&) {
    }
    return 0;
}
