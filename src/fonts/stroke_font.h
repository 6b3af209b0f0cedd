// The stroke font file ("LITT.CHR") and the one font the program keeps loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
// Also a file that is there but is no stroke font (see StrokeFontFault)
// raises StepError naming it as damaged; the font is then loaded empty.
void LoadChrFont(const std::string& name);
// Makes the image the loaded font as it is, unchecked: the drawing reads
// only what lies inside it, whatever it holds.
void InstallStrokeFont(std::vector<std::uint8_t> image);
// Why the file image is no stroke font the sheets can be lettered with, in
// German, or nothing: the signature, the header, the character range, the
// tables before the strokes, a letter height, and every character's strokes
// ending inside the file.
std::optional<std::string> StrokeFontFault(const std::vector<std::uint8_t>& image);
void FreeFont();
