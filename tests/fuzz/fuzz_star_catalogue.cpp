// The star catalogue read and drawn by the base sheet's star step, with the
// constellation figures of our data drawn between the stars read, in both
// hemispheres.
#include <cstdint>
#include <utility>

#include "fonts/stroke_text.h"
#include "chart/chart_settings.h"
#include "fuzz_support.h"
#include "chart/sky_geometry.h"
#include "shell/failure_report.h"
#include "stars/star_catalogue.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::EnterWorkFolder(argc, argv);
    fuzz::StartWithSheets();
    fuzz::CopyDataFile("STERNB.LIN");
    Chart.colored = true;
    Chart.drawConstellationLines = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("STERNE.DAT", data, size);
    // The second pass with a low limit: a bright star fills the sheet, and
    // one such pass is enough.
    for (const auto& [latitude, limit] : {std::pair{50.24L, 5.0L}, std::pair{-89.9L, -10.0L}}) {
        Chart.latitude = latitude;
        Chart.limitingMagnitude = limit;
        StarChart chart = fuzz::DerivedChart();
        chart.chartRotation = static_cast<std::int32_t>(size % 360);
        try {
            DrawStars(fuzz::FuzzSheet(), chart);
        } catch (const StepError&) {
            // A short file; nothing drawn.
        }
    }
    return 0;
}
