/*
 * Splits the text of a figure file into empty lines, star numbers and an end, and raises an error
 * for a line that is neither. MakeFigureReader cuts the text at the first Ctrl-Z, then each
 * NextFigureLine call takes one line and has StarNumber check it. The cut hides whether the mark
 * was there, so RefuseCutFigureFile must be given the whole text.
 */
#include "stars/figure_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/data_files.h"
#include "base/errors.h"
#include "stars/star_catalogue.h"

namespace {

constexpr char CtrlZ = 0x1A;

// A decimal number after optional blanks and sign; what follows the digits
// does not count.
struct LineNumber {
    long value = 0;     // saturated just beyond the catalogue
    std::string text;   // as written, sign and digits, for the message
};

std::optional<LineNumber> ReadLineNumber(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    // A line of blanks alone gives no number, so StarNumber refuses it; only a line without any
    // character counts as empty.
    if (start == std::string::npos) return std::nullopt;
    std::size_t i = start;
    const bool negative = line[i] == '-';
    if (line[i] == '+' || line[i] == '-') ++i;
    const std::size_t digits = i;
    long value = 0;
    // Capping at each digit keeps a long row of digits from overflowing: once at StarCount + 1 the
    // value stays there, which the range check still refuses.
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        value = std::min<long>(value * 10 + (line[i] - '0'), StarCount + 1);
    if (i == digits) return std::nullopt;
    constexpr std::size_t LongestShown = 12;
    std::string text(line.substr(start, std::min(i - start, LongestShown)));
    if (i - start > LongestShown) text += "...";
    return LineNumber{negative ? -value : value, text};
}

[[noreturn]] void FailOnLine(const FigureReader& reader, const std::string& reason) {
    throw StepError("Fehler in " + reader.fileName + ", Zeile " + std::to_string(reader.lines.number) + ": " +
                    reason);
}

// The number of a catalogue record, or the line is not one of a figure file.
int StarNumber(const FigureReader& reader, std::string_view line) {
    const auto number = ReadLineNumber(line);
    if (!number) FailOnLine(reader, "die Zeile ist weder leer noch eine Sternnummer");
    // Zero and negative numbers fail here too. The message shows the text as written, because the
    // value may have been capped.
    if (number->value < 1 || number->value > StarCount)
        FailOnLine(reader, "die Sternnummer " + number->text + " ist keine des Katalogs (1 bis " +
                               std::to_string(StarCount) + ")");
    return static_cast<int>(number->value);
}

}  // namespace

FigureReader MakeFigureReader(std::string_view text, const std::string& fileName) {
    return {LineReader{text.substr(0, text.find(CtrlZ))}, fileName};
}

void RefuseCutFigureFile(std::string_view text, const std::string& fileName) {
    if (text.find(CtrlZ) == std::string_view::npos)
        RefuseDamagedDataFile(fileName, text.empty() ? "sie ist leer"
                                                     : "ihr Endezeichen (Strg+Z) fehlt, sie ist abgeschnitten");
}

FigureLine NextFigureLine(FigureReader& reader) {
    const auto line = NextLine(reader.lines);
    if (!line) return {FigureLine::End};
    // This comes before the number is read, since ReadLineNumber ignores what follows the digits
    // and would accept an overlong line starting with a valid number.
    if (line->size() > MaxFigureLineLength)
        FailOnLine(reader, "die Zeile ist l\xE4nger als " + std::to_string(MaxFigureLineLength) + " Zeichen");
    if (line->empty()) return {FigureLine::Empty};
    return {FigureLine::Star, StarNumber(reader, *line)};
}
