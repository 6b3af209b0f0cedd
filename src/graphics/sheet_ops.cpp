#include "graphics/sheet_ops.h"

#include <vector>

#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/saturated.h"
#include "graphics/surfaces.h"
#include "base/rounding.h"
#include "base/text_lines.h"

SheetState Sheet;

namespace {

void OnSheet() { Surfaces.target = DrawTarget::Sheet; }
void OnPreview() { Surfaces.target = DrawTarget::Preview; }

// The factor that fits the whole sheet, with its proportions, into the
// window's top-left corner. Taken once: a later change of the window's size
// does not rescale a preview half drawn.
double CachedPreviewScale() {
    if (!Sheet.previewScaleComputed) {
        const long double maxX = MaxX();
        const long double maxY = MaxY();
        const long double sheetX = Surfaces.SheetMaxX;
        const long double sheetY = Surfaces.SheetMaxY;
        Sheet.PreviewScale = static_cast<double>(sheetX / sheetY >= maxX / maxY ? maxX / sheetX
                                                                                 : maxY / sheetY);
        Sheet.previewScaleComputed = true;
    }
    return Sheet.PreviewScale;
}

}  // namespace

std::int32_t PreviewX(std::int32_t value) {
    return Round(static_cast<long double>(value) * CachedPreviewScale());
}

std::int32_t PreviewY(std::int32_t value) { return PreviewX(value); }

void ClearSheet() {
    SetFill(255, White, White);
    OnSheet();
    FillBar(0, 0, Surfaces.SheetMaxX + 1, Surfaces.SheetMaxY + 1);
    OnPreview();
    ClearScreen();
}

void SheetPixel(std::int32_t x, std::int32_t y, std::int32_t color) {
    OnSheet();
    DrawPixel(x, y, color);
    OnPreview();
    DrawPixel(PreviewX(x), PreviewY(y), color);
}

void SetDotSize(std::int32_t n) { Sheet.DotSize = n; }

void SheetDot(std::int32_t x, std::int32_t y, std::int32_t color) {
    // 64 bits: the bounds of any 32-bit size neither overflow nor wrap.
    const std::int64_t n = Sheet.DotSize;
    for (std::int64_t dy = -n; dy <= n; ++dy)
        for (std::int64_t dx = -n; dx <= n; ++dx)
            SheetPixel(AddSaturated(x, dx), AddSaturated(y, dy), color);
}

void SheetLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
               std::int32_t color) {
    OnSheet();
    DrawLine(x1, y1, x2, y2, color);
    OnPreview();
    DrawLine(PreviewX(x1), PreviewY(y1), PreviewX(x2), PreviewY(y2), color);
}

void SheetCircle(std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint16_t color) {
    OnSheet();
    SetPenColor(color);
    DrawArc(x, y, radius, 0, 360);
    OnPreview();
    SetPenColor(color);
    DrawArc(PreviewX(x), PreviewY(y), PreviewX(radius), 0, 360);
}

void SheetDisc(std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint16_t color,
               std::uint16_t intensity) {
    OnSheet();
    SetFill(intensity, color, color);
    DrawEllipse(x, y, radius, radius);
    OnPreview();
    SetFill(intensity, color, color);
    DrawEllipse(PreviewX(x), PreviewY(y), PreviewX(radius), PreviewY(radius));
}

void SetSheetPenWidth(std::int32_t width) {
    // Ends on the sheet: the caller's next sheet operation switches back.
    OnPreview();
    SetPenWidth(width);
    OnSheet();
    SetPenWidth(width);
}

std::int32_t SheetPenWidth() { return Surfaces.grGrafikBMP.pen.width; }

void SheetMoveTo(std::int32_t x, std::int32_t y) {
    Sheet.SheetPenX = x;
    Sheet.SheetPenY = y;
}

void SheetLineTo(std::int32_t x, std::int32_t y, std::int32_t color) {
    SheetLine(Sheet.SheetPenX, Sheet.SheetPenY, x, y, color);
    SheetMoveTo(x, y);
}

// Once the preview shows a sheet the line goes below its picture when the
// window leaves room there, else beside it, on as many lines as that strip
// needs: either way it covers no part of the picture.
void ShowStatusLine(const std::string& text) {
    const std::int32_t bottom = MaxY() - 5;
    if (!Surfaces.sheetsSelected) {
        DrawTextAt(0, bottom, text, LightRed);
        return;
    }
    OnPreview();
    const std::int32_t lineHeight = CanvasTextHeight(DrawCanvas(), text);
    if (bottom - lineHeight > PreviewY(Surfaces.SheetMaxY)) {
        DrawTextAt(0, bottom, text, LightRed);
        return;
    }
    const std::int32_t left = PreviewX(Surfaces.SheetMaxX) + 1 + CanvasTextWidth(DrawCanvas(), "  ");
    const std::int32_t width = MaxX() - left;
    const std::vector<std::string> lines =
        FillLines(WordsOf(text), [width](std::size_t, const std::string& line) {
            return CanvasTextWidth(DrawCanvas(), line) <= width;
        });
    const auto count = static_cast<std::int32_t>(lines.size());
    for (std::int32_t i = 0; i < count; ++i)
        DrawTextAt(left, bottom - (count - 1 - i) * lineHeight, lines[static_cast<std::size_t>(i)],
                   LightRed);
}
