// The numbered colour palette of the program.
// Contents: the colour numbers; the standard colours; Palette and its
// set-up; ClampColorNumber and PaletteColor.
#pragma once

#include <cstdint>

#include "graphics/canvas.h"

// The sixteen standard colour numbers; the sheets name no other colours.
enum : std::int32_t {
    Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
    LightGray = 7, DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
    LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15,
};

// Rows of red, green, blue on the 0..63 scale of a VGA colour register.
extern const std::uint8_t StandardColorTable[16][3];

// 256 colour values 0x00BBGGRR indexed by colour number.
extern std::uint32_t Palette[256];

void InitPalette();
void SetPaletteEntry(std::int32_t index, std::int32_t scale, std::int32_t red,
                     std::int32_t green, std::int32_t blue);
void AssignStandardColors();

// Clamps a colour number into the palette's range.
std::int32_t ClampColorNumber(std::int32_t color);
// The palette colour of a colour number, clamped into the palette's range.
std::uint32_t PaletteColor(std::int32_t color);
