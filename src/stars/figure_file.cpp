#include "stars/figure_file.h"

#include <optional>
#include <string>

#include "base/errors.h"
#include "stars/star_catalogue.h"

namespace {

constexpr char CtrlZ = 0x1A;

// A decimal number after optional blanks and sign; what follows the digits
// does not count. Only numbers of catalogue records are taken.
std::optional<int> StarNumber(std::string_view line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return std::nullopt;
    bool negative = false;
    if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';
    long value = 0;
    const std::size_t digits = i;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        if (value <= StarCount) value = value * 10 + (line[i] - '0');
    if (i == digits || negative || value < 1 || value > StarCount) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

FigureReader MakeFigureReader(std::string_view text, const std::string& fileName) {
    return {LineReader{text.substr(0, text.find(CtrlZ))}, fileName};
}

FigureLine NextFigureLine(FigureReader& reader) {
    while (const auto line = NextLine(reader.lines)) {
        if (line->size() > MaxFigureLineLength)
            throw StepError("Fehler in " + reader.fileName + ", Zeile " + std::to_string(reader.lines.number) +
                            ": die Zeile ist l\xE4nger als " + std::to_string(MaxFigureLineLength) + " Zeichen");
        if (line->empty()) return {FigureLine::Empty};
        if (const auto star = StarNumber(*line)) return {FigureLine::Star, *star};
    }
    return {FigureLine::End};
}
