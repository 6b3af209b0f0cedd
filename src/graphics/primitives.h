// Drawing primitives in the manner of a DOS graphics library and the text
// cursor. Everything draws on DrawCanvas() with colour numbers.
#pragma once

#include <cstdint>
#include <string>

struct DrawState {
    std::uint32_t FillColor = 0xFFFFFF;
    std::int32_t BorderColor = 15;  // White
    bool BorderHidden = false;
    std::uint8_t TextAlignH = 0;  // 0 left, 1 centre, 2 right
    std::uint8_t TextAlignV = 0;  // 0 bottom, 1 centre, 2 top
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
void DrawPixel(std::int32_t x, std::int32_t y, std::int32_t color);
void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t color);
void SetTextAlign(std::uint8_t horizontal, std::uint8_t vertical);
void SetTextBackground(std::int32_t color);
void DrawTextAt(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t color);
void SetFill(std::int32_t intensity, std::int32_t color, std::int32_t border);
void FillBar(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
void SetTextFont(const std::string& name, std::int32_t size, std::int32_t style);
void SetTextCursor(std::int32_t x, std::int32_t y);
void WriteText(const std::string& text);
void WriteLine(const std::string& text);
void SetPenWidth(std::int32_t width);
void SetPenColor(std::int32_t color);
void DrawArc(std::int32_t x, std::int32_t y, std::int32_t radius, double startAngle,
             double endAngle);
void DrawEllipse(std::int32_t x, std::int32_t y, std::int32_t rx, std::int32_t ry);
