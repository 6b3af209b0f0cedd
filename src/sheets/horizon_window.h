// The cover's grey disc with the horizon window: DrawHorizonWindow and its
// two passes, TraceHorizonWindow and CutHorizonWindow; the trace's row
// markers (Cover). Centre (cx, cy) and radius r of the disc in sheet pixels.
#pragma once

#include <cstdint>

#include "chart/horizon_geometry.h"
#include "graphics/sheet_ops.h"

struct CoverSheetState {
    RowMarks FilledRows{};  // rows the window trace reached
};

extern CoverSheetState Cover;

// The grey disc of palette colour `color` at fill intensity `level`
// (SetFill's 0..255) with the window whitened; nothing on a set chart.
void DrawHorizonWindow(SheetCanvas& sheet, const StarChart& chart, std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t color,
                       std::int32_t level);

// Follows the horizon from its equator-side point up the right-hand side and
// whitens each row from the outline to its mirror image (when `paint`).
void TraceHorizonWindow(SheetCanvas& sheet, const StarChart& chart, std::int32_t cx, std::int32_t cy, std::int32_t r, bool paint);

// Whitens, row by row, every pixel of the disc above the horizon line. Where
// the trace finds the whole window this adds nothing; near the equator the
// horizon sweeps round the celestial pole between two trace points and the
// trace misses the rows below them.
void CutHorizonWindow(SheetCanvas& sheet, const StarChart& chart, std::int32_t cx, std::int32_t cy, std::int32_t r);
