#include "fonts/stroke_font.h"

#include "fonts/font_image.h"
#include "base/data_files.h"
#include "base/errors.h"

FontState Fonts;

namespace {

constexpr std::int32_t StrokeCellWidth = 8;
constexpr std::int32_t StrokeCellHeight = 10;
// Its 16-bit offsets reach no further than 128 KiB into a font file; the
// rest allows for the strokes of the characters placed last.
constexpr std::size_t MaxFontBytes = 256 * 1024;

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
    LoadChrFont(name);
    Fonts.FontCellWidth = StrokeCellWidth;
    Fonts.FontCellHeight = StrokeCellHeight;
    cellWidth = StrokeCellWidth;
    cellHeight = StrokeCellHeight;
}

void LoadChrFont(const std::string& name) {
    std::string path, bytes;
    try {
        bytes = ReadDataFile(name, MaxFontBytes, path);
    } catch (const StepError&) {
        // A font that is there but cannot be read is loaded empty: it draws nothing.
        Fonts.font = std::make_unique<StrokeFont>();
        throw;
    }
    std::vector<std::uint8_t> image(bytes.begin(), bytes.end());
    if (const auto fault = StrokeFontFault(image)) {
        Fonts.font = std::make_unique<StrokeFont>();
        RefuseDamagedDataFile(path, *fault);
    }
    InstallStrokeFont(std::move(image));
}

void InstallStrokeFont(std::vector<std::uint8_t> image) {
    Fonts.font = std::make_unique<StrokeFont>();
    Fonts.font->header.image = std::move(image);
    FillHeader(Fonts.font->header);
}

void FreeFont() {
    Fonts.font.reset();
}
