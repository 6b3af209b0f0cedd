// The star catalogue read and drawn by the base sheet's star step, with the
// constellation figures of our data drawn between the stars read, in both
// hemispheres.
#include <cstdint>

#include "dialogue/chart_settings.h"
#include "fuzz_support.h"
#include "sheets/sky_geometry.h"
#include "shell/errors.h"
#include "stars/star_catalogue.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::EnterWorkFolder(argc, argv);
    fuzz::StartWithSheets();
    fuzz::CopyDataFile("STERNB.LIN");
    Chart.colored = true;
    Chart.drawConstellationLines = true;
    Chart.limitingMagnitude = 5;
    ComputeDiscLayout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteFile("STERNE.DAT", data, size);
    for (const long double latitude : {50.24L, -89.9L}) {
        Chart.latitude = latitude;
        Chart.hemisphere = latitude < 0 ? -1 : 1;
        Chart.chartRotation = size % 360;
        ApplyLatitude();
        try {
            DrawStars();
        } catch (const StepError&) {
            // A short file; nothing drawn.
        }
    }
    return 0;
}
