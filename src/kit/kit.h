// The print kit "Bastelbogen": one PDF per planisphere with the
// instructions and the sheets at true size, written when a set is complete.
#pragma once

#include <string>

#include "chart/star_chart.h"
#include "graphics/packed_sheet.h"

// The saved sheets of a complete set: the base sheet, the pointer and the
// cover, or for a set chart only `cover`, the chart.
struct KitSheets {
    const PackedSheet* base = nullptr;
    const PackedSheet* pointer = nullptr;
    const PackedSheet* cover = nullptr;
};

struct KitWritten {
    std::string fileName;
    std::string notice;    // a word on the paper size, or ""
};

// Writes "Bastelbogen" + suffix + ".pdf" (or "kombinierteSternkarte.pdf"
// for a set chart) of the set's sheets. A failure throws StepError and
// leaves an earlier kit as it was.
KitWritten WriteKitOfSet(const StarChart& chart, const KitSheets& sheets);
