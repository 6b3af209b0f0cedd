// A software raster canvas: a 32-bit pixel buffer with a pen, a brush and a
// font, and the handful of operations the drawing kernel is built on.
//
// Pixels are colour values 0x00BBGGRR (red in the low byte), the layout of the
// palette; in memory that is R, G, B, X. Every operation clips to the buffer:
// coordinates far outside it are drawn as far as they reach into it and never
// read or write outside.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A colour with red and blue exchanged, green kept and the high byte
// dropped: the canvas's 0x00BBGGRR as the 0x00RRGGBB of cairo's images and
// the packed sheets, and back.
constexpr std::uint32_t SwapRedBlue(std::uint32_t colour) {
    return (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct CanvasPen {
    std::uint32_t color = 0x000000;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

struct CanvasBrush {
    std::uint32_t color = 0xFFFFFF;
    BrushStyle style = BrushStyle::Solid;
};

// A font as the program names it ("Courier", "System", "MS Sans Serif"),
// size in points at 96 dpi. `pixelHeight`, when not 0, asks for a character
// height in pixels instead of a point size (the window's "System" font).
struct CanvasFont {
    std::string name = "System";
    int size = 10;
    int pixelHeight = 13;
    bool bold = false;
    std::uint32_t color = 0x000000;
};

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major, top row first
    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
};

// Whether the pixel buffer holds exactly width x height pixels. Every
// operation asks it first, so none indexes past the pixels; an empty canvas
// is whole (it has nothing to draw on and encodes as an empty picture).
bool CanvasIsWhole(const Canvas& canvas);

// Gives the canvas a blank (white) buffer of the size.
void CanvasResize(Canvas& canvas, int width, int height);

void CanvasSetPixel(Canvas& canvas, int x, int y, std::uint32_t color);
// The colour at (x, y); 0 outside the buffer.
std::uint32_t CanvasGetPixel(const Canvas& canvas, int x, int y);

// A two-point polyline with the pen: the end point itself is not set with a
// one-pixel pen (width 0 or 1; a zero-length line sets nothing); a wider pen
// draws every pixel within half its width of the segment, end points
// included (round ends). Nothing with a clear pen.
void CanvasLine(Canvas& canvas, int x1, int y1, int x2, int y2);

// Fills the rectangle with the brush, the right and bottom edge excluded
// (x1 <= x < x2, y1 <= y < y2); corners in any order.
void CanvasFillRect(Canvas& canvas, int x1, int y1, int x2, int y2);

// The arc of the ellipse inscribed in the box (left, top)-(right, bottom),
// counter-clockwise on the picture from the ray through (x3, y3) to the ray
// through (x4, y4), both rays included; the whole ellipse when the two rays
// coincide. The pixels are those of CanvasEllipse's outline.
void CanvasArc(Canvas& canvas, int left, int top, int right, int bottom,
               int x3, int y3, int x4, int y4);

// The ellipse inscribed in the box, filled with the brush (unless clear) and
// outlined with the pen (unless clear). The box (x - r, y - r, x + r, y + r)
// gives a disc symmetric about (x, y) reaching exactly (x +- r, y) and
// (x, y +- r): the pixels inside radius r + 1/2. A one-pixel outline is the
// 8-connected rim of that disc; a wider one the ring within half the pen
// width of the circle (for an ellipse, between the ellipses grown and shrunk
// by half the width).
void CanvasEllipse(Canvas& canvas, int left, int top, int right, int bottom);

// Text in Windows-1252 with its top-left corner at (x, y), in the canvas font
// and font colour, grey anti-aliased over what is there; with a solid brush
// the text cell (width x height as measured below) is filled first.
// "Courier" is Liberation Mono, "System" Liberation Mono at 13 pixels, "MS
// Sans Serif" (and any other name) DejaVu Sans. Without its font file text
// draws nothing and measures 0.
void CanvasTextOut(Canvas& canvas, int x, int y, const std::string& text);
// The sum of the characters' advances.
int CanvasTextWidth(const Canvas& canvas, const std::string& text);
// Ascender minus descender of the font size, the same for every text.
int CanvasTextHeight(const Canvas& canvas, const std::string& text);
