#include "kit/sheet_shrink.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

#include <sys/mman.h>

#include "base/huge_pages.h"

namespace {

// An image's pixels in a mapping of their own.
struct MappedPixels {
    void* mapping;
    std::size_t length;
};

void UnmapPixels(void* pixels) {
    const auto* mapped = static_cast<MappedPixels*>(pixels);
    munmap(mapped->mapping, mapped->length);
    delete mapped;
}

}  // namespace

// The pixels start on a huge page's boundary, and the kernel is asked to
// back them with huge pages: a picture-sized image then costs one page
// fault, where its 4 KB pages fault some 370 times at about 4 us each.
// Without huge pages the mapping is one of 4 KB pages as malloc's would be.
// It is a huge page longer than the huge pages the pixels take, so that
// they start on a boundary, which costs address space only.
ImageSurface NewImageSurface(cairo_format_t format, int width, int height) {
    const int stride = cairo_format_stride_for_width(format, width);
    if (stride < 0) throw std::bad_alloc();
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    const std::size_t hugePages = (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    const std::size_t length = hugePages + HugePageBytes;
    void* mapping = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    auto* pixels = new (std::nothrow) MappedPixels{mapping, length};
    if (pixels == nullptr) {
        munmap(mapping, length);
        throw std::bad_alloc();
    }
    auto* data = reinterpret_cast<unsigned char*>(
        (reinterpret_cast<std::uintptr_t>(mapping) + HugePageBytes - 1) / HugePageBytes * HugePageBytes);
    AdviseHugePages(data, hugePages);
    ImageSurface image(cairo_image_surface_create_for_data(data, format, width, height, stride),
                       &cairo_surface_destroy);
    static const cairo_user_data_key_t PixelsKey{};
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(image.get(), &PixelsKey, pixels, UnmapPixels) != CAIRO_STATUS_SUCCESS) {
        image.reset();
        UnmapPixels(pixels);
        throw std::bad_alloc();
    }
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

// The colour sums of a picture row, added up from where the colour changes
// along a sheet row rather than pixel by pixel, so that a run costs the same
// however long it is. A change by d at sheet column Shrink x q + k adds
// (Shrink - k) x d to picture pixel q, the part of it from there on, and
// Shrink x d to every pixel after it, as a step: the sum of a pixel is its
// part plus all the steps up to it. Changes to a darker colour are taken off
// and wrap around; the sums come out right all the same, as they are never
// negative and fit their lanes.
struct RowSums {
    std::vector<ColourSums> parts;  // one per picture pixel
    std::vector<ColourSums> steps;  // one more, for a change in the last pixel
};

// Adds the runs of one sheet row, `weight` times.
void AddRow(const RowRuns& runs, ColourSums weight, RowSums& sums) {
    const auto end = static_cast<std::uint32_t>(sums.parts.size() * Shrink);
    ColourSums before = 0;
    std::uint32_t x = 0;
    for (std::size_t i = 0; i < runs.count && x < end; x += runs.lengths[i++]) {
        const ColourSums colour = Spread(runs.colours[i]) * weight;
        const ColourSums change = colour - before;
        sums.parts[x / Shrink] += change * (Shrink - x % Shrink);
        sums.steps[x / Shrink + 1] += change * Shrink;
        before = colour;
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
void AddGroup(const RowGroup& group, RowSums& sums) {
    std::fill(sums.parts.begin(), sums.parts.end(), 0);
    std::fill(sums.steps.begin(), sums.steps.end(), 0);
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
    RowSums sums{std::vector<ColourSums>(static_cast<std::size_t>(width)),
                 std::vector<ColourSums>(static_cast<std::size_t>(width) + 1)};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width));
    RowGroup group{}, previous{};
    for (int y = 0; y < std::min(rowCount, sheet.height / Shrink); ++y) {
        for (RowRuns& row : group) row = rows.NextRowRuns();
        // A group like the one above gives the row above, still in `pixels`.
        if (y == 0 || !SameGroup(group, previous)) {
            previous = group;
            AddGroup(group, sums);
            ColourSums stepped = 0;
            for (int x = 0; x < width; ++x) {
                constexpr ColourSums n = Shrink * Shrink, Lane = (1u << SumBits) - 1;
                stepped += sums.steps[static_cast<std::size_t>(x)];
                const ColourSums s = sums.parts[static_cast<std::size_t>(x)] + stepped;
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
