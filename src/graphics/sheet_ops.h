// Drawing on a sheet: the operations the sheet procedures draw with, each
// on the full-resolution sheet it is given.
// Contents: SheetCanvas; clearing; pixels, dots, lines, circles and discs;
// the sheet pen. Units: coordinates and radii are pixels of the sheet, x to
// the right and y down; colours are palette numbers; a dot size n draws a
// square of 2n + 1 pixels; a disc's intensity is SetFill's.
#pragma once

#include <cstdint>

#include "graphics/canvas.h"

// A sheet being drawn: its picture and the state of the operations on it.
// The pen's width (the canvas's), the dot size and the pen position carry
// over from one sheet to the next drawn on the same SheetCanvas.
struct SheetCanvas {
    Canvas image;
    std::int32_t DotSize = 0;
    std::int32_t SheetPenX = 0;
    std::int32_t SheetPenY = 0;
};

// A sheet of the design size, white.
SheetCanvas NewSheetCanvas();

void ClearSheet(SheetCanvas& sheet);
void SheetPixel(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color);
void SetDotSize(SheetCanvas& sheet, std::int32_t n);
void SheetDot(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color);
void SheetLine(SheetCanvas& sheet, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
               std::int32_t color);
void SheetCircle(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint16_t color);
void SheetDisc(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint16_t color,
               std::uint16_t intensity);
void SetSheetPenWidth(SheetCanvas& sheet, std::int32_t width);
std::int32_t SheetPenWidth(const SheetCanvas& sheet);
void SheetMoveTo(SheetCanvas& sheet, std::int32_t x, std::int32_t y);
void SheetLineTo(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color);
// The last pixel of the sheet in x and in y.
std::int32_t SheetMaxX(const SheetCanvas& sheet);
std::int32_t SheetMaxY(const SheetCanvas& sheet);
