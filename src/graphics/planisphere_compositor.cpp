#include "graphics/planisphere_compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// Fixed point of the disc's sampling positions: 16 bits of fraction.
constexpr int FractionBits = 16;
constexpr std::int64_t One = std::int64_t{1} << FractionBits;
// The disc's rim is blended over a pixel; spans reach this far beyond it.
constexpr double RimMargin = 1.5;

// Where a sheet pixel falls on the shrunk image: the first image pixel it
// touches and the share of it (0..1) that falls on that one; the rest, if
// any, falls on the next.
struct Footprint {
    int first = 0;
    float share = 0;
};

// Sheet pixel i spans [i, i + 1); on the image it spans [i s + o, (i + 1) s + o).
// With s <= 1 it touches at most two image pixels.
std::vector<Footprint> Footprints(int sheetPixels, double scale, double offset) {
    std::vector<Footprint> footprints(static_cast<std::size_t>(sheetPixels));
    for (int i = 0; i < sheetPixels; ++i) {
        const double from = i * scale + offset, to = from + scale;
        const double first = std::floor(from);
        const double inFirst = std::min(to, first + 1) - from;
        footprints[static_cast<std::size_t>(i)] = {static_cast<int>(first), static_cast<float>(inFirst / scale)};
    }
    return footprints;
}

// Colour sums of an image being shrunk: red, green, blue and the weight of
// what was added, per pixel.
struct Sums {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    Sums(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * h * 4, 0.0f) {}

    void Add(int x, int y, std::uint32_t colour, float weight) {
        if (x < 0 || y < 0 || x >= width || y >= height || weight <= 0) return;
        float* v = &values[(static_cast<std::size_t>(y) * width + x) * 4];
        v[0] += weight * static_cast<float>(colour & 0xFF);
        v[1] += weight * static_cast<float>(colour >> 8 & 0xFF);
        v[2] += weight * static_cast<float>(colour >> 16 & 0xFF);
        v[3] += weight;
    }
};

// Adds every sheet pixel for which `keep` holds to the sums, each spread over
// the image pixels it covers in proportion to the area (an area average).
template <typename Keep, typename Colour>
void ShrinkInto(Sums& sums, int sheetWidth, int sheetHeight, double scale, double offsetX, double offsetY,
                Keep keep, Colour colour) {
    const std::vector<Footprint> columns = Footprints(sheetWidth, scale, offsetX);
    const std::vector<Footprint> rows = Footprints(sheetHeight, scale, offsetY);
    // The area of a sheet pixel in image pixels.
    const float area = static_cast<float>(scale * scale);
    for (int y = 0; y < sheetHeight; ++y) {
        const Footprint row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < sheetWidth; ++x) {
            if (!keep(x, y)) continue;
            const Footprint column = columns[static_cast<std::size_t>(x)];
            const std::uint32_t c = colour(x, y);
            const float top = area * row.share, bottom = area - top;
            sums.Add(column.first, row.first, c, top * column.share);
            sums.Add(column.first + 1, row.first, c, top * (1 - column.share));
            sums.Add(column.first, row.first + 1, c, bottom * column.share);
            sums.Add(column.first + 1, row.first + 1, c, bottom * (1 - column.share));
        }
    }
}

std::uint32_t Pack(float red, float green, float blue) {
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t shareOfB) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t ca = a >> shift & 0xFF, cb = b >> shift & 0xFF;
        out |= ((ca * (255 - shareOfB) + cb * shareOfB + 127) / 255) << shift;
    }
    return out;
}

// A colour times share / 255, rounded down, so that adding the disc's share
// of another colour never carries into the next channel.
std::uint32_t Weighted(std::uint32_t colour, std::uint32_t share) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) out |= ((colour >> shift & 0xFF) * share / 255) << shift;
    return out;
}

// The disc image: the base sheet within its cut, the table beyond.
void PrepareDisc(PlanisphereParts& parts, const Canvas& base, const PlanisphereLayout& layout) {
    const double reach = layout.discRadius * parts.scale + RimMargin + 2;
    parts.discSize = 2 * static_cast<int>(std::ceil(reach));
    const double half = parts.discSize / 2.0;
    Sums sums(parts.discSize, parts.discSize);
    const double r2 = layout.discRadius * layout.discRadius;
    const auto inside = [&](int x, int y) {
        const double dx = x + 0.5 - layout.centerX, dy = y + 0.5 - layout.centerY;
        return dx * dx + dy * dy <= r2;
    };
    ShrinkInto(
        sums, base.width, base.height, parts.scale, half - layout.centerX * parts.scale,
        half - layout.centerY * parts.scale, inside,
        [&](int x, int y) { return base.pixels[static_cast<std::size_t>(y) * base.width + x]; });
    parts.disc.resize(static_cast<std::size_t>(parts.discSize) * parts.discSize);
    for (std::size_t i = 0; i < parts.disc.size(); ++i) {
        const float* v = &sums.values[i * 4];
        const float weight = std::min(v[3], 1.0f);
        const std::uint32_t paper = weight > 0 ? Pack(v[0] / v[3], v[1] / v[3], v[2] / v[3]) : 0;
        parts.disc[i] = Blend(layout.tableColour, paper, static_cast<std::uint32_t>(std::lround(weight * 255)));
    }
}

// The still frame, the cover over the table, and the spans where the disc
// shows through the cover within the disc's reach.
void PrepareCover(PlanisphereParts& parts, const Canvas& cover, const CoverPaper& paper,
                  const PlanisphereLayout& layout) {
    const int w = parts.frameWidth, h = parts.frameHeight;
    Sums sums(w, h);
    ShrinkInto(
        sums, cover.width, cover.height, parts.scale, parts.frameCenterX - layout.centerX * parts.scale,
        parts.frameCenterY - layout.centerY * parts.scale,
        [&](int x, int y) { return paper[static_cast<std::size_t>(y) * cover.width + x] != 0; },
        [&](int x, int y) { return cover.pixels[static_cast<std::size_t>(y) * cover.width + x]; });
    parts.still.assign(static_cast<std::size_t>(w) * h, layout.tableColour);
    parts.spans.clear();
    parts.spanCover.clear();
    const double reach = layout.discRadius * parts.scale + RimMargin;
    for (int y = 0; y < h; ++y) {
        DiscSpan span{y, 0, 0, parts.spanCover.size()};
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const float* v = &sums.values[i * 4];
            const float weight = std::min(v[3], 1.0f);
            const std::uint32_t paperShare = static_cast<std::uint32_t>(std::lround(weight * 255));
            const std::uint32_t colour = weight > 0 ? Pack(v[0] / v[3], v[1] / v[3], v[2] / v[3]) : 0;
            const double dx = x + 0.5 - parts.frameCenterX, dy = y + 0.5 - parts.frameCenterY;
            const bool discBelow = dx * dx + dy * dy <= reach * reach;
            if (discBelow && paperShare < 255) {
                if (span.length == 0) span.x = x;
                ++span.length;
                parts.spanCover.push_back(Weighted(colour, paperShare) | (255 - paperShare) << 24);
                continue;
            }
            parts.still[i] = Blend(layout.tableColour, colour, paperShare);
            if (span.length > 0) {
                parts.spans.push_back(span);
                span = {y, 0, 0, parts.spanCover.size()};
            }
        }
        if (span.length > 0) parts.spans.push_back(span);
    }
}

// Bilinear sample of the disc at (u, v), fixed point, pixel centres at whole
// numbers; the caller keeps (u, v) and its right and lower neighbour inside.
std::uint32_t Sample(const std::uint32_t* disc, int size, std::int64_t u, std::int64_t v) {
    const auto x = static_cast<int>(u >> FractionBits), y = static_cast<int>(v >> FractionBits);
    const auto fx = static_cast<std::uint32_t>((u & (One - 1)) >> 8);  // 0..255
    const auto fy = static_cast<std::uint32_t>((v & (One - 1)) >> 8);
    const std::uint32_t* p = disc + static_cast<std::ptrdiff_t>(y) * size + x;
    const std::uint32_t a = p[0], b = p[1], c = p[size], d = p[size + 1];
    // Red and blue together, then green: two channels per multiply.
    const auto mix = [](std::uint32_t p0, std::uint32_t p1, std::uint32_t f) {
        const std::uint32_t rb = ((p0 & 0xFF00FF) * (256 - f) + (p1 & 0xFF00FF) * f) >> 8 & 0xFF00FF;
        const std::uint32_t g = ((p0 & 0x00FF00) * (256 - f) + (p1 & 0x00FF00) * f) >> 8 & 0x00FF00;
        return rb | g;
    };
    return mix(mix(a, b, fx), mix(c, d, fx), fy);
}

}  // namespace

PlanisphereParts PreparePlanisphere(const Canvas& base, const Canvas& cover, const CoverPaper& paper,
                                    const PlanisphereLayout& layout, int frameWidth, int frameHeight) {
    PlanisphereParts parts;
    parts.frameWidth = frameWidth;
    parts.frameHeight = frameHeight;
    parts.frameCenterX = frameWidth / 2.0;
    parts.frameCenterY = frameHeight / 2.0;
    parts.scale = std::min({1.0, static_cast<double>(frameWidth) / base.width,
                            static_cast<double>(frameHeight) / base.height});
    PrepareDisc(parts, base, layout);
    PrepareCover(parts, cover, paper, layout);
    return parts;
}

void PaintStillParts(const PlanisphereParts& parts, Canvas& frame) {
    if (frame.width != parts.frameWidth || frame.height != parts.frameHeight) {
        frame.width = parts.frameWidth;
        frame.height = parts.frameHeight;
    }
    frame.pixels = parts.still;
}

void ComposeTurnedDisc(const PlanisphereParts& parts, long double degrees, Canvas& frame) {
    // Into [0, 360) first, so that angles a whole turn apart give one frame.
    long double reduced = std::fmod(degrees, 360.0L);
    if (reduced < 0) reduced += 360;
    const long double turn = reduced * std::numbers::pi_v<long double> / 180;
    const double c = static_cast<double>(std::cos(turn)), s = static_cast<double>(std::sin(turn));
    const double half = parts.discSize / 2.0;
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * One)); };
    // The frame pixel's centre, turned back by the angle, on the disc image
    // (whose pixel centres lie at whole numbers plus one half).
    const std::int64_t du = fixed(c), dv = fixed(s);
    for (const DiscSpan& span : parts.spans) {
        const double dx = span.x + 0.5 - parts.frameCenterX, dy = span.y + 0.5 - parts.frameCenterY;
        std::int64_t u = fixed(half + dx * c - dy * s - 0.5);
        std::int64_t v = fixed(half + dy * c + dx * s - 0.5);
        std::uint32_t* out = frame.pixels.data() + static_cast<std::size_t>(span.y) * parts.frameWidth + span.x;
        const std::uint32_t* cover = parts.spanCover.data() + span.firstPixel;
        for (int i = 0; i < span.length; ++i, u += du, v += dv) {
            const std::uint32_t disc = Sample(parts.disc.data(), parts.discSize, u, v);
            // 0..255 stretched to 0..256, so that a fully shown disc keeps its colour.
            const std::uint32_t show = (cover[i] >> 24) + (cover[i] >> 31);
            // The cover's colour is weighted already; the disc adds its share.
            const std::uint32_t rb = ((disc & 0xFF00FF) * show >> 8) & 0xFF00FF;
            const std::uint32_t g = ((disc & 0x00FF00) * show >> 8) & 0x00FF00;
            out[i] = (cover[i] & 0xFFFFFF) + rb + g;
        }
    }
}
