// The cover's grey disc with the window of the sky above the horizon.
#include "sheets/horizon_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/chart_settings.h"
#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "sheets/sheet_drawing.h"
#include "sheets/sheets.h"
#include "base/rounding.h"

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

// Offsets from the meridian where the cut samples a row before it looks
// closer; a stretch of the window narrower than this between two samples
// could only be missed where the horizon touches a row.
constexpr std::int32_t SampleStep = 16;

void WhitenStretch(std::int32_t cx, std::int32_t row, std::int32_t from, std::int32_t to) {
    // A one-pixel line leaves out its end point.
    if (from == 0) {
        SheetLine(cx - to, row, cx + to + 1, row, White);
        return;
    }
    SheetLine(cx + from, row, cx + to + 1, row, White);
    SheetLine(cx - to, row, cx - from + 1, row, White);
}

// The last offset between `same` and `other` (whose pixels differ in being
// above the horizon line) that is like `same`.
std::int32_t LastLike(std::int32_t cx, std::int32_t row, std::int32_t same, std::int32_t other) {
    const bool state = AboveHorizonLine(cx + same, row);
    while (std::abs(other - same) > 1) {
        const std::int32_t mid = (same + other) / 2;
        (AboveHorizonLine(cx + mid, row) == state ? same : other) = mid;
    }
    return same;
}

// The window is symmetric about the meridian, so one half of the row is
// searched and each stretch found is whitened on both sides.
void CutRow(std::int32_t cx, std::int32_t row, std::int32_t rim) {
    std::int32_t previous = 0;
    bool previousAbove = AboveHorizonLine(cx, row);
    std::int32_t start = 0;
    for (std::int32_t w = std::min(SampleStep, rim); previous < rim; w = std::min(w + SampleStep, rim)) {
        const bool above = AboveHorizonLine(cx + w, row);
        if (above != previousAbove) {
            const std::int32_t edge = LastLike(cx, row, previous, w);
            if (previousAbove) WhitenStretch(cx, row, start, edge);
            start = edge + 1;
        }
        previous = w;
        previousAbove = above;
    }
    if (previousAbove) WhitenStretch(cx, row, start, rim);
}

}  // namespace

namespace {

// Along the ray from the pole (the centre) to a pixel the hour angle H
// stays and the declination runs from the pole's to the pixel's. The
// altitude's sine, f(d) = sin(latitude) sin(d) + cos(latitude) cos(H) cos(d),
// has at most one lowest point on that way, only where cos(H) < 0, with the
// value -sqrt(sin^2(latitude) + cos^2(latitude) cos^2(H)). The pixel lies
// beyond it when f grows from the pixel outwards, that is when f' has the
// sign of the way out (declination falling in the northern layout).
bool HorizonBetweenPoleAnd(double sinDec, double cosDec, double cosHourAngle) {
    if (cosHourAngle >= 0) return false;
    const double sinLatitude = static_cast<double>(Sky.SinLatitude);
    const double cosLatitude = static_cast<double>(Sky.CosLatitude);
    const double slope = sinLatitude * cosDec - cosLatitude * cosHourAngle * sinDec;  // f'(d)
    const bool beyond = Northern() ? slope < 0 : slope > 0;
    const double lowest = -std::hypot(sinLatitude, cosLatitude * cosHourAngle);
    return beyond && lowest < std::sin(static_cast<double>(HorizonAltitude * Sky.DegToRad));
}

}  // namespace

// Near the equator the sky round the lower pole lies a hair above the
// horizon line, and the disc shows that pole as its whole rim: a sliver of
// sky along the rim, cut off from the window by the horizon, which would
// part the grey disc from the rest of the cover. The window is what the
// visible pole sees without the horizon in between, so it ends at its
// outline.
bool AboveHorizonLine(std::int32_t x, std::int32_t y) {
    const long double dx = x - Sky.DiscCenter.x;
    const long double dy = y - Sky.DiscCenter.y;
    const long double rho = std::sqrt(dx * dx + dy * dy);
    const long double latitude = Sky.Latitude;
    const long double dec = Northern() ? 90 - rho * (180 - latitude) / Sky.DiscRadius
                                               : rho * (latitude + 180) / Sky.DiscRadius - 90;
    // At sidereal time 0 the hour angle is the sheet angle up to its sign.
    const long double cosHourAngle = rho == 0 ? 1 : dy / rho;
    // The cut asks this for a quarter of a million pixels; double precision
    // tells a pixel's side of the line as well and is several times faster.
    const double d = static_cast<double>(dec * Sky.DegToRad);
    const double sinDec = std::sin(d);
    const double cosDec = std::cos(d);
    const long double sinAltitude = Sky.SinLatitude * sinDec + Sky.CosLatitude * cosDec * cosHourAngle;
    return sinAltitude > std::sin(HorizonAltitude * Sky.DegToRad) &&
           !HorizonBetweenPoleAnd(sinDec, cosDec, static_cast<double>(cosHourAngle));
}

void TraceHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r, bool paint) {
    Cover.FilledRows.fill(false);
    const long double firstAzimuth = Northern() ? 0.5L : 180.5L;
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
        const long double dy = row - cy;
        CutRow(cx, row, static_cast<std::int32_t>(std::sqrt(static_cast<long double>(r) * r - dy * dy)));
    }
}

void DrawHorizonWindow(std::int32_t cx, std::int32_t cy, std::int32_t r, std::int32_t color,
                       std::int32_t level) {
    // A set chart has no grey disc: its lines go over the turned base sheet.
    if (Chart.drawSetChart) return;
    SheetDisc(cx, cy, r, color, level);
    TraceHorizonWindow(cx, cy, r, true);
    const std::int32_t penWidth = SheetPenWidth();
    SetSheetPenWidth(1);
    CutHorizonWindow(cx, cy, r);
    SetSheetPenWidth(penWidth);
}
