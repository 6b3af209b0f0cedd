// Ellipses and arcs of the ellipse inscribed in a box, drawn row by row as
// spans. The box (x - r, y - r, x + r, y + r) gives a circle symmetric about
// (x, y) whose outline passes through (x +- r, y) and (x, y +- r).
#include <algorithm>
#include <cmath>

#include "graphics/canvas.h"
#include "graphics/canvas_spans.h"

namespace {

// A box of odd width has a centre column; an even one two (leftCentre and
// rightCentre), with the right half mirrored from the second. Offsets from
// these centres run 0..radius; likewise for the rows.
struct EllipseFrame {
    long long top, bottom;
    long long leftCentre, rightCentre, topCentre, bottomCentre;
    long long radiusX, radiusY;
    long long sumX, sumY;  // twice the true centre
};

EllipseFrame MakeFrame(int x1, int y1, int x2, int y2) {
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    EllipseFrame f{};
    f.top = top;
    f.bottom = bottom;
    f.radiusX = (right - left) / 2;
    f.radiusY = (bottom - top) / 2;
    f.leftCentre = left + f.radiusX;
    f.rightCentre = right - f.radiusX;
    f.topCentre = top + f.radiusY;
    f.bottomCentre = bottom - f.radiusY;
    f.sumX = left + right;
    f.sumY = top + bottom;
    return f;
}

long long RowOffset(const EllipseFrame& f, long long y) {
    if (y < f.topCentre) return f.topCentre - y;
    if (y > f.bottomCentre) return y - f.bottomCentre;
    return 0;
}

// Whether offset (i, j) lies in the ellipse of radii a2 / 2 and b2 / 2.
bool InsideExact(long long i, long long j, long long a2, long long b2, bool strict) {
    using Wide = unsigned __int128;
    const Wide aa = static_cast<Wide>(a2) * a2, bb = static_cast<Wide>(b2) * b2;
    const Wide lhs = static_cast<Wide>(4 * i * i) * bb + static_cast<Wide>(4 * j * j) * aa;
    return strict ? lhs < aa * bb : lhs <= aa * bb;
}

// The largest column offset of row offset j inside the ellipse with radii
// a2 / 2 and b2 / 2 (given doubled, so that half radii stay integers), or -1
// when the row misses it. Exact below 2^30; beyond, long double is near enough.
long long HalfWidth(long long j, long long a2, long long b2, bool strict) {
    if (a2 <= 0 || b2 <= 0 || 2 * j > b2) return -1;
    constexpr long long kExactLimit = 1LL << 30;
    if (a2 >= kExactLimit || b2 >= kExactLimit) {
        const long double t = 2.0L * j / b2, rest = 1 - t * t;
        if (rest < 0 || (strict && rest == 0)) return -1;
        return static_cast<long long>(std::floor(a2 / 2.0L * std::sqrt(rest)));
    }
    // A double estimate is off by a pixel at most; the exact test settles it.
    const double t = 2.0 * static_cast<double>(j) / static_cast<double>(b2);
    long long k = static_cast<long long>(static_cast<double>(a2) / 2.0 * std::sqrt(std::max(0.0, 1 - t * t)));
    while (k >= 0 && !InsideExact(k, j, a2, b2, strict)) --k;
    while (InsideExact(k + 1, j, a2, b2, strict)) ++k;
    return k;
}

// The two rays of an arc, as directions from the centre with y upwards, in
// doubled coordinates; `whole` when they coincide.
struct Sector {
    bool whole = true;
    long long sx = 0, sy = 0, ex = 0, ey = 0;
};

using Wide = __int128;

Wide Cross(long long ax, long long ay, long long bx, long long by) {
    return static_cast<Wide>(ax) * by - static_cast<Wide>(ay) * bx;
}

Sector MakeSector(const EllipseFrame& f, int x3, int y3, int x4, int y4) {
    Sector s;
    s.sx = 2LL * x3 - f.sumX;
    s.sy = f.sumY - 2LL * y3;
    s.ex = 2LL * x4 - f.sumX;
    s.ey = f.sumY - 2LL * y4;
    const bool sameRay = Cross(s.sx, s.sy, s.ex, s.ey) == 0 &&
                         static_cast<Wide>(s.sx) * s.ex + static_cast<Wide>(s.sy) * s.ey > 0;
    // A point on the centre names no ray; the arc is then the whole ellipse too.
    const bool noRay = (s.sx == 0 && s.sy == 0) || (s.ex == 0 && s.ey == 0);
    s.whole = sameRay || noRay;
    return s;
}

// Counter-clockwise on the picture from the start ray to the end ray, both included.
bool InSector(const Sector& s, long long vx, long long vy) {
    const Wide fromStart = Cross(s.sx, s.sy, vx, vy), toEnd = Cross(vx, vy, s.ex, s.ey);
    if (Cross(s.sx, s.sy, s.ex, s.ey) >= 0) return fromStart >= 0 && toEnd >= 0;
    return fromStart >= 0 || toEnd >= 0;
}

void PaintSpan(Canvas& canvas, const EllipseFrame& f, const Sector& sector, long long y,
               long long x0, long long x1, std::uint32_t color) {
    if (sector.whole) {
        FillSpan(canvas, y, x0, x1, color);
        return;
    }
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, static_cast<long long>(canvas.width) - 1);
    const long long vy = f.sumY - 2 * y;
    for (long long x = x0; x <= x1; ++x)
        if (InSector(sector, 2 * x - f.sumX, vy)) canvas.pixels[y * canvas.width + x] = color;
}

// Column offsets inner..outer on both sides of the centre columns.
void PaintPair(Canvas& canvas, const EllipseFrame& f, const Sector& sector, long long y,
               long long inner, long long outer, std::uint32_t color) {
    PaintSpan(canvas, f, sector, y, f.leftCentre - outer, f.leftCentre - inner, color);
    PaintSpan(canvas, f, sector, y, f.rightCentre + inner, f.rightCentre + outer, color);
}

long long FirstRow(long long top) { return std::max(top, 0LL); }
long long LastRow(const Canvas& canvas, long long bottom) {
    return std::min(bottom, static_cast<long long>(canvas.height) - 1);
}

// The filled region: offsets strictly inside radii + 1/2, so that its rim
// holds the pixels nearest the true curve.
long long FilledHalfWidth(const EllipseFrame& f, long long j) {
    return HalfWidth(j, 2 * f.radiusX + 1, 2 * f.radiusY + 1, true);
}

// The last two half widths asked for: walking down the rows, a row needs its
// own and the one beyond it, and one of them is always the previous row's.
struct HalfWidthCache {
    long long offsets[2] = {-1, -1};
    long long widths[2] = {0, 0};
    int oldest = 0;
};

long long CachedHalfWidth(HalfWidthCache& cache, const EllipseFrame& f, long long j) {
    for (int i = 0; i < 2; ++i)
        if (cache.offsets[i] == j) return cache.widths[i];
    const int slot = cache.oldest;
    cache.oldest = 1 - slot;
    cache.offsets[slot] = j;
    cache.widths[slot] = FilledHalfWidth(f, j);
    return cache.widths[slot];
}

struct FilledPass {
    bool fill;
    std::uint32_t fillColor;
    bool outline;  // the one-pixel rim: the pixels with a side neighbour outside
    std::uint32_t outlineColor;
};

void DrawFilledRegion(Canvas& canvas, const EllipseFrame& f, const Sector& sector,
                      const FilledPass& pass) {
    HalfWidthCache cache;
    for (long long y = FirstRow(f.top); y <= LastRow(canvas, f.bottom); ++y) {
        const long long j = RowOffset(f, y);
        const long long k = CachedHalfWidth(cache, f, j);
        if (k < 0) continue;
        if (pass.fill) FillSpan(canvas, y, f.leftCentre - k, f.rightCentre + k, pass.fillColor);
        if (!pass.outline) continue;
        const long long beyond = CachedHalfWidth(cache, f, j + 1);
        PaintPair(canvas, f, sector, y, std::min(beyond + 1, k), k, pass.outlineColor);
    }
}

// Wide outline: the ring between the ellipses grown and shrunk by half the
// pen width (for a circle exactly the pixels within that distance of it).
void WideOutline(Canvas& canvas, const EllipseFrame& f, const Sector& sector, int width,
                 std::uint32_t color) {
    const long long reach = width / 2 + 1;
    for (long long y = FirstRow(f.top - reach); y <= LastRow(canvas, f.bottom + reach); ++y) {
        const long long j = RowOffset(f, y);
        const long long outer = HalfWidth(j, 2 * f.radiusX + width, 2 * f.radiusY + width, false);
        if (outer < 0) continue;
        const long long inner = HalfWidth(j, 2 * f.radiusX - width, 2 * f.radiusY - width, true);
        PaintPair(canvas, f, sector, y, inner + 1, outer, color);
    }
}

}  // namespace

void CanvasEllipse(Canvas& canvas, int left, int top, int right, int bottom) {
    if (!CanvasIsWhole(canvas)) return;
    const EllipseFrame f = MakeFrame(left, top, right, bottom);
    const bool fill = canvas.brush.style == BrushStyle::Solid;
    const bool outline = canvas.pen.style == PenStyle::Solid;
    const bool wide = canvas.pen.width > 1;
    DrawFilledRegion(canvas, f, Sector{},
                     {fill, canvas.brush.color, outline && !wide, canvas.pen.color});
    if (outline && wide) WideOutline(canvas, f, Sector{}, canvas.pen.width, canvas.pen.color);
}

void CanvasArc(Canvas& canvas, int left, int top, int right, int bottom, int x3, int y3, int x4,
               int y4) {
    if (!CanvasIsWhole(canvas) || canvas.pen.style == PenStyle::Clear) return;
    const EllipseFrame f = MakeFrame(left, top, right, bottom);
    const Sector sector = MakeSector(f, x3, y3, x4, y4);
    if (canvas.pen.width > 1)
        WideOutline(canvas, f, sector, canvas.pen.width, canvas.pen.color);
    else
        DrawFilledRegion(canvas, f, sector, {false, 0, true, canvas.pen.color});
}
