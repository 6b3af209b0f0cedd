// Small stroke font files made by the tests, and hooks that record what the
// stroke text draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "shell/program.h"
#include "support/working_folder.h"

namespace chrfixture {

using Bytes = std::vector<std::uint8_t>;

// Stroke commands: bit 7 of the y byte marks a pen-down point.
inline Bytes Up(int x, int y) { return {std::uint8_t(0x80 | (x & 0x7F)), std::uint8_t(y & 0x7F)}; }
inline Bytes Down(int x, int y) {
    return {std::uint8_t(0x80 | (x & 0x7F)), std::uint8_t(0x80 | (y & 0x7F))};
}
inline const Bytes EndMark{0, 0};

inline Bytes Commands(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct FontLayout {
    int firstChar = 32;
    int charCount = 224;
    int capHeight = 64;
    int descender = -16;
    std::map<int, Bytes> glyphs;  // code -> commands, end mark included
};

// A file in the stroke font format; a code without a glyph points at a
// lone end mark.
inline Bytes BuildChr(const FontLayout& layout) {
    Bytes file(128, 0);
    const std::string text = "PK\b\bBGI test font\r\n\x1A";
    std::copy(text.begin(), text.end(), file.begin());
    const int n = layout.charCount;
    const int strokeOffset = 16 + 3 * n;  // from 128: header rest, offsets, widths
    const Bytes header{'+', std::uint8_t(n & 0xFF), std::uint8_t(n >> 8), 0,
                       std::uint8_t(layout.firstChar), std::uint8_t(strokeOffset & 0xFF),
                       std::uint8_t(strokeOffset >> 8), 0, std::uint8_t(layout.capHeight), 0,
                       std::uint8_t(layout.descender & 0xFF), 0, 0, 0, 0, 0};
    file.insert(file.end(), header.begin(), header.end());
    Bytes strokes = EndMark;
    std::vector<int> offsets(n, 0);
    for (const auto& [code, commands] : layout.glyphs) {
        offsets[code - layout.firstChar] = static_cast<int>(strokes.size());
        strokes.insert(strokes.end(), commands.begin(), commands.end());
    }
    for (int offset : offsets) {
        file.push_back(std::uint8_t(offset & 0xFF));
        file.push_back(std::uint8_t(offset >> 8));
    }
    file.insert(file.end(), n, 0);  // widths: the reader takes advances from the strokes
    file.insert(file.end(), strokes.begin(), strokes.end());
    return file;
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One call of the hooks: a pen move, or a line to the point.
struct Stroke {
    bool line = false;
    int x = 0;
    int y = 0;
    int color = 0;
    bool operator==(const Stroke&) const = default;
};

inline std::vector<Stroke> recorded;

// The hooks record; the sheet they are given stays without pixels.
inline SheetCanvas unused;

inline void RecordMove(SheetCanvas&, std::int32_t x, std::int32_t y) { recorded.push_back({false, x, y, 0}); }
inline void RecordLine(SheetCanvas&, std::int32_t x, std::int32_t y, std::int32_t color) {
    recorded.push_back({true, x, y, color});
}

inline Stroke Move(int x, int y) { return {false, x, y, 0}; }
inline Stroke Line(int x, int y, int color) { return {true, x, y, color}; }

// The state of a program start, the stroke text drawing into `recorded`.
inline void RecordStrokes() {
    ResetProgramState();
    StrokeText.FontMoveTo = RecordMove;
    StrokeText.FontLineTo = RecordLine;
    recorded.clear();
}

// A font of such a layout loaded from a fresh working folder at the sheets'
// scale 4, its strokes recorded.
class StrokeFontTest : public ::testing::Test {
protected:
    void SetUp() override { RecordStrokes(); }
    void TearDown() override { ResetProgramState(); }

    void Load(const FontLayout& layout) { LoadBytes(BuildChr(layout)); }
    void LoadBytes(const Bytes& bytes) {
        WriteFile("probe.chr", bytes);
        std::int32_t width = 0, height = 0;
        LoadFont("probe.chr", width, height);
        SetFontScale(4.0);
        recorded.clear();
    }
    // The image as the loaded font without the loader's checks: what the
    // drawing makes of a font it should never be given.
    void InstallBytes(const Bytes& bytes) {
        InstallStrokeFont(bytes);
        Fonts.FontCellWidth = 8;  // the cell LoadFont gives every stroke font
        Fonts.FontCellHeight = 10;
        SetFontScale(4.0);
        recorded.clear();
    }

    testsupport::WorkingFolder folder_{false};
};

}  // namespace chrfixture
