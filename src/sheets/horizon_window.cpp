// The cover's grey disc with the window of the sky above the horizon.
#include "sheets/horizon_window.h"

#include <cmath>

#include "dialogue/chart_settings.h"
#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "sheets/sheet_drawing.h"
#include "sheets/sheets.h"
#include "shell/rounding.h"

CoverSheetState Cover;

namespace {

// Rows beyond the marker table lie far off the sheet; they are never marked.
bool RowMarked(std::int32_t row) {
    return row >= 0 && row < static_cast<std::int32_t>(Cover.FilledRows.size()) &&
           Cover.FilledRows[static_cast<std::size_t>(row)];
}

void MarkRow(std::int32_t row) {
    if (row >= 0 && row < static_cast<std::int32_t>(Cover.FilledRows.size()))
        Cover.FilledRows[static_cast<std::size_t>(row)] = true;
}

// The rows from just above `from` up to `to`, each from the outline to its
// mirror image; the bottom rim of the disc stays grey.
void FillClimbingRows(const SheetPoint& from, const SheetPoint& to, std::int32_t cx,
                      std::int32_t cy, std::int32_t r, bool paint) {
    const long double slope = static_cast<long double>(to.x - from.x) / (to.y - from.y);
    for (std::int32_t row = from.y - 1; row >= to.y; --row) {
        const std::int32_t x = Round(slope * (row - from.y) + from.x);
        if (paint && row < cy + r - 1) SheetLine(x - 1, row, 2 * cx - x + 1, row, White);
    }
}

// The largest w with the pixels (cx .. cx + w, row) above the horizon line,
// or -1 when the row's centre pixel is not. Along a row the window is one
// stretch symmetric about the meridian, so a bisection finds its end.
std::int32_t WindowHalfWidth(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t row) {
    const std::int32_t dy = row - cy;
    const std::int32_t rim = static_cast<std::int32_t>(std::sqrt(static_cast<long double>(r) * r - dy * dy));
    if (!AboveHorizonLine(cx, row)) return -1;
    std::int32_t inside = 0;
    std::int32_t outside = rim + 1;
    while (outside - inside > 1) {
        const std::int32_t mid = (inside + outside) / 2;
        (AboveHorizonLine(cx + mid, row) ? inside : outside) = mid;
    }
    return inside;
}

}  // namespace

bool AboveHorizonLine(std::int32_t x, std::int32_t y) {
    const long double dx = x - Sky.DiscCenter.x;
    const long double dy = y - Sky.DiscCenter.y;
    const long double rho = std::sqrt(dx * dx + dy * dy);
    const long double latitude = Chart.latitude;
    const long double dec = Sky.NorthernLayout ? 90 - rho * (180 - latitude) / Sky.DiscRadius
                                               : rho * (latitude + 180) / Sky.DiscRadius - 90;
    // At sidereal time 0 the hour angle is the sheet angle up to its sign.
    const long double cosHourAngle = rho == 0 ? 1 : dy / rho;
    const long double d = dec * Sky.DegToRad;
    const long double sinAltitude =
        Sky.SinLatitude * std::sin(d) + Sky.CosLatitude * std::cos(d) * cosHourAngle;
    return sinAltitude > std::sin(HorizonAltitude * Sky.DegToRad);
}

void TraceHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r, bool paint) {
    const long double firstAzimuth = Sky.NorthernLayout ? 0.5L : 180.5L;
    SheetPoint previous = HorizonPoint(firstAzimuth, HorizonAltitude).point;
    MarkRow(previous.y);
    for (std::int32_t i = 1; i <= 360; ++i) {
        const SheetPoint p = HorizonPoint(i + firstAzimuth, HorizonAltitude).point;
        if (p.y == previous.y) continue;
        if (!RowMarked(p.y) && p.y < previous.y) FillClimbingRows(previous, p, cx, cy, r, paint);
        MarkRow(p.y);
        previous = p;
    }
}

void CutHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r) {
    for (std::int32_t row = cy - r + 1; row < cy + r - 1; ++row) {
        const std::int32_t w = WindowHalfWidth(cx, cy, r, row);
        // A one-pixel line leaves out its end point.
        if (w >= 0) SheetLine(cx - w, row, cx + w + 1, row, White);
    }
}

void DrawHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t color,
                       std::int32_t level) {
    const bool cut = !Chart.drawSetChart;
    if (cut) SheetDisc(cx, cy, r, color, level);
    Cover.CoverLineColour = Chart.drawSetChart ? LightGray : Black;
    Cover.FilledRows.fill(false);
    TraceHorizonWindow(cx, cy, r, cut);
    if (!cut) return;
    const std::int32_t penWidth = Surfaces.grGrafikBMP.pen.width;
    SetSheetPenWidth(1);
    CutHorizonWindow(cx, cy, r);
    SetSheetPenWidth(penWidth);
}
