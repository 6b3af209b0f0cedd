// Drawing in the polar frame of the disc: radial ticks, tick scales and
// letters turned towards a direction.
#include <cmath>
#include <string>

#include "fonts/stroke_text.h"
#include "graphics/sheet_ops.h"
#include "chart/sky_geometry.h"
#include "sheets/disc_drawing.h"
#include "base/rounding.h"

void DrawRadialTick(SheetCanvas& sheet, const StarChart& chart, std::int32_t r1, std::int32_t r2, std::int32_t color, long double angle) {
    const long double s = std::sin(-angle);
    const long double c = std::cos(-angle);
    const SheetPoint& centre = chart.DiscCenter;
    SheetLine(sheet, Round(r1 * s) + centre.x, Round(r1 * c) + centre.y, Round(r2 * s) + centre.x,
              Round(r2 * c) + centre.y, color);
}

void DrawTickScale(SheetCanvas& sheet, const StarChart& chart, std::int32_t r1, std::int32_t r2, std::int32_t color, long double start,
                   long double step) {
    long double f = start;
    do {
        DrawRadialTick(sheet, chart, r1, r2, color, f * DegToRad);
        f += step;
    } while (start - 360 <= f && f <= start + 360);
}

void DrawOrientedLetter(SheetCanvas& sheet, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        char letter, std::int32_t color) {
    // The direction from the first point to the second, counter-clockwise
    // from the x axis with y up: -180 < theta <= 180, straight left 180, and
    // 0 where the two points coincide.
    const long double up = y1 - y2;
    const long double right = x2 - x1;
    const std::int32_t theta = Round(std::atan2(up, right) / DegToRad);
    DrawStrokeTextAngle(sheet, x2, y2, theta - 90, std::string(1, letter), color);
}
