// Drawing on the full-resolution sheet and, scaled, on its preview at once.
// Contents: SheetState; clearing; the preview's scale; pixels, dots, lines,
// circles and discs; the sheet pen; the status line. Units: coordinates and
// radii are pixels of the sheet (the preview gets them scaled by
// PreviewX/PreviewY); colours are palette numbers; a dot size n draws a
// square of 2n + 1 pixels; a disc's intensity is SetFill's.
#pragma once

#include <cstdint>
#include <string>

struct SheetState {
    double PreviewScale = 0.0;
    bool previewScaleComputed = false;
    std::int32_t DotSize = 0;
    std::int32_t SheetPenX = 0;
    std::int32_t SheetPenY = 0;
};

extern SheetState Sheet;

void ClearSheet();
std::int32_t PreviewX(std::int32_t value);
std::int32_t PreviewY(std::int32_t value);
void SheetPixel(std::int32_t x, std::int32_t y, std::int32_t color);
void SetDotSize(std::int32_t n);
void SheetDot(std::int32_t x, std::int32_t y, std::int32_t color);
void SheetLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
               std::int32_t color);
void SheetCircle(std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint16_t color);
void SheetDisc(std::int32_t x, std::int32_t y, std::uint16_t radius, std::uint16_t color,
               std::uint16_t intensity);
// The pen width (pixels of the sheet) of the sheet and its preview alike.
void SetSheetPenWidth(std::int32_t width);
std::int32_t SheetPenWidth();
void SheetMoveTo(std::int32_t x, std::int32_t y);
void SheetLineTo(std::int32_t x, std::int32_t y, std::int32_t color);

// The status line at the foot of the screen, in light red: on the preview,
// below or beside the picture of the sheet (wrapped to the room there), once
// the sheets exist; on the window before. Leaves the preview (or the
// window) the drawing target.
void ShowStatusLine(const std::string& text);
