/*
 * Turns the table's text into an array in one pass, taking the first item of each non-blank line.
 * Days come from the order of the values alone, and a bad item or a wrong count throws instead of
 * returning a partial table.
 */
#include "sheets/equation_of_time_table.h"

#include "base/data_files.h"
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
    // The cast matters where char is signed: byte 0xF8 would be -8, below 0x20, and turn into "?".
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return item.size() > Longest ? shown + "..." : shown;
}

}  // namespace

EquationOfTimeTable ReadEquationOfTimeTable(std::string_view text, const std::string& fileName) {
    EquationOfTimeTable table{};
    LineReader lines{text};
    int day = 0;
    while (const auto line = NextLine(lines)) {
        const std::size_t start = line->find_first_not_of(Blanks);
        if (start == std::string_view::npos) continue;
        // With no blank after the item the count is huge and substr stops at the line's end; "
        // -3.5 x" gives start 2, length 4.
        const std::string_view item = line->substr(start, line->find_first_of(Blanks, start) - start);
        const std::string where = fileName + ", Zeile " + std::to_string(lines.number);
        long double minutes = 0;
        if (ParseReal(std::string(item), minutes) != 0)
            throw StepError("Fehler in " + where + ": \"" + Shown(item) + "\" ist keine Zahl");
        if (minutes < -MostEquationOfTime || minutes > MostEquationOfTime)
            throw StepError("Fehler in " + where + ": \"" + Shown(item) +
                            "\" ist kein Wert der Zeitgleichung (-20 bis 20 Minuten)");
        // Counting before storing puts the first value at index 1, and a 366th is refused before
        // it could be written past the array.
        if (++day > DaysInYear)
            RefuseDamagedDataFile(fileName, "mehr als " + std::to_string(DaysInYear) + " Werte, einer je Tag des Jahres");
        table[static_cast<std::size_t>(day)] = minutes;
    }
    if (day < DaysInYear)
        RefuseDamagedDataFile(fileName, "nur " + std::to_string(day) + " Werte statt " +
                                            std::to_string(DaysInYear) + ", einer je Tag des Jahres");
    return table;
}
