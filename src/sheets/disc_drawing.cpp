// Drawing in the polar frame of the disc: radial ticks, tick scales and
// letters turned towards a direction.
#include <algorithm>
#include <cmath>
#include <string>

#include "fonts/stroke_text.h"
#include "graphics/sheet_ops.h"
#include "chart/sky_geometry.h"
#include "sheets/disc_drawing.h"
#include "base/rounding.h"

void DrawRadialTick(std::int32_t r1, std::int32_t r2, std::int32_t color, long double angle) {
    const long double s = std::sin(-angle);
    const long double c = std::cos(-angle);
    const SheetPoint& centre = Sky.DiscCenter;
    SheetLine(Round(r1 * s) + centre.x, Round(r1 * c) + centre.y, Round(r2 * s) + centre.x,
              Round(r2 * c) + centre.y, color);
}

void DrawTickScale(std::int32_t r1, std::int32_t r2, std::int32_t color, long double start,
                   long double step) {
    long double f = start;
    do {
        DrawRadialTick(r1, r2, color, f * Sky.DegToRad);
        f += step;
    } while (start - 360 <= f && f <= start + 360);
}

void DrawOrientedLetter(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        char letter, std::int32_t color) {
    const long double dx = x2 - x1;
    const long double dy = y2 - y1;
    // The half-angle form has its singular point straight to the left, where
    // it would turn the letter to face right; that direction is 180 degrees.
    const bool straightLeft = dy == 0 && dx < 0;
    const long double d = std::max(std::sqrt(dx * dx + dy * dy) + dx, 1e-10L);
    const std::int32_t theta =
        straightLeft ? 180 : Round(2 * std::atan((y1 - y2) / d) / Sky.DegToRad);
    DrawStrokeTextAngle(x2, y2, theta - 90, std::string(1, letter), color);
}
