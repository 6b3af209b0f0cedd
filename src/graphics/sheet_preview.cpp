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
// it: sheet pixel i spans [i - 1/2, i + 1/2), preview pixel p the sheet's
// [(p - 1/2) / scale, (p + 1/2) / scale), cut to the sheet.
struct AxisCover {
    std::vector<int> first;       // per preview pixel: its first sheet pixel
    std::vector<int> count;       // and how many follow
    std::vector<float> weights;   // the shares, preview pixel by pixel, summing to 1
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
        for (int i = a; i <= b; ++i) {
            const double share = std::min(to, i + 0.5) - std::max(from, i - 0.5);
            cover.weights.push_back(static_cast<float>(std::max(share, 0.0) / span));
        }
    }
    return cover;
}

// One sheet row shrunk across: three channels per preview pixel.
void ShrinkRow(const std::uint32_t* row, const AxisCover& across, std::vector<float>& out) {
    std::size_t w = 0;
    for (std::size_t p = 0; p < across.first.size(); ++p) {
        float r = 0, g = 0, b = 0;
        const std::uint32_t* pixel = row + across.first[p];
        for (int k = 0; k < across.count[p]; ++k, ++w) {
            const float share = across.weights[w];
            const std::uint32_t c = pixel[k];
            r += share * static_cast<float>(c & 0xFF);
            g += share * static_cast<float>(c >> 8 & 0xFF);
            b += share * static_cast<float>(c >> 16 & 0xFF);
        }
        out[3 * p] = r;
        out[3 * p + 1] = g;
        out[3 * p + 2] = b;
    }
}

std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(std::clamp(std::nearbyint(value), 0.0f, 255.0f));
}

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
    // Rows shrunk across, kept while the next preview row may need them
    // again: two suffice, as each preview row starts at or after the last
    // row of the one before.
    std::vector<float> rows[2] = {std::vector<float>(3 * width), std::vector<float>(3 * width)};
    int rowOf[2] = {-1, -1};
    int newest = 0;
    std::vector<float> sum(3 * static_cast<std::size_t>(width));
    std::size_t w = 0;
    for (int q = 0; q < height; ++q) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int k = 0; k < down.count[q]; ++k, ++w) {
            const int y = down.first[q] + k;
            int slot = rowOf[newest] == y ? newest : rowOf[1 - newest] == y ? 1 - newest : -1;
            if (slot < 0) {
                slot = 1 - newest;
                ShrinkRow(sheet.pixels.data() + static_cast<std::size_t>(y) * sheet.width, across, rows[slot]);
                rowOf[slot] = y;
                newest = slot;
            }
            const float share = down.weights[w];
            const std::vector<float>& row = rows[slot];
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += share * row[i];
        }
        std::uint32_t* out = preview.pixels.data() + static_cast<std::size_t>(q) * width;
        for (int p = 0; p < width; ++p)
            out[p] = Channel(sum[3 * p]) | Channel(sum[3 * p + 1]) << 8 | Channel(sum[3 * p + 2]) << 16;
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
