// Drawing primitives in the manner of a DOS graphics library and the text
// cursor, with colour numbers. Pixels, lines, fills, the pen, arcs and
// ellipses draw on the canvas they are given; the text and the cursor are
// the console's, on the window canvas.
// Contents: DrawState; the screen (ClearScreen, MaxX/MaxY); pixels and
// lines; text (alignment, background, font, cursor); fills; pen; arcs and
// ellipses. Units: x, y, widths, heights and radii are pixels of the
// canvas, y pointing down; colours are palette numbers 0..255
// (-1 for a transparent text background); angles are degrees,
// counter-clockwise from the positive x axis; font sizes are points.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/canvas.h"

// Where a text lies against the point it is drawn at.
enum class HorizontalAlign : std::uint8_t { Left, Centre, Right };
enum class VerticalAlign : std::uint8_t { Bottom, Centre, Top };
enum class FontStyle : std::uint8_t { Normal, Bold };

struct DrawState {
    std::uint32_t FillColor = 0xFFFFFF;
    std::int32_t BorderColor = 15;  // White
    bool BorderHidden = false;
    HorizontalAlign TextAlignH = HorizontalAlign::Left;
    VerticalAlign TextAlignV = VerticalAlign::Bottom;
    std::int32_t TextBackground = 15;  // White; -1 transparent
    std::int32_t TextCursorX = 0;
    std::int32_t TextCursorY = 0;
    // The console: the screen the text cursor runs over (pixels), the
    // letter size of the current font (pixels), and the message of a failed
    // step shown on the status line and in the caption until the screen is
    // cleared.
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    std::int32_t TextLineHeight = 0;
    std::int32_t TextCharWidth = 0;
    std::string StatusText;
};

extern DrawState Draw;

void ClearScreen();
std::int32_t MaxX();
std::int32_t MaxY();
void DrawPixel(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t color);
void DrawLine(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t color);
void SetTextAlign(HorizontalAlign horizontal, VerticalAlign vertical);
void SetTextBackground(std::int32_t color);
// Canvas text; a BEL in it rings the bell and draws nothing (so do
// WriteText and WriteLine).
void DrawTextAt(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t color);
// The fill of FillBar and the ellipses: the palette colour `color` dimmed
// to `intensity`, a light level on a scale 15 % shorter than the channels'
// 0..255 (so level = intensity x 1.15, at most 255: every intensity from
// 222 up, the 255 all callers pass included, fills with the full colour);
// `border` is the outline's colour number, none when it equals `color`.
// The fill is shared state; the canvas's brush takes it at once.
void SetFill(Canvas& canvas, std::int32_t intensity, std::int32_t color, std::int32_t border);
void FillBar(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
// A font by name, its size in points and its style; measures the letter T
// into Draw.TextCharWidth and Draw.TextLineHeight.
void SetTextFont(const std::string& name, std::int32_t size, FontStyle style);
void SetTextCursor(std::int32_t x, std::int32_t y);
void WriteText(const std::string& text);
void WriteLine(const std::string& text);
void SetPenWidth(Canvas& canvas, std::int32_t width);
void SetPenColor(Canvas& canvas, std::int32_t color);
void DrawArc(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t radius, double startAngle,
             double endAngle);
void DrawEllipse(Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry);
