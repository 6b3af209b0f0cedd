// The equation-of-time table read from any text, and the pointer sheet with
// its loop drawn from the same text as "ZEITGL.DAT", in both hemispheres.
#include <cstdint>
#include <string>

#include "fonts/stroke_text.h"
#include "chart/chart_settings.h"
#include "fuzz_support.h"
#include "sheets/equation_of_time_table.h"
#include "sheets/sheets.h"
#include "chart/sky_geometry.h"
#include "shell/failure_report.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::EnterWorkFolder(argc, argv);
    fuzz::StartWithSheets();
    Chart.colored = true;
    Chart.drawEotLoop = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        ReadEquationOfTimeTable(text, "ZEITGL.DAT");
    } catch (const StepError&) {
        return 0;  // the pointer would stop at the same line
    }
    fuzz::WriteFile("ZEITGL.DAT", data, size);
    const long double latitude = size % 2 == 0 ? 50.24L : -33.9L;
    Chart.latitude = latitude;
    DrawPointerSheet(fuzz::FuzzSheet(), fuzz::DerivedChart());
    return 0;
}
