// The sky below the horizon marked over a picture of the star disc: a
// translucent dark shade on the disc outside the window, and the horizon in
// a colour of its own. Vector paths, so that the set chart's page keeps its
// image as it is and shows the horizon sharp at any size.
#pragma once

#include <cstdint>

#include <cairo.h>

#include "chart/star_chart.h"

// Both, with the context's user space in sheet pixels (a pixel (x, y)
// covering [x, x + 1] x [y, y + 1]) and `pixelPt` points a pixel. The
// window's edge follows the sheet's rows in bands of `bandRows` rows, and
// the line's steps grow with them (1 to keep every row; a picture drawn
// smaller needs no finer band than its own pixel).
void DrawHorizonShade(const StarChart& chart, cairo_t* cr, double pixelPt, std::int32_t bandRows = 1);

// The horizon line alone, for a picture whose below-horizon sky is already
// tinted, as a path of steps short for a drawing of `pixelRows` sheet rows
// a pixel.
void DrawHorizonLine(const StarChart& chart, cairo_t* cr, double pixelPt, std::int32_t pixelRows = 1);
