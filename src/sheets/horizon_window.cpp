// The cover's grey disc with the window of the sky above the horizon: the
// drawing; where the window runs is the horizon geometry's.
#include "sheets/horizon_window.h"

#include <cmath>

#include "chart/horizon_geometry.h"
#include "graphics/palette.h"
#include "graphics/sheet_ops.h"

CoverSheetState Cover;

namespace {

// The rows from just above `from` up to `to`, each from the outline to its
// mirror image; the bottom rim of the disc stays grey.
void FillClimbingRows(SheetCanvas& sheet, const SheetPoint& from, const SheetPoint& to, std::int32_t cx,
                      std::int32_t cy, std::int32_t r, bool paint) {
    for (std::int32_t row = from.y - 1; row >= to.y; --row) {
        const std::int32_t x = ClimbingRowX(from, to, row);
        if (paint && row < cy + r - 1) SheetLine(sheet, x - 1, row, 2 * cx - x + 1, row, White);
    }
}

// A stretch of the right half and its mirror image on the left.
void WhitenStretch(SheetCanvas& sheet, std::int32_t cx, std::int32_t row, const WindowStretch& stretch) {
    // A one-pixel line leaves out its end point.
    if (stretch.from == 0) {
        SheetLine(sheet, cx - stretch.to, row, cx + stretch.to + 1, row, White);
        return;
    }
    SheetLine(sheet, cx + stretch.from, row, cx + stretch.to + 1, row, White);
    SheetLine(sheet, cx - stretch.to, row, cx - stretch.from + 1, row, White);
}

}  // namespace

void TraceHorizonWindow(SheetCanvas& sheet, const StarChart& chart, std::int32_t cx, std::int32_t cy, std::int32_t r, bool paint) {
    for (const auto& [from, to] : HorizonOutlineClimbs(chart, Cover.FilledRows))
        FillClimbingRows(sheet, from, to, cx, cy, r, paint);
}

void CutHorizonWindow(SheetCanvas& sheet, const StarChart& chart, std::int32_t cx, std::int32_t cy, std::int32_t r) {
    for (std::int32_t row = cy - r + 1; row < cy + r - 1; ++row) {
        const long double dy = row - cy;
        const auto rim = static_cast<std::int32_t>(std::sqrt(static_cast<long double>(r) * r - dy * dy));
        for (const WindowStretch& stretch : WindowStretchesInRow(chart, cx, row, rim)) WhitenStretch(sheet, cx, row, stretch);
    }
}

void DrawHorizonWindow(SheetCanvas& sheet, const StarChart& chart, std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t color,
                       std::int32_t level) {
    // A set chart has no grey disc: its lines go over the turned base sheet.
    if (chart.settings.drawSetChart) return;
    SheetDisc(sheet, cx, cy, r, color, level);
    TraceHorizonWindow(sheet, chart, cx, cy, r, true);
    const std::int32_t penWidth = SheetPenWidth(sheet);
    SetSheetPenWidth(sheet, 1);
    CutHorizonWindow(sheet, chart, cx, cy, r);
    SetSheetPenWidth(sheet, penWidth);
}
