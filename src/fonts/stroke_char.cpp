// One character of the stroke font, decoded from the file image. Every read
// is checked against the image, so a malformed font draws what lies inside
// the file and stops there.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "fonts/font_image.h"
#include "fonts/stroke_text.h"
#include "fonts/stroke_transform.h"

namespace {

// Our font's richest character has 54 commands. A character that has not
// reached its end mark by this many is cut here: without a bound a font
// whose end marks are missing would draw the rest of the file for every
// character, and the work would grow with the square of its size.
constexpr int MaxCharCommands = 512;
// The ink of one character, in cells (its scaled width plus height) of
// pen travel: ours needs no more than 7. A font of tiny letter heights draws
// each unit many pixels long; this keeps its characters from covering the
// sheet over and over.
constexpr std::int64_t MaxCharInkCells = 64;

struct StrokeCommand {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool penDown = false;
    bool last = false;  // the end mark of the character
};

// 7-bit two's complement in the low bits of a command byte.
std::int32_t Coordinate(std::int32_t byte) {
    const std::int32_t value = byte & 0x7F;
    return value >= 64 ? value - 128 : value;
}

std::optional<StrokeCommand> ReadCommand(const std::vector<std::uint8_t>& image, std::int64_t pos) {
    const auto xByte = ImageByte(image, pos);
    const auto yByte = ImageByte(image, pos + 1);
    if (!xByte || !yByte) return std::nullopt;
    const bool last = *xByte == 0 && *yByte == 0;
    return StrokeCommand{Coordinate(*xByte), Coordinate(*yByte), !last && (*yByte & 0x80) != 0, last};
}

// The polyline through the points, each joined to the one before.
void DrawPolyline(SheetCanvas& sheet, const std::vector<PixelPoint>& points, std::size_t count, std::int32_t color) {
    StrokeText.FontMoveTo(sheet, points[0].x, points[0].y);
    for (std::size_t i = 1; i < count; ++i) StrokeText.FontLineTo(sheet, points[i].x, points[i].y, color);
}

std::int64_t InkBetween(PixelPoint a, PixelPoint b) {
    return std::max(std::abs(std::int64_t{a.x} - b.x), std::abs(std::int64_t{a.y} - b.y));
}

std::optional<std::int64_t> FirstCommand(const StrokeFontHeader& h, std::uint8_t code) {
    if (code < h.firstChar || code >= h.firstChar + h.charCount || !HasShape(h)) return std::nullopt;
    const auto entry = ImageWord(h.image, std::int64_t{h.offsetTablePos} + 2 * (code - h.firstChar));
    if (!entry) return std::nullopt;
    return std::int64_t{h.strokeDataPos} + *entry;
}

}  // namespace

void DrawStrokeChar(SheetCanvas& sheet, std::int32_t x, std::int32_t y, std::int32_t color, std::uint8_t code,
                    std::int32_t& maxX) {
    maxX = 0;
    if (!Fonts.font) return;
    const StrokeFont& font = *Fonts.font;
    const auto start = FirstCommand(font.header, code);
    if (!start) return;
    // A pen-up point closes the run before it, without a line to itself,
    // and starts the next one.
    std::vector<PixelPoint> run;
    std::int64_t inkLeft = MaxCharInkCells * std::max(1, font.transform.scaledWidth + font.transform.scaledHeight);
    for (std::int64_t pos = *start, n = 0;; pos += 2, ++n) {
        const auto command = n < MaxCharCommands ? ReadCommand(font.header.image, pos) : std::nullopt;
        const PixelPoint point = command ? TurnPoint(font, command->x, command->y, x, y) : PixelPoint{};
        if (command && command->penDown && !run.empty()) inkLeft -= InkBetween(run.back(), point);
        if (!command || inkLeft < 0) {
            // The file ends inside the character, or the character is too
            // long: what was read before is drawn.
            if (run.size() >= 2) DrawPolyline(sheet, run, run.size(), color);
            return;
        }
        maxX = std::max(maxX, command->x);
        run.push_back(point);
        if (!command->penDown && run.size() >= 2) {
            DrawPolyline(sheet, run, run.size() - 1, color);
            run.erase(run.begin(), run.end() - 1);
        }
        if (command->last) return;
    }
}
