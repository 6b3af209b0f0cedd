#include "kit/kit_picture.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "chart/sky_geometry.h"
#include "kit/film_multiply.h"
#include "kit/kit_names.h"
#include "kit/horizon_shade.h"
#include "kit/run_deflate.h"
#include "kit/sheet_shrink.h"

namespace {

constexpr int Shrink = PictureShrink;
// The table the parts lie on, so that their white paper shows.
constexpr double TableGrey = 0.86;

// The columns [first, last) of picture row `y` of the shrunk cover, `width`
// pixels wide, that lie within its outer circle, where it is cut: the
// pixels whose centres lie no further than its radius from the disc's
// centre. In a row they stand together around the centre's column, so the
// row's two ends of them are searched for by halving; none when the middle
// is not within.
std::pair<int, int> CoverRowWithinCut(const StarChart& chart, int width, int y) {
    const double outer = chart.OuterRadius - 5 * chart.ScaleUnit;
    const auto centreOf = [](int pixel) { return pixel * Shrink + Shrink / 2; };
    const auto within = [&](int x) {
        return std::hypot(centreOf(x) - chart.DiscCenter.x, centreOf(y) - chart.DiscCenter.y) <= outer;
    };
    const int middle = std::clamp(static_cast<int>(chart.DiscCenter.x) / Shrink, 0, width - 1);
    if (!within(middle)) return {middle, middle};
    int first = middle, last = middle;
    for (int out = -1; first - out > 1;) {
        const int x = (out + first) / 2;
        within(x) ? first = x : out = x;
    }
    for (int out = width; out - last > 1;) {
        const int x = (last + out) / 2;
        within(x) ? last = x : out = x;
    }
    return {first, last + 1};
}

// Ink on film takes away light: white leaves the picture below as it is,
// the grey darkens it, the lines stay. The shrunk cover, its pixel (0, 0) on
// the picture's (`left`, `top`), multiplies the opaque picture where it is
// kept, what lies within its cut; beyond the cut the picture stays as it is.
// This is cairo's MULTIPLY of the cut cover, without making the cover's
// image: only the rows down to the cut's lowest are shrunk.
void MultiplyCover(const StarChart& chart, const PackedSheet& cover, int left, int top, cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    const int coverWidth = cover.width / Shrink;
    const double lowest = chart.DiscCenter.y + chart.OuterRadius - 5 * chart.ScaleUnit;
    const int rowCount = std::min(height - top, static_cast<int>(lowest / Shrink) + 1);
    ShrinkSheetRows(cover, rowCount, [&](int y, const std::uint32_t* film) {
        if (y + top < 0) return;
        auto [first, last] = CoverRowWithinCut(chart, coverWidth, y);
        first = std::max(first, -left);
        last = std::min(last, width - left);
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y + top) * stride) + left;
        for (int x = first; x < last; ++x) row[x] = MultiplyUnderFilm(row[x], film[x]);
    });
    cairo_surface_mark_dirty(picture);
}

// The sheet angle at which right ascension `ra` lies on the equator of a disc
// turned by `rotation`, in cairo's sense of rotation.
double DiscAngle(const StarChart& chart, long double ra, long double rotation) {
    const SheetPoint p = ProjectToDisc(chart, ra - rotation, 0);
    return std::atan2(static_cast<double>(p.y - chart.DiscCenter.y), static_cast<double>(p.x - chart.DiscCenter.x));
}

// The mean sun's right ascension on the date: the date scale puts day d
// (from 0 at the start of 1 January) at (d - 80) x 360 / 365 degrees.
long double MeanSunRightAscension(const KitMoment& moment) {
    long double day = moment.day - 1 + moment.hours / 24;
    for (int m = 1; m < moment.month; ++m) day += DaysInMonth[m];
    return (day - 80) * 360 / 365;
}

void PaintPart(cairo_t* cr, cairo_surface_t* part) {
    cairo_set_source_surface(cr, part, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
}

}  // namespace

KitMoment TonightAtNine() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, 21};
}

cairo_surface_t* DrawAssembledPlanisphere(const StarChart& chart, const PackedSheet& base, const PackedSheet& pointer,
                                          const PackedSheet& cover, const KitMoment& moment, NameLayouts& layouts,
                                          const std::vector<PlacedName>& names) {
    const std::int32_t rotation =
        WithMoment(chart, moment.day, moment.month, HhMmFromHours(moment.hours)).chartRotation;

    const double u = chart.ScaleUnit, R = chart.OuterRadius;
    const double cx = chart.DiscCenter.x, cy = chart.DiscCenter.y;
    const double reach = R + 2 * u + 8;  // the pointer's ends and a little table
    const int size = static_cast<int>(std::ceil(2 * reach / Shrink));
    ImageSurface picture = NewImageSurface(CAIRO_FORMAT_RGB24, size, size);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(picture.get()), &cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, TableGrey, TableGrey, TableGrey);
    cairo_paint(cr);
    // The parts are images at a quarter of the sheets' size; their coordinates
    // are used from here on, with the disc centre in the middle, to the
    // nearest whole pixel so that the cover's pixels lie on the picture's.
    const double scx = cx / Shrink, scy = cy / Shrink;
    const int left = static_cast<int>(std::lround(size / 2.0 - scx));
    const int top = static_cast<int>(std::lround(size / 2.0 - scy));
    cairo_translate(cr, left, top);

    const ImageSurface smallBase = ShrinkSheet(base);
    cairo_save(cr);
    cairo_arc(cr, scx, scy, R / Shrink, 0, 2 * std::numbers::pi);
    cairo_clip(cr);
    cairo_translate(cr, scx, scy);
    cairo_rotate(cr, DiscAngle(chart, 0, rotation) - DiscAngle(chart, 0, 0));
    cairo_translate(cr, -scx, -scy);
    PaintPart(cr, smallBase.get());
    // The names turn with the disc; the cover over them leaves those in
    // the window. They lie inside the disc's edge, so they go without its
    // clip, through which cairo would cut each of their outlines (twice the
    // time); and at this scale cairo's coarser antialiasing looks as its
    // finest, at half the time.
    cairo_reset_clip(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
    cairo_scale(cr, 1.0 / Shrink, 1.0 / Shrink);
    layouts.Fill(cr, names, chart.settings.colored);
    cairo_restore(cr);

    MultiplyCover(chart, cover, left, top, picture.get());
    cairo_save(cr);
    cairo_scale(cr, 1.0 / Shrink, 1.0 / Shrink);
    DrawHorizonShade(chart, cr, PictureWidthPt / size / Shrink, Shrink);
    cairo_restore(cr);

    // The pointer lies at the sheet's top: the rows of its rectangle and
    // two more for the filter are shrunk.
    const double px = cx - 2 * u, py = 4 * u + 5;
    const ImageSurface smallPointer = ShrinkSheet(pointer, static_cast<int>(std::ceil((py + 4 * u) / Shrink)) + 2);
    cairo_save(cr);
    cairo_translate(cr, scx, scy);
    cairo_rotate(cr, DiscAngle(chart, MeanSunRightAscension(moment), rotation));
    cairo_translate(cr, -px / Shrink, -py / Shrink);
    cairo_rectangle(cr, (px - R + 3 * u) / Shrink, (py - 4 * u) / Shrink, (2 * R - u) / Shrink, 8 * u / Shrink);
    cairo_clip(cr);
    PaintPart(cr, smallPointer.get());
    cairo_restore(cr);

    return picture.release();
}

SheetImage PictureImage(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    // The picture is opaque: the high byte is alpha or nothing.
    constexpr std::uint32_t Rgb = 0xFFFFFF;
    // The runs follow each other row by row from the top, as the image's
    // bytes do. A row's runs are short where the parts are drawn, so their
    // starts are gathered without a branch on each pixel, which would be
    // mispredicted at nearly every run's end.
    // Room for a run a pixel: only the pages written are ever mapped, and
    // none is written twice over as it would be were the runs' arrays to grow.
    std::vector<std::uint32_t> patterns, counts;
    patterns.reserve(static_cast<std::size_t>(width) * height);
    counts.reserve(static_cast<std::size_t>(width) * height);
    std::vector<int> starts(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::size_t runs = width > 0 ? 1 : 0;
        starts[0] = 0;
        for (int x = 1; x < width; ++x) {
            starts[runs] = x;
            runs += ((row[x] ^ row[x - 1]) & Rgb) != 0;
        }
        starts[runs] = width;
        for (std::size_t run = 0; run < runs; ++run) {
            patterns.push_back(RedGreenBluePattern(row[starts[run]] & Rgb));
            counts.push_back(static_cast<std::uint32_t>(starts[run + 1] - starts[run]));
        }
    }
    return {width, height, {}, DeflateRuns(3, patterns, counts)};
}
