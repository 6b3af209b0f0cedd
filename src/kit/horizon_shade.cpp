#include "kit/horizon_shade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "chart/horizon_geometry.h"
#include "chart/sky_geometry.h"

namespace {

// The window's stretches of a row as spans [left, right) of sheet x, from
// the left, mirrored about the meridian.
using Span = std::pair<std::int32_t, std::int32_t>;

std::vector<Span> WindowSpans(const StarChart& chart, std::int32_t cx, std::int32_t row, std::int32_t rim) {
    std::vector<Span> spans;
    for (const WindowStretch& stretch : WindowStretchesInRow(chart, cx, row, rim)) {
        if (stretch.from == 0) {
            spans.emplace_back(cx - stretch.to, cx + stretch.to + 1);
            continue;
        }
        spans.emplace_back(cx + stretch.from, cx + stretch.to + 1);
        spans.emplace_back(cx - stretch.to, cx - stretch.from + 1);
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}

// Spans of bands one below the other, each overlapping the one above; a
// band is `rows` sheet rows high.
struct SpanColumn {
    std::int32_t firstRow = 0;
    std::int32_t rows = 1;
    std::vector<Span> spans;
};

// The disc as the shade's path has it: centred on the centre pixel's
// middle.
struct DiscCircle {
    double cx = 0, cy = 0, radius = 0;

    explicit DiscCircle(const StarChart& chart)
        : cx(chart.DiscCenter.x + 0.5), cy(chart.DiscCenter.y + 0.5), radius(static_cast<double>(chart.DiscRadius)) {}

    // The point (x, y) moved along its row onto the disc where it lies
    // beyond the rim.
    void LineTo(cairo_t* cr, double x, double y) const {
        const double dy = y - cy;
        const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
        cairo_line_to(cr, std::clamp(x, cx - half, cx + half), y);
    }
};

// One polygon, down the left ends and up the right ends: bands laid one on
// another as rectangles would leave their common edges to a reader's
// smoothing, which shows them as seams. Its corners are kept on the disc,
// so the polygon lies inside it and the disc needs no clip.
void AddColumn(cairo_t* cr, const DiscCircle& disc, const SpanColumn& column) {
    const auto bands = static_cast<std::int32_t>(column.spans.size());
    const auto top = [&column](std::int32_t k) { return column.firstRow + k * column.rows; };
    cairo_new_sub_path(cr);
    for (std::int32_t k = 0; k < bands; ++k) {
        disc.LineTo(cr, column.spans[k].first, top(k));
        disc.LineTo(cr, column.spans[k].first, top(k + 1));
    }
    for (std::int32_t k = bands - 1; k >= 0; --k) {
        disc.LineTo(cr, column.spans[k].second, top(k + 1));
        disc.LineTo(cr, column.spans[k].second, top(k));
    }
    cairo_close_path(cr);
}

bool Continues(const std::vector<SpanColumn>& open, const std::vector<Span>& spans) {
    if (open.size() != spans.size()) return false;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& above = open[i].spans.back();
        if (spans[i].first >= above.second || above.first >= spans[i].second) return false;
    }
    return true;
}

// The window as the cover cuts it, in bands of `bandRows` sheet rows, each
// as the row in its middle has it, as polygons of the bands whose stretches
// carry on from the band above. A band of one row is the window exactly.
void AddWindow(const StarChart& chart, cairo_t* cr, std::int32_t bandRows) {
    const std::int32_t cx = chart.DiscCenter.x, cy = chart.DiscCenter.y;
    const auto r = static_cast<std::int32_t>(chart.DiscRadius);
    const std::int32_t last = cy + r - 2;
    const DiscCircle disc(chart);
    std::vector<SpanColumn> open;
    for (std::int32_t top = cy - r + 1; top <= last; top += bandRows) {
        const std::int32_t row = std::min(top + bandRows / 2, last);
        const long double dy = row - cy;
        const auto rim = static_cast<std::int32_t>(std::sqrt(static_cast<long double>(r) * r - dy * dy));
        const std::vector<Span> spans = WindowSpans(chart, cx, row, rim);
        if (Continues(open, spans)) {
            for (std::size_t i = 0; i < spans.size(); ++i) open[i].spans.push_back(spans[i]);
            continue;
        }
        for (const SpanColumn& column : open) AddColumn(cr, disc, column);
        open.clear();
        for (const Span& span : spans) open.push_back({top, bandRows, {span}});
    }
    for (const SpanColumn& column : open) AddColumn(cr, disc, column);
}

// The horizon as a path of its points on the disc. A degree of azimuth
// can sweep far, most where the horizon passes close to the lower pole,
// which the disc shows as its rim; there, and where the line leaves the
// disc, the steps are halved until they are short.
struct HorizonTrace {
    const StarChart& chart;
    cairo_t* cr;
    std::int32_t longestStep;  // sheet pixels
    bool drawing = false;

    static constexpr int DeepestHalving = 16;

    void Add(const SkyPoint& p) {
        if (!p.visible) {
            drawing = false;
            return;
        }
        const double x = p.point.x + 0.5, y = p.point.y + 0.5;
        drawing ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
        drawing = true;
    }

    // Adds the points strictly between azimuths `a` and `b`.
    void Between(long double a, const SkyPoint& pa, long double b, const SkyPoint& pb, int depth) {
        const bool far = std::abs(pa.point.x - pb.point.x) > longestStep || std::abs(pa.point.y - pb.point.y) > longestStep;
        if (depth == DeepestHalving || !(pa.visible != pb.visible || (pa.visible && far))) return;
        const long double middle = (a + b) / 2;
        const SkyPoint pm = HorizonPoint(chart, middle, HorizonAltitude);
        Between(a, pa, middle, pm, depth + 1);
        Add(pm);
        Between(middle, pm, b, pb, depth + 1);
    }
};

void AddDisc(const StarChart& chart, cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, chart.DiscCenter.x + 0.5, chart.DiscCenter.y + 0.5, static_cast<double>(chart.DiscRadius), 0,
              2 * std::numbers::pi);
    cairo_close_path(cr);
}

}  // namespace

void DrawHorizonShade(const StarChart& chart, cairo_t* cr, double pixelPt, std::int32_t bandRows) {
    cairo_save(cr);
    // The disc with the window inside it: even-odd leaves the window out.
    AddDisc(chart, cr);
    AddWindow(chart, cr, bandRows);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 0, 0, 0.08, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    DrawHorizonLine(chart, cr, pixelPt, bandRows);
}

void DrawHorizonLine(const StarChart& chart, cairo_t* cr, double pixelPt, std::int32_t pixelRows) {
    cairo_save(cr);
    // Steps of up to 6 pixels of the drawing lie on the curve to well within
    // a tenth of a pixel.
    HorizonTrace trace{chart, cr, 6 * pixelRows};
    SkyPoint previous = HorizonPoint(chart, 0, HorizonAltitude);
    trace.Add(previous);
    for (int i = 1; i <= 360; ++i) {
        const SkyPoint p = HorizonPoint(chart, i, HorizonAltitude);
        trace.Between(i - 1, previous, i, p, 0);
        trace.Add(p);
        previous = p;
    }
    // Orange: no line of the sheets has it, and it shows on the stars' white
    // and on the shade.
    cairo_set_source_rgb(cr, 1, 0.5, 0);
    cairo_set_line_width(cr, 1.2 / pixelPt);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}
