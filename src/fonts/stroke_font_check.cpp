// What a stroke font file must be before it is drawn: a font that draws
// nothing, or the rest of the file as a character, gives sheets without
// their lettering and no sign of the fault.
#include <optional>
#include <string>

#include "fonts/font_image.h"
#include "fonts/stroke_font.h"

namespace {

constexpr std::int32_t SignatureByte = '+';   // at 128: a stroked font
constexpr std::int32_t OffsetTable = 144;

bool HasSignature(const std::vector<std::uint8_t>& image) {
    return image.size() > 128 && image[0] == 'P' && image[1] == 'K' && image[128] == SignatureByte;
}

// Whether the commands of the character starting at pos reach their end
// mark (both bytes 0) inside the file.
bool EndsInsideTheFile(const std::vector<std::uint8_t>& image, std::int64_t pos) {
    for (;; pos += 2) {
        const auto x = ImageByte(image, pos), y = ImageByte(image, pos + 1);
        if (!x || !y) return false;
        if (*x == 0 && *y == 0) return true;
    }
}

}  // namespace

std::optional<std::string> StrokeFontFault(const std::vector<std::uint8_t>& image) {
    if (image.empty()) return "sie ist leer";
    if (!HasSignature(image)) return "die Kennung eines Strichzeichensatzes fehlt";
    if (image.size() < static_cast<std::size_t>(OffsetTable)) return "der Kopf des Zeichensatzes ist abgeschnitten";
    const std::int32_t count = ImageWord(image, 129).value_or(0);
    const std::int32_t first = ImageByte(image, 132).value_or(0);
    if (count == 0 || first + count > 256)
        return "die Zeichen " + std::to_string(first) + " bis " + std::to_string(first + count - 1) +
               " sind keine Zeichen eines Bytes";
    const std::int64_t strokes = 128 + std::int64_t{ImageWord(image, 133).value_or(0)};
    const std::int64_t tablesEnd = OffsetTable + 3 * std::int64_t{count};  // offsets, then widths
    if (strokes < tablesEnd || strokes > static_cast<std::int64_t>(image.size()))
        return "die Tabellen der " + std::to_string(count) + " Zeichen passen nicht vor die Striche in der Datei";
    const std::int32_t capHeight = ImageByte(image, 136).value_or(0);
    const std::int32_t descender = static_cast<std::int8_t>(ImageByte(image, 138).value_or(0));
    if (capHeight == 0) return "die Schrifth\xF6he ist 0";
    if (descender > 0) return "die Unterl\xE4nge liegt \xFC" "ber der Grundlinie";
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int64_t start = strokes + ImageWord(image, OffsetTable + 2 * i).value_or(0);
        if (!EndsInsideTheFile(image, start))
            return "die Striche des Zeichens " + std::to_string(first + i) + " enden nicht in der Datei";
    }
    return std::nullopt;
}
