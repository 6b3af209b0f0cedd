#include "sheets/equation_of_time_table.h"

#include "base/number_text.h"
#include "base/errors.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Passes over blanks, tabs and whole empty lines to the next item, counting
// lines; false at the end of the text.
bool SkipToItem(std::istream& text, int& line) {
    for (int c = text.peek(); c != std::char_traits<char>::eof(); c = text.peek()) {
        if (c == '\n')
            ++line;
        else if (!IsBlank(static_cast<char>(c)))
            return true;
        text.get();
    }
    return false;
}

std::string ReadItem(std::istream& text) {
    std::string item;
    for (int c = text.peek(); c != std::char_traits<char>::eof() && c != '\n' &&
                              !IsBlank(static_cast<char>(c));
         c = text.peek())
        item += static_cast<char>(text.get());
    return item;
}

// The item as the message shows it: a line of the file may hold anything,
// so control characters become "?" and a long item is cut short.
std::string Shown(const std::string& item) {
    constexpr std::size_t Longest = 20;
    std::string shown = item.substr(0, Longest);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return item.size() > Longest ? shown + "..." : shown;
}

void SkipRestOfLine(std::istream& text) {
    for (int c = text.get(); c != std::char_traits<char>::eof() && c != '\n'; c = text.get()) {}
}

}  // namespace

EquationOfTimeTable ReadEquationOfTimeTable(std::istream& text, const std::string& fileName) {
    EquationOfTimeTable table{};
    int line = 1;
    for (int day = 1; day <= DaysInYear && SkipToItem(text, line); ++day, ++line) {
        const std::string item = ReadItem(text);
        if (ParseReal(item, table[static_cast<std::size_t>(day)]) != 0)
            throw StepError("Fehler in " + fileName + ", Zeile " + std::to_string(line) +
                            ": \"" + Shown(item) + "\" ist keine Zahl");
        SkipRestOfLine(text);
    }
    // A failed read looks like an early end; the days after it are not zero.
    if (text.bad()) throw StepError("Fehler beim Lesen der Datei " + fileName);
    return table;
}
