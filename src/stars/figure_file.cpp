#include "stars/figure_file.h"

#include <optional>
#include <string>

#include "base/errors.h"
#include "stars/star_catalogue.h"

namespace {

constexpr int CtrlZ = 0x1A;

// One line without its end (LF, or CR LF); none at the end of the file.
std::optional<std::string> ReadLine(FigureReader& reader) {
    if (reader.ended) return std::nullopt;
    std::string line;
    for (;;) {
        const int c = reader.file.get();
        if (c == std::char_traits<char>::eof() || c == CtrlZ) {
            if (reader.file.bad()) throw StepError("Fehler beim Lesen der Datei STERNB.LIN");
            reader.ended = true;
            if (line.empty()) return std::nullopt;
            break;
        }
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// A decimal number after optional blanks and sign; what follows the digits
// does not count. Only numbers of catalogue records are taken.
std::optional<int> StarNumber(const std::string& line) {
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

FigureLine NextFigureLine(FigureReader& reader) {
    while (const auto line = ReadLine(reader)) {
        if (line->empty()) return {FigureLine::Empty};
        if (const auto star = StarNumber(*line)) return {FigureLine::Star, *star};
    }
    return {FigureLine::End};
}
