#include "fonts/stroke_font.h"

#include <filesystem>
#include <fstream>

#include "base/number_text.h"
#include "fonts/font_image.h"
#include "base/data_files.h"
#include "base/errors.h"

FontState Fonts;

namespace {

constexpr std::int32_t StrokeCellWidth = 8;
constexpr std::int32_t StrokeCellHeight = 10;

// The whole file with one read of its size; each step is checked, and a
// failure is an input error of the step that needed the font.
std::vector<std::uint8_t> ReadWholeFile(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(name, error);
    if (!file.is_open() || error)
        throw StepError("Die Schriftdatei " + name + " kann nicht ge\xF6" "ffnet werden");
    std::vector<std::uint8_t> bytes(size);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (file.gcount() != static_cast<std::streamsize>(size))
        throw StepError("Fehler beim Lesen der Schriftdatei " + name);
    return bytes;
}

// Fields of a header cut short read as 0: such a font holds no characters.
void FillHeader(StrokeFontHeader& header) {
    const auto& image = header.image;
    header.charCount = ImageWord(image, 129).value_or(0);
    header.firstChar = ImageByte(image, 132).value_or(0);
    header.strokeDataPos = 128 + ImageWord(image, 133).value_or(0);
    header.capHeight = ImageByte(image, 136).value_or(0);
    header.descender = static_cast<std::int8_t>(ImageByte(image, 138).value_or(0));
    header.height = header.capHeight - header.descender;
}

}  // namespace

void LoadFont(const std::string& name, std::int32_t& cellWidth, std::int32_t& cellHeight) {
    FreeFont();
    const std::string path = RequireDataFile(name);
    LoadChrFont(path);
    Fonts.FontCellWidth = StrokeCellWidth;
    Fonts.FontCellHeight = StrokeCellHeight;
    cellWidth = StrokeCellWidth;
    cellHeight = StrokeCellHeight;
}

void LoadChrFont(const std::string& name) {
    // The record exists before the file is read, so that a failed read
    // leaves an empty font that draws nothing.
    Fonts.font = std::make_unique<StrokeFont>();
    Fonts.font->header.image = ReadWholeFile(name);
    FillHeader(Fonts.font->header);
}

void FreeFont() {
    Fonts.font.reset();
}
