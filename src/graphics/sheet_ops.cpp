/*
 * Forwards each drawing operation to the shared primitives on the sheet's own canvas, so nothing
 * here touches the window. Dot size and pen position live in the SheetCanvas, the pen width in its
 * canvas, and all last between calls. Fill and pen colour are set just before the shape that uses
 * them.
 */
#include "graphics/sheet_ops.h"

#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/saturated.h"
#include "graphics/surfaces.h"

SheetCanvas NewSheetCanvas() {
    SheetCanvas sheet;
    CanvasResize(sheet.image, SheetWidth, SheetHeight);
    return sheet;
}

void ClearSheet(SheetCanvas& sheet) {
    SetFill(sheet.image, 255, White, White);
    FillBar(sheet.image, 0, 0, sheet.image.width, sheet.image.height);
}

void SheetPixel(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color) {
    DrawPixel(sheet.image, x, y, color);
}

void SetDotSize(SheetCanvas& sheet, std::int32_t n) { sheet.DotSize = n; }

void SheetDot(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color) {
    // 64 bits: the bounds of any 32-bit size neither overflow nor wrap.
    const std::int64_t n = sheet.DotSize;
    // Size 2 runs from -2 to 2 and draws 5 x 5 pixels; 0 draws one pixel, a negative size none.
    for (std::int64_t dy = -n; dy <= n; ++dy)
        for (std::int64_t dx = -n; dx <= n; ++dx)
            SheetPixel(sheet, AddSaturated(x, dx), AddSaturated(y, dy), color);
}

void SheetLine(SheetCanvas& sheet, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
               std::int32_t color) {
    DrawLine(sheet.image, x1, y1, x2, y2, color);
}

void SheetCircle(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint16_t color) {
    // DrawArc takes no colour, so the pen must have it first.
    SetPenColor(sheet.image, color);
    DrawArc(sheet.image, x, y, radius, 0, 360);
}

void SheetDisc(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint16_t color,
               std::uint16_t intensity) {
    // Passing the colour as its own border leaves the disc without an outline.
    SetFill(sheet.image, intensity, color, color);
    DrawEllipse(sheet.image, x, y, radius, radius);
}

void SetSheetPenWidth(SheetCanvas& sheet, std::int32_t width) { SetPenWidth(sheet.image, width); }

std::int32_t SheetPenWidth(const SheetCanvas& sheet) { return sheet.image.pen.width; }

void SheetMoveTo(SheetCanvas& sheet, std::int32_t x, std::int32_t y) {
    sheet.SheetPenX = x;
    sheet.SheetPenY = y;
}

void SheetLineTo(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color) {
    // The line must come before the move, as it starts at the old position: from (0, 0), calls to
    // (10, 0) and (10, 5) draw two joined lines.
    SheetLine(sheet, sheet.SheetPenX, sheet.SheetPenY, x, y, color);
    SheetMoveTo(sheet, x, y);
}

std::int32_t SheetMaxX(const SheetCanvas& sheet) { return sheet.image.width - 1; }

std::int32_t SheetMaxY(const SheetCanvas& sheet) { return sheet.image.height - 1; }
