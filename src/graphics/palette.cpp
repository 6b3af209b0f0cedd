#include "graphics/palette.h"

#include <algorithm>

const std::uint8_t StandardColorTable[16][3] = {
    {0, 0, 0},    {0, 0, 40},   {0, 40, 0},   {0, 40, 40},
    {40, 7, 7},   {40, 0, 40},  {40, 30, 0},  {49, 49, 49},
    {26, 26, 26}, {0, 0, 63},   {9, 63, 9},   {0, 63, 63},
    {63, 10, 10}, {44, 0, 63},  {63, 63, 18}, {63, 63, 63},
};

std::uint32_t Palette[256] = {};

std::int32_t ClampColorNumber(std::int32_t color) { return std::clamp(color, 0, 255); }

std::uint32_t PaletteColor(std::int32_t color) { return Palette[ClampColorNumber(color)]; }

void SetPaletteEntry(std::int32_t index, std::int32_t scale, std::int32_t red,
                     std::int32_t green, std::int32_t blue) {
    if (index < 0 || index > 255) return;
    const auto value = static_cast<std::uint32_t>(scale * red + scale * green * 256 +
                                                  scale * blue * 65536);
    // The entry holds the colour as a surface stores it, so that comparisons
    // of canvas colours with palette entries see equal values; our surfaces
    // keep every 32-bit value as it is.
    Palette[index] = value;
}

void InitPalette() {
    for (std::int32_t i = 0; i < 256; ++i) {
        const std::uint8_t* rgb = StandardColorTable[i % 16];
        SetPaletteEntry(i, 4, rgb[0], rgb[1], rgb[2]);
    }
    SetPaletteEntry(White, 1, 255, 255, 255);
}

namespace {

struct StartColor {
    std::int32_t entry;
    std::uint32_t value;  // 0x00BBGGRR
};

// The sixteen colours of a VGA text screen, so that each entry is what its
// name says (a status line shown before the sheets' palette is light red).
constexpr StartColor StartColors[] = {
    {Black, 0x000000},     {Blue, 0xAA0000},         {Green, 0x00AA00},      {Cyan, 0xAAAA00},
    {Red, 0x0000AA},       {Magenta, 0xAA00AA},      {Brown, 0x0055AA},      {LightGray, 0xAAAAAA},
    {DarkGray, 0x555555},  {LightBlue, 0xFF5555},    {LightGreen, 0x55FF55}, {LightCyan, 0xFFFF55},
    {LightRed, 0x5555FF},  {LightMagenta, 0xFF55FF}, {Yellow, 0x55FFFF},     {White, 0xFFFFFF},
};

}  // namespace

void AssignStandardColors() {
    for (const StartColor& c : StartColors)
        SetPaletteEntry(c.entry, 1, static_cast<std::int32_t>(c.value & 0xFF),
                        static_cast<std::int32_t>((c.value >> 8) & 0xFF),
                        static_cast<std::int32_t>(c.value >> 16));
}
