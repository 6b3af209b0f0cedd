#include "kit/cover_strut.h"

#include <cmath>
#include <cstdint>

#include "chart/horizon_geometry.h"
#include "chart/sky_geometry.h"

namespace {

constexpr double PixelsPerMm = 300 / 25.4;
// Wide enough to hold a pin and to be cut along; long enough beyond the
// centre that the pin hole does not tear out.
constexpr double StrutWidthMm = 5;
constexpr double BeyondCentreMm = 4;

// The window's edge above `end` in the pixel column `column`: the top of the
// highest window pixel reached from `end` without leaving the window. A
// column that starts outside the window has its edge at `end`.
double WindowEdgeAbove(const StarChart& chart, std::int32_t column, double end) {
    const auto top = static_cast<std::int32_t>(chart.DiscCenter.y - chart.DiscRadius);
    auto row = static_cast<std::int32_t>(std::floor(end)) - 1;
    if (!AboveHorizonLine(chart, column, row)) return end;
    while (row > top && AboveHorizonLine(chart, column, row - 1)) --row;
    return row;
}

}  // namespace

CardStrut CoverStrut(const StarChart& chart) {
    // The meridian runs through the middle of the centre's pixel column.
    const double meridian = chart.DiscCenter.x + 0.5;
    const double halfWidth = StrutWidthMm * PixelsPerMm / 2;
    CardStrut strut;
    strut.left = meridian - halfWidth;
    strut.right = meridian + halfWidth;
    strut.end = chart.DiscCenter.y + 0.5 + BeyondCentreMm * PixelsPerMm;
    strut.leftEdge = WindowEdgeAbove(chart, static_cast<std::int32_t>(std::floor(strut.left)), strut.end);
    strut.rightEdge = WindowEdgeAbove(chart, static_cast<std::int32_t>(std::floor(strut.right)), strut.end);
    return strut;
}

void DrawStrutCutLines(const StarChart& chart, cairo_t* cr, double pixelPt) {
    const CardStrut strut = CoverStrut(chart);
    cairo_save(cr);
    // Red, so that the cut stands apart from the black lines in the window;
    // a printer without colour prints it dark grey.
    cairo_set_source_rgb(cr, 0.85, 0, 0);
    cairo_set_line_width(cr, 0.6 / pixelPt);
    const double dashes[] = {3 / pixelPt, 2 / pixelPt};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, strut.left, strut.leftEdge);
    cairo_line_to(cr, strut.left, strut.end);
    cairo_line_to(cr, strut.right, strut.end);
    cairo_line_to(cr, strut.right, strut.rightEdge);
    cairo_stroke(cr);
    cairo_restore(cr);
}
