#include "kit/sheet_shrink.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

ImageSurface NewImageSurface(cairo_format_t format, int width, int height) {
    ImageSurface image(cairo_image_surface_create(format, width, height), &cairo_surface_destroy);
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    return image;
}

namespace {

constexpr int Shrink = PictureShrink;

// The colour sums of a picture pixel: red, green and blue in 16 bits each,
// which hold Shrink x Shrink times 255; one addition adds all three.
using ColourSums = std::uint64_t;
constexpr int SumBits = 16;

ColourSums Spread(std::uint32_t colour) {
    return static_cast<ColourSums>(colour >> 16 & 0xFF) << 2 * SumBits |
           static_cast<ColourSums>(colour >> 8 & 0xFF) << SumBits | (colour & 0xFF);
}

// Adds the runs of one sheet row, `weight` times, to the colour sums of the
// picture row, Shrink sheet pixels to a picture pixel: a run's part of the
// pixel it starts in, the whole pixels it covers, its part of the one it
// ends in.
void AddRow(const RowRuns& runs, ColourSums weight, std::vector<ColourSums>& sums) {
    const auto end = static_cast<std::uint32_t>(sums.size() * Shrink);
    std::uint32_t x = 0;
    for (std::size_t i = 0; i < runs.count && x < end; ++i) {
        const ColourSums colour = Spread(runs.colours[i]) * weight;
        const std::uint32_t runEnd = std::min(x + runs.lengths[i], end);
        if (x % Shrink != 0) {
            const std::uint32_t n = std::min(runEnd - x, Shrink - x % Shrink);
            sums[x / Shrink] += colour * n;
            x += n;
        }
        for (; x + Shrink <= runEnd; x += Shrink) sums[x / Shrink] += colour * Shrink;
        if (x < runEnd) {
            sums[x / Shrink] += colour * (runEnd - x);
            x = runEnd;
        }
    }
}

bool SameRuns(const RowRuns& a, const RowRuns& b) {
    return a.count == b.count && std::equal(a.colours, a.colours + a.count, b.colours) &&
           std::equal(a.lengths, a.lengths + a.count, b.lengths);
}

// The Shrink sheet rows of one picture row.
using RowGroup = std::array<RowRuns, Shrink>;

bool SameGroup(const RowGroup& a, const RowGroup& b) {
    for (int k = 0; k < Shrink; ++k)
        if (!SameRuns(a[k], b[k])) return false;
    return true;
}

// The colour sums of a group: the rows added one by one, or one of them
// Shrink times where they are all alike, as the sheets' flat colours
// often have them.
void AddGroup(const RowGroup& group, std::vector<ColourSums>& sums) {
    std::fill(sums.begin(), sums.end(), 0);
    bool alike = true;
    for (int k = 1; k < Shrink && alike; ++k) alike = SameRuns(group[k], group[0]);
    if (alike) {
        AddRow(group[0], Shrink, sums);
        return;
    }
    for (const RowRuns& row : group) AddRow(row, 1, sums);
}

}  // namespace

void ShrinkSheetRows(const PackedSheet& sheet, int rowCount, const ShrunkRowSink& take) {
    const int width = sheet.width / Shrink;
    PackedSheetRows rows(sheet);
    std::vector<ColourSums> sums(static_cast<std::size_t>(width));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width));
    RowGroup group{}, previous{};
    for (int y = 0; y < std::min(rowCount, sheet.height / Shrink); ++y) {
        for (RowRuns& row : group) row = rows.NextRowRuns();
        // A group like the one above gives the row above, still in `pixels`.
        if (y == 0 || !SameGroup(group, previous)) {
            previous = group;
            AddGroup(group, sums);
            for (int x = 0; x < width; ++x) {
                constexpr ColourSums n = Shrink * Shrink, Lane = (1u << SumBits) - 1;
                const ColourSums s = sums[static_cast<std::size_t>(x)];
                pixels[static_cast<std::size_t>(x)] =
                    static_cast<std::uint32_t>(0xFF000000u | (s >> 2 * SumBits & Lane) / n << 16 |
                                               (s >> SumBits & Lane) / n << 8 | (s & Lane) / n);
            }
        }
        take(y, pixels.data());
    }
}

ImageSurface ShrinkSheet(const PackedSheet& sheet, int rowCount) {
    const int width = sheet.width / Shrink;
    const int height = rowCount < 0 ? sheet.height / Shrink : std::min(rowCount, sheet.height / Shrink);
    ImageSurface image = NewImageSurface(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(image.get());
    unsigned char* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    ShrinkSheetRows(sheet, height, [&](int y, const std::uint32_t* pixels) {
        std::copy_n(pixels, width, reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride));
    });
    cairo_surface_mark_dirty(image.get());
    return image;
}
