// The stroke font file ("LITT.CHR") and the one font the program keeps loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct StrokeFontHeader {
    std::vector<std::uint8_t> image;  // the whole file, sized to it
    std::int32_t offsetTablePos = 144;
    std::int32_t strokeDataPos = 0;
    std::int32_t firstChar = 0;
    std::int32_t capHeight = 0;
    std::int32_t height = 0;
    std::int32_t descender = 0;
    std::int32_t charCount = 0;
};

struct StrokeTransform {
    std::int32_t scaledWidth = 0;
    std::int32_t scaledHeight = 0;
    std::int32_t xCos[129] = {};
    std::int32_t xSin[129] = {};
    std::int32_t yCos[129] = {};
    std::int32_t ySin[129] = {};
    std::int32_t nx = 0;  // entries in use
    std::int32_t ny = 0;
    double sinAngle = 0;  // for points beyond the tables
    double cosAngle = 1;
};

struct StrokeFont {
    StrokeFontHeader header;
    StrokeTransform transform;
};

struct FontState {
    std::int32_t FontCellWidth = 0;
    std::int32_t FontCellHeight = 0;
    std::unique_ptr<StrokeFont> font;
};

extern FontState Fonts;

// Loads the font file as found in the working folder, else in the installed
// data folder, and returns its nominal cell (8 x 10); a font in neither
// place halts the program. A file that cannot be read raises StepError.
void LoadFont(const std::string& name, std::int32_t& cellWidth, std::int32_t& cellHeight);
void LoadChrFont(const std::string& name);
void FreeFont();
