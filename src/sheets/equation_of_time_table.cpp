#include "sheets/equation_of_time_table.h"

#include "base/errors.h"
#include "base/number_text.h"
#include "base/line_reader.h"

namespace {

constexpr std::string_view Blanks = " \t";

// The item as the message shows it: a line of the file may hold anything,
// so control characters become "?" and a long item is cut short.
std::string Shown(std::string_view item) {
    constexpr std::size_t Longest = 20;
    std::string shown(item.substr(0, Longest));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return item.size() > Longest ? shown + "..." : shown;
}

}  // namespace

EquationOfTimeTable ReadEquationOfTimeTable(std::string_view text, const std::string& fileName) {
    EquationOfTimeTable table{};
    LineReader lines{text};
    for (int day = 1; day <= DaysInYear;) {
        const auto line = NextLine(lines);
        if (!line) break;
        const std::size_t start = line->find_first_not_of(Blanks);
        if (start == std::string_view::npos) continue;
        const std::string_view item = line->substr(start, line->find_first_of(Blanks, start) - start);
        if (ParseReal(std::string(item), table[static_cast<std::size_t>(day++)]) != 0)
            throw StepError("Fehler in " + fileName + ", Zeile " + std::to_string(lines.number) + ": \"" +
                            Shown(item) + "\" ist keine Zahl");
    }
    return table;
}
