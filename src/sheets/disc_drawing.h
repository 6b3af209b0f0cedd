// Drawing in the polar frame of the disc: radial ticks, tick scales and
// letters turned towards a direction. Angles in degrees, except
// DrawRadialTick, which takes radians; radii and points in sheet pixels.
#pragma once

#include <cstdint>

#include "chart/star_chart.h"
#include "graphics/sheet_ops.h"

void DrawRadialTick(SheetCanvas& sheet, const StarChart& chart, std::int32_t r1, std::int32_t r2, std::int32_t color, long double angle);
void DrawTickScale(SheetCanvas& sheet, const StarChart& chart, std::int32_t r1, std::int32_t r2, std::int32_t color, long double start,
                   long double step);
void DrawOrientedLetter(SheetCanvas& sheet, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        char letter, std::int32_t color);
