// Lines with the pen: the one-pixel line of a line-to (end point left out)
// and the wide pen's capsule with round ends.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/canvas.h"
#include "graphics/canvas_spans.h"

namespace {

// The steps of a thin line along its major axis: step i sets the pixel
// (major0 + majorStep * i, minor0 + minorStep * q(i)) with q(i) the nearest
// integer to i * minorLength / length, halves away from the start.
struct ThinLine {
    long long major0, majorStep, minor0, minorStep;
    long long length, minorLength;
    bool xMajor;
};

ThinLine MakeThinLine(long long x1, long long y1, long long x2, long long y2) {
    const long long dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    ThinLine line{};
    line.xMajor = xMajor;
    line.major0 = xMajor ? x1 : y1;
    line.minor0 = xMajor ? y1 : x1;
    line.majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    line.minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    line.length = std::llabs(xMajor ? dx : dy);
    line.minorLength = std::llabs(xMajor ? dy : dx);
    return line;
}

void DrawThinLine(Canvas& canvas, int x1, int y1, int x2, int y2, std::uint32_t color) {
    const ThinLine line = MakeThinLine(x1, y1, x2, y2);
    if (line.length == 0) return;
    const long long majorLimit = line.xMajor ? canvas.width : canvas.height;
    const long long minorLimit = line.xMajor ? canvas.height : canvas.width;
    // Only the steps whose major coordinate lies on the canvas are walked, so
    // a line from millions of pixels away costs no more than one across it.
    long long first, last;
    if (line.majorStep > 0) {
        first = std::max(0LL, -line.major0);
        last = std::min(line.length - 1, majorLimit - 1 - line.major0);
    } else {
        first = std::max(0LL, line.major0 - (majorLimit - 1));
        last = std::min(line.length - 1, line.major0);
    }
    if (first > last) return;
    // A row, as the cover's window is whitened: one fill instead of a step
    // for each pixel.
    if (line.xMajor && line.minorLength == 0) {
        const long long from = line.major0 + line.majorStep * (line.majorStep > 0 ? first : last);
        FillSpan(canvas, line.minor0, from, from + (last - first), color);
        return;
    }
    const long long twiceLength = 2 * line.length;
    const auto start = static_cast<unsigned __int128>(2 * first) * line.minorLength + line.length;
    long long q = static_cast<long long>(start / twiceLength);
    long long remainder = static_cast<long long>(start % twiceLength);
    for (long long i = first; i <= last; ++i) {
        const long long major = line.major0 + line.majorStep * i;
        const long long minor = line.minor0 + line.minorStep * q;
        if (minor >= 0 && minor < minorLimit) {
            const long long x = line.xMajor ? major : minor, y = line.xMajor ? minor : major;
            canvas.pixels[y * canvas.width + x] = color;
        }
        remainder += 2 * line.minorLength;
        if (remainder >= twiceLength) {
            remainder -= twiceLength;
            ++q;
        }
    }
}

struct Segment {
    long double ax, ay, bx, by;
};

// Liang-Barsky: cuts the segment to the box; false when nothing is left.
bool ClipSegment(Segment& s, long double xMin, long double yMin, long double xMax,
                 long double yMax) {
    const long double dx = s.bx - s.ax, dy = s.by - s.ay;
    long double t0 = 0, t1 = 1;
    auto edge = [&](long double p, long double q) {  // keeps p * t <= q
        if (p == 0) return q >= 0;
        const long double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, s.ax - xMin) || !edge(dx, xMax - s.ax) || !edge(-dy, s.ay - yMin) ||
        !edge(dy, yMax - s.ay))
        return false;
    const Segment original = s;
    if (t0 > 0) s.ax = original.ax + t0 * dx, s.ay = original.ay + t0 * dy;
    if (t1 < 1) s.bx = original.ax + t1 * dx, s.by = original.ay + t1 * dy;
    return true;
}

struct Interval {
    double lo, hi;
    bool empty() const { return lo > hi; }
};

constexpr Interval kNothing{1, 0};

Interval Hull(Interval a, Interval b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// The wide pen's stroke: every point within `radius` of the segment a-b. It
// is convex, the union of the discs at both ends and the band beside the
// segment, so each row meets it in one interval. The segment is already
// clipped to the canvas, where double carries the coordinates exactly
// enough; the row constants are worked out once per line.
struct Capsule {
    double ax, ay, bx, by, radius;
    double dx, dy;
    double xPerRow = 0, bandHalfWidth = 0;  // the band's edges, for dy != 0
    double alongPerRow = 0, alongSpan = 0;  // the band's ends, for dx != 0
};

Capsule MakeCapsule(const Segment& s, long double radius) {
    Capsule c{};
    c.ax = static_cast<double>(s.ax), c.ay = static_cast<double>(s.ay);
    c.bx = static_cast<double>(s.bx), c.by = static_cast<double>(s.by);
    c.radius = static_cast<double>(radius);
    c.dx = c.bx - c.ax, c.dy = c.by - c.ay;
    const double lengthSquared = c.dx * c.dx + c.dy * c.dy;
    if (c.dy != 0) {
        c.xPerRow = c.dx / c.dy;
        c.bandHalfWidth = c.radius * std::sqrt(lengthSquared) / std::abs(c.dy);
    }
    if (c.dx != 0) {
        c.alongPerRow = -c.dy / c.dx;
        c.alongSpan = lengthSquared / c.dx;
    }
    return c;
}

Interval DiscRow(double cx, double cy, double radius, double y) {
    const double dy = y - cy, rest = radius * radius - dy * dy;
    if (rest < 0) return kNothing;
    const double half = std::sqrt(rest);
    return {cx - half, cx + half};
}

// The x of the band at row y, relative to a: the points whose distance from
// the segment's line is at most the radius and whose foot lies on the segment.
Interval BandRow(const Capsule& c, double y) {
    if (c.dx == 0 && c.dy == 0) return kNothing;
    const double ry = y - c.ay;
    Interval band{-INFINITY, INFINITY};
    if (c.dy == 0) {
        if (std::abs(ry) > c.radius) return kNothing;
    } else {
        const double centre = ry * c.xPerRow;
        band = {centre - c.bandHalfWidth, centre + c.bandHalfWidth};
    }
    if (c.dx == 0) {
        if (ry * c.dy < 0 || ry * c.dy > c.dy * c.dy) return kNothing;
    } else {
        const double a = ry * c.alongPerRow, b = a + c.alongSpan;
        band = {std::max(band.lo, std::min(a, b)), std::min(band.hi, std::max(a, b))};
    }
    return {band.lo + c.ax, band.hi + c.ax};
}

Interval CapsuleRow(const Capsule& c, double y) {
    Interval row = BandRow(c, y);
    if (std::abs(y - c.ay) <= c.radius) row = Hull(row, DiscRow(c.ax, c.ay, c.radius, y));
    if (std::abs(y - c.by) <= c.radius) row = Hull(row, DiscRow(c.bx, c.by, c.radius, y));
    return row;
}

void DrawWideLine(Canvas& canvas, int x1, int y1, int x2, int y2, int width,
                  std::uint32_t color) {
    const long double radius = width / 2.0L;
    Segment s{static_cast<long double>(x1), static_cast<long double>(y1),
              static_cast<long double>(x2), static_cast<long double>(y2)};
    // Every canvas pixel near the segment is near the part of it inside the
    // canvas grown by the radius, so the rest can go before rasterising.
    const long double margin = radius + 1;
    if (!ClipSegment(s, -margin, -margin, canvas.width - 1 + margin, canvas.height - 1 + margin))
        return;
    const Capsule capsule = MakeCapsule(s, radius);
    const double top = std::ceil(std::min(capsule.ay, capsule.by) - capsule.radius);
    const double bottom = std::floor(std::max(capsule.ay, capsule.by) + capsule.radius);
    const long long first = std::max(0LL, static_cast<long long>(top));
    const long long last = std::min(static_cast<long long>(canvas.height) - 1, static_cast<long long>(bottom));
    for (long long y = first; y <= last; ++y) {
        const Interval row = CapsuleRow(capsule, static_cast<double>(y));
        if (row.empty()) continue;
        FillSpan(canvas, y, static_cast<long long>(std::ceil(row.lo)),
                 static_cast<long long>(std::floor(row.hi)), color);
    }
}

}  // namespace

void CanvasLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    if (!CanvasIsWhole(canvas) || canvas.pen.style == PenStyle::Clear) return;
    if (canvas.pen.width <= 1)
        DrawThinLine(canvas, x1, y1, x2, y2, canvas.pen.color);
    else
        DrawWideLine(canvas, x1, y1, x2, y2, canvas.pen.width, canvas.pen.color);
}
