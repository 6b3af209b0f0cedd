// The names file read from any text, and what it reads placed on the
// shipped catalogue's chart in both hemispheres.
#include <cstdint>
#include <string>

#include "base/errors.h"
#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "fonts/stroke_text.h"
#include "graphics/surfaces.h"
#include "fuzz_support.h"
#include "stars/label_chart.h"
#include "stars/label_placer.h"
#include "stars/name_table.h"
#include "stars/star_catalogue.h"

namespace {

// Start-up reads this star table once and the runs share it. Each input is parsed into names, and
// if that succeeds they are placed on a chart whose latitude and rotation both follow from the
// input's length.
StarTable Catalogue;

// Needs no font: the width grows with the byte count, so five bytes measure 85 by 34 for a
// constellation and 65 by 29 otherwise.
TextSize Size(LabelKind kind, const std::string& text) {
    const double characters = static_cast<double>(text.size());
    return kind == LabelKind::Constellation ? TextSize{17 * characters, 34} : TextSize{13 * characters, 29};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::EnterWorkFolder(argc, argv);
    fuzz::StartWithSheets();
    fuzz::CopyDataFile("STERNE.DAT");
    Catalogue = ReadStarTable("STERNE.DAT");
    Chart.limitingMagnitude = 4.5L;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    NameTable names;
    try {
        names = ParseNameTable(text, "NAMEN.TXT");
    } catch (const StepError&) {
        return 0;  // a damaged record, reported
    }
    const long double latitude = size % 2 == 0 ? 50.24L : -89.9L;
    // Must be set before DerivedChart builds the chart from it; 725 bytes, for example, give
    // latitude -89.9 and rotation 5.
    Chart.latitude = latitude;
    StarChart sky = fuzz::DerivedChart();
    sky.chartRotation = static_cast<std::int32_t>(size % 360);
    PlaceNames(ChartAsDrawn(sky), Catalogue, names, Size);
    return 0;
}
