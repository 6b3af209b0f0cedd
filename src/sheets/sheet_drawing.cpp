/*
 * Turns curves on the sky into pen moves and lines on a sheet, and forms the short number and
 * latitude texts. The curve drawers rest on one rule: the pen stands at the last point handled, so
 * the next point needs only a line or a move to it. The refined drawer hands neighbouring samples
 * to a recursive step, which asks the curve for points in between.
 */
#include "sheets/sheet_drawing.h"

#include <cmath>

#include "chart/chart_settings.h"
#include "base/number_text.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "base/rounding.h"
#include "stars/star_catalogue.h"

void DrawSkyCurve(SheetCanvas& sheet, const SheetPoint& start, std::int32_t first, std::int32_t last,
                  const std::function<SkyPoint(std::int32_t)>& pointAt, std::int32_t color) {
    SheetMoveTo(sheet, start.x, start.y);
    for (std::int32_t i = first; i <= last; ++i) {
        const SkyPoint p = pointAt(i);
        if (p.visible)
            SheetLineTo(sheet, p.point.x, p.point.y, color);
        else
            SheetMoveTo(sheet, p.point.x, p.point.y);
    }
}

namespace {

// Steps up to this length are drawn as they are; at most latitudes every
// step of a circle of altitude is shorter, so nothing is split there.
constexpr long double LongStep = 48;
// Splitting stops after this many halvings of a step.
constexpr int MaxSplits = 12;

long double SheetDistance(const SheetPoint& a, const SheetPoint& b) {
    // The conversion comes before the subtraction, so the difference is taken in floating point
    // and cannot overflow an integer.
    return std::hypot(static_cast<long double>(a.x) - b.x, static_cast<long double>(a.y) - b.y);
}

// Expects the pen at `from` and leaves it at `to`, so the first half must be drawn before the
// second.
void DrawStep(SheetCanvas& sheet, long double fromT, const SkyPoint& from, long double toT, const SkyPoint& to,
              const std::function<SkyPoint(long double)>& pointAt, std::int32_t color, int splits) {
    // A step hidden at both ends stays a plain move. Where the curve jumps, halving does not
    // shorten the gap, so the split count is what ends the recursion.
    if (splits < MaxSplits && (from.visible || to.visible) &&
        SheetDistance(from.point, to.point) > LongStep) {
        const long double midT = (fromT + toT) / 2;
        const SkyPoint mid = pointAt(midT);
        DrawStep(sheet, fromT, from, midT, mid, pointAt, color, splits + 1);
        DrawStep(sheet, midT, mid, toT, to, pointAt, color, splits + 1);
        return;
    }
    if (to.visible)
        SheetLineTo(sheet, to.point.x, to.point.y, color);
    else
        SheetMoveTo(sheet, to.point.x, to.point.y);
}

}  // namespace

void DrawRefinedSkyCurve(SheetCanvas& sheet, long double first, long double last,
                         const std::function<SkyPoint(long double)>& pointAt, std::int32_t color) {
    SkyPoint previous = pointAt(first);
    SheetMoveTo(sheet, previous.point.x, previous.point.y);
    long double previousT = first;
    // The first round is a step from the start to itself. With first 0 and last 2.5 the samples
    // are 0, 1 and 2.
    for (long double t = first; t <= last; ++t) {
        const SkyPoint p = pointAt(t);
        DrawStep(sheet, previousT, previous, t, p, pointAt, color, 0);
        previous = p;
        previousT = t;
    }
}

void DrawDeclinationCircle(SheetCanvas& sheet, const StarChart& chart, long double dec, long double rotation, std::int32_t color) {
    const auto pointAt = [&](std::int32_t i) {
        // 72 steps of 5 degrees make 360, so the last point closes the circle.
        return SkyPoint{ProjectToDisc(chart, rotation + 5 * i, dec), dec, true};
    };
    DrawSkyCurve(sheet, pointAt(0).point, 1, 72, pointAt, color);
}

void DrawCentreCross(SheetCanvas& sheet, const StarChart& chart, std::int32_t color) {
    const SheetPoint& c = chart.DiscCenter;
    SheetLine(sheet, c.x - 5, c.y, c.x + 5, c.y, color);
    SheetLine(sheet, c.x, c.y - 5, c.x, c.y + 5, color);
}

std::string TwoDigitNumber(std::int32_t n) {
    std::string text = FormatNumber(n, 2.0L);
    // Padding blanks go first, then a single digit gets its zero: 5 gives "05", 24 stays.
    text.erase(0, text.find_first_not_of(' '));
    return text.size() == 1 ? "0" + text : text;
}

std::string LatitudeText(const StarChart& chart, const std::string& degreeSign) {
    return FormatNumber(Round(std::fabs(chart.settings.latitude)), 2.0L) + degreeSign +
           (Northern(chart) ? " n.B." : " s.B.");
}
