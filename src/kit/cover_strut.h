// The strut that holds the centre of a cover cut from card: a band along
// the meridian from the window's upper edge, where the polar horizon lies,
// to a little beyond the centre cross, left standing when the window is cut
// out. Its cut lines go over the cover's kit page as dashes; the cover's
// BMP stays as it is.
#pragma once

#include <cairo.h>

#include "chart/star_chart.h"

// In sheet pixels (x to the right, y down, a pixel (x, y) covering
// [x, x + 1] x [y, y + 1]), at sidereal time 0.
struct CardStrut {
    double left = 0;        // x of its left side
    double right = 0;       // x of its right side
    double end = 0;         // y of its free end, below the centre
    double leftEdge = 0;    // y where the left side meets the window's edge
    double rightEdge = 0;   // y where the right side meets the window's edge
};

// The strut of the latitude the sheets are drawn for.
CardStrut CoverStrut(const StarChart& chart);

// The strut's two sides and its end as dashed lines, with the context's
// user space in sheet pixels, `pixelPt` points a pixel.
void DrawStrutCutLines(const StarChart& chart, cairo_t* cr, double pixelPt);
