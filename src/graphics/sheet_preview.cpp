#include "graphics/sheet_preview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/rounding.h"
#include "base/text_lines.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"

PreviewState Preview;

namespace {

// Taken once: a later change of the window's size does not rescale the
// preview.
double CachedPreviewScale() {
    if (!Preview.previewScaleComputed) {
        const long double maxX = MaxX();
        const long double maxY = MaxY();
        const long double sheetX = SheetWidth - 1;
        const long double sheetY = SheetHeight - 1;
        Preview.PreviewScale = static_cast<double>(sheetX / sheetY >= maxX / maxY ? maxX / sheetX
                                                                                   : maxY / sheetY);
        Preview.previewScaleComputed = true;
    }
    return Preview.PreviewScale;
}

// The sheet pixels under each preview pixel of one axis and their shares of
// it, in 256ths: sheet pixel i spans [i - 1/2, i + 1/2), preview pixel p the
// sheet's [(p - 1/2) / scale, (p + 1/2) / scale), cut to the sheet.
constexpr std::uint32_t Whole = 256;

struct AxisCover {
    std::vector<int> first;            // per preview pixel: its first sheet pixel
    std::vector<int> count;            // and how many follow
    std::vector<std::uint32_t> shares; // preview pixel by pixel, summing to Whole
};

AxisCover CoverOf(int sheetSize, int previewSize, double scale) {
    AxisCover cover;
    for (int p = 0; p < previewSize; ++p) {
        const double from = std::max((p - 0.5) / scale, -0.5);
        const double to = std::min((p + 0.5) / scale, sheetSize - 0.5);
        const int a = std::clamp(static_cast<int>(std::floor(from + 0.5)), 0, sheetSize - 1);
        const int b = std::clamp(static_cast<int>(std::ceil(to + 0.5)) - 1, a, sheetSize - 1);
        cover.first.push_back(a);
        cover.count.push_back(b - a + 1);
        const double span = std::max(to - from, 1e-12);
        // Rounded shares, the rounding's rest given to the largest, so that
        // one colour stays exactly itself.
        const std::size_t begin = cover.shares.size();
        std::uint32_t given = 0;
        for (int i = a; i <= b; ++i) {
            const double share = std::max(std::min(to, i + 0.5) - std::max(from, i - 0.5), 0.0) / span;
            cover.shares.push_back(static_cast<std::uint32_t>(std::lround(share * Whole)));
            given += cover.shares.back();
        }
        const auto largest = std::max_element(cover.shares.begin() + static_cast<std::ptrdiff_t>(begin), cover.shares.end());
        *largest = *largest + Whole - given;
    }
    return cover;
}

// The three channels of a pixel spread into 16-bit lanes of one word, so that
// a share (at most Whole) multiplies all three at once without carries.
std::uint64_t Lanes(std::uint32_t c) {
    return (c & 0xFFu) | std::uint64_t{c & 0xFF00u} << 8 | std::uint64_t{c & 0xFF0000u} << 16;
}

// One sheet row shrunk across: per preview pixel each channel x Whole. A
// sheet is mostly runs of one colour, so most preview pixels cover one
// colour only, which is their mean.
void ShrinkRow(const std::uint32_t* row, const AxisCover& across, std::uint32_t* r, std::uint32_t* g,
               std::uint32_t* b) {
    const std::uint32_t* share = across.shares.data();
    for (std::size_t p = 0; p < across.first.size(); ++p) {
        const std::uint32_t* pixel = row + across.first[p];
        const int count = across.count[p];
        std::uint64_t sum = 0;
        if (std::all_of(pixel + 1, pixel + count, [c = pixel[0]](std::uint32_t d) { return d == c; })) {
            sum = Lanes(pixel[0]) * Whole;
        } else {
            for (int k = 0; k < count; ++k) sum += Lanes(pixel[k]) * share[k];
        }
        share += count;
        r[p] = static_cast<std::uint32_t>(sum & 0xFFFF);
        g[p] = static_cast<std::uint32_t>(sum >> 16 & 0xFFFF);
        b[p] = static_cast<std::uint32_t>(sum >> 32 & 0xFFFF);
    }
}

// A channel's sum of Whole x Whole parts, rounded.
std::uint32_t Channel(std::uint32_t sum) { return (sum + Whole * Whole / 2) / (Whole * Whole); }

}  // namespace

std::int32_t PreviewX(std::int32_t value) {
    return Round(static_cast<long double>(value) * CachedPreviewScale());
}

std::int32_t PreviewY(std::int32_t value) { return PreviewX(value); }

Canvas ShrinkSheet(const Canvas& sheet, double scale) {
    Canvas preview;
    if (!CanvasIsWhole(sheet) || sheet.width == 0 || sheet.height == 0 || !(scale > 0)) return preview;
    const int width = Round(static_cast<long double>(sheet.width - 1) * scale) + 1;
    const int height = Round(static_cast<long double>(sheet.height - 1) * scale) + 1;
    CanvasResize(preview, width, height);
    const AxisCover across = CoverOf(sheet.width, width, scale);
    const AxisCover down = CoverOf(sheet.height, height, scale);
    const auto w = static_cast<std::size_t>(width);
    // Rows shrunk across, kept while the next preview row may need them
    // again: two suffice, as each preview row starts at or after the last
    // row of the one before. Each holds the red, green and blue parts.
    std::vector<std::uint32_t> rows[2] = {std::vector<std::uint32_t>(3 * w), std::vector<std::uint32_t>(3 * w)};
    int rowOf[2] = {-1, -1};
    int newest = 0;
    std::vector<std::uint32_t> sum(3 * w);
    const std::uint32_t* share = down.shares.data();
    for (int q = 0; q < height; ++q) {
        std::fill(sum.begin(), sum.end(), 0u);
        for (int k = 0; k < down.count[q]; ++k) {
            const int y = down.first[q] + k;
            int slot = rowOf[newest] == y ? newest : rowOf[1 - newest] == y ? 1 - newest : -1;
            if (slot < 0) {
                slot = 1 - newest;
                std::uint32_t* row = rows[slot].data();
                ShrinkRow(sheet.pixels.data() + static_cast<std::size_t>(y) * sheet.width, across, row, row + w,
                          row + 2 * w);
                rowOf[slot] = y;
                newest = slot;
            }
            const std::uint32_t part = share[k];
            const std::uint32_t* row = rows[slot].data();
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += part * row[i];
        }
        share += down.count[q];
        std::uint32_t* out = preview.pixels.data() + static_cast<std::size_t>(q) * w;
        for (std::size_t p = 0; p < w; ++p)
            out[p] = Channel(sum[p]) | Channel(sum[w + p]) << 8 | Channel(sum[2 * w + p]) << 16;
    }
    return preview;
}

void ShowSheetPreview(const Canvas& sheet) {
    ClearScreen();
    const Canvas preview = ShrinkSheet(sheet, CachedPreviewScale());
    const int rows = std::min(preview.height, WindowCanvas.height);
    const int columns = std::min(preview.width, WindowCanvas.width);
    for (int y = 0; y < rows; ++y)
        std::copy_n(preview.pixels.data() + static_cast<std::size_t>(y) * preview.width, columns,
                    WindowCanvas.pixels.data() + static_cast<std::size_t>(y) * WindowCanvas.width);
}

void ShowStatusLine(const std::string& text, bool besidePreview) {
    const std::int32_t bottom = MaxY() - 5;
    const std::int32_t lineHeight = CanvasTextHeight(WindowCanvas, text);
    if (!besidePreview || bottom - lineHeight > PreviewY(SheetHeight - 1)) {
        DrawTextAt(0, bottom, text, LightRed);
        return;
    }
    const std::int32_t left = PreviewX(SheetWidth - 1) + 1 + CanvasTextWidth(WindowCanvas, "  ");
    const std::int32_t width = MaxX() - left;
    const std::vector<std::string> lines =
        FillLines(WordsOf(text), [width](std::size_t, const std::string& line) {
            return CanvasTextWidth(WindowCanvas, line) <= width;
        });
    const auto count = static_cast<std::int32_t>(lines.size());
    for (std::int32_t i = 0; i < count; ++i)
        DrawTextAt(left, bottom - (count - 1 - i) * lineHeight, lines[static_cast<std::size_t>(i)],
                   LightRed);
}
