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
    long double lo, hi;
    bool empty() const { return lo > hi; }
};

constexpr Interval kNothing{1, 0};
constexpr Interval kEverything{-INFINITY, INFINITY};

// The x with lo <= slope * x + offset <= hi.
Interval SolveLinear(long double slope, long double offset, long double lo, long double hi) {
    if (slope == 0) return (offset >= lo && offset <= hi) ? kEverything : kNothing;
    const long double a = (lo - offset) / slope, b = (hi - offset) / slope;
    return {std::min(a, b), std::max(a, b)};
}

Interval Intersect(Interval a, Interval b) {
    return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

Interval Hull(Interval a, Interval b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

Interval DiscRow(long double cx, long double cy, long double radius, long double y) {
    const long double dy = y - cy, rest = radius * radius - dy * dy;
    if (rest < 0) return kNothing;
    const long double half = std::sqrt(rest);
    return {cx - half, cx + half};
}

// The x of row y within radius of the segment: the capsule is convex and the
// union of the two end discs and the band beside the segment.
Interval CapsuleRow(const Segment& s, long double radius, long double y) {
    Interval row = Hull(DiscRow(s.ax, s.ay, radius, y), DiscRow(s.bx, s.by, radius, y));
    const long double dx = s.bx - s.ax, dy = s.by - s.ay, lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0) return row;
    const long double ry = y - s.ay, reach = radius * std::sqrt(lengthSquared);
    const Interval beside = SolveLinear(dy, -ry * dx, -reach, reach);
    const Interval along = SolveLinear(dx, ry * dy, 0, lengthSquared);
    const Interval band = Intersect(beside, along);
    if (band.empty()) return row;
    return Hull(row, {band.lo + s.ax, band.hi + s.ax});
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
    const long long top = std::max(0LL, static_cast<long long>(std::ceil(std::min(s.ay, s.by) - radius)));
    const long long bottom = std::min(static_cast<long long>(canvas.height) - 1,
                                      static_cast<long long>(std::floor(std::max(s.ay, s.by) + radius)));
    for (long long y = top; y <= bottom; ++y) {
        const Interval row = CapsuleRow(s, radius, static_cast<long double>(y));
        if (row.empty()) continue;
        FillSpan(canvas, y, static_cast<long long>(std::ceil(row.lo)),
                 static_cast<long long>(std::floor(row.hi)), color);
    }
}

}  // namespace

void CanvasLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
    if (!CanvasUsable(canvas) || canvas.pen.style == PenStyle::Clear) return;
    if (canvas.pen.width <= 1)
        DrawThinLine(canvas, x1, y1, x2, y2, canvas.pen.color);
    else
        DrawWideLine(canvas, x1, y1, x2, y2, canvas.pen.width, canvas.pen.color);
}
