// The print kit "Bastelbogen": one PDF per planisphere with the
// instructions and the sheets at true size, written when a set is complete.
#pragma once

#include <optional>
#include <string>

#include "chart/star_chart.h"
#include "graphics/canvas.h"
#include "kit/kept_sheet.h"

enum class KitPart { Base, Pointer, Cover };

// The sheets of the set being drawn, kept as they were saved.
struct KitState {
    std::optional<KeptSheet> base, pointer, cover;
};

extern KitState Kit;

// A new set begins: sheets kept from an earlier one are dropped.
void ForgetKitSheets();

// The sheet was saved as a BMP; the canvas still holds it. On a set chart
// the cover part is the whole chart.
void KeepSheetForKit(KitPart part, const Canvas& sheet);

struct KitWritten {
    std::string fileName;  // "" when the set is not complete
    std::string notice;    // a word on the paper size, or ""
};

// When the set's sheets are all kept, writes "Bastelbogen" + suffix +
// ".pdf" (or "kombinierteSternkarte.pdf" for a set chart) and drops them.
// A failure throws StepError and leaves an earlier kit as it was.
KitWritten WriteKitOfSet(const StarChart& chart);
