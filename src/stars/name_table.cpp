/*
 * Turns the tab-separated text of the names file into a table of constellations, with their
 * figures, and of star names. A line is split into fields, the first of which chooses the kind of
 * record; small readers then check the fields one by one and throw a RecordFault at the first
 * thing wrong. ParseNameTable, which knows the line's number, turns that into a StepError, so the
 * caller gets a whole table or none.
 */
#include "stars/name_table.h"

#include <algorithm>
#include <optional>

#include "base/data_files.h"
#include "base/errors.h"
#include "base/line_reader.h"
#include "base/number_text.h"
#include "base/text_encoding.h"
#include "stars/star_catalogue.h"

namespace {

const std::string NameFileName = "NAMEN.TXT";

// A record's fault, in the words of the message after the line's number.
struct RecordFault {
    std::string reason;  // Windows-1252
};

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // For the last field `tab` is npos and substr cuts the length to what is left. There is
        // thus at least one field, even for an empty line, and two tabs in a row give an empty
        // field.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

int RecordNumber(std::string_view field) {
    std::int32_t value = 0;
    // Digits only, so signs and blanks fail before the parse. The range lets the number, less 1,
    // index the star table.
    if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos ||
        ParseInteger(std::string(field), value) != 0 || value < 1 || value > StarCount)
        throw RecordFault{"eine Satznummer ist keine Zahl von 1 bis " + std::to_string(StarCount) +
                          " (den S\xE4tzen von STERNE.DAT)"};
    return value;
}

long double Degrees(std::string_view field, long double lowest, long double highest, const std::string& what) {
    long double value = 0;
    // The character check keeps out exponents, "nan" and a decimal comma. Both bounds are allowed:
    // a right ascension of 360 passes.
    if (field.empty() || field.find_first_not_of("+-.0123456789") != std::string_view::npos ||
        ParseReal(std::string(field), value) != 0 || value < lowest || value > highest)
        throw RecordFault{"die " + what + " ist keine Zahl von " + std::to_string(static_cast<int>(lowest)) + " bis " +
                          std::to_string(static_cast<int>(highest))};
    return value;
}

std::string Name(std::string_view field) {
    const std::string name(field);
    if (name.empty() || name.front() == ' ' || name.back() == ' ') throw RecordFault{"der Name ist leer oder beginnt oder endet mit einem Leerzeichen"};
    if (!IsUtf8(name)) throw RecordFault{"der Name ist kein UTF-8"};
    // Without the cast, the bytes of an umlaut are negative where char is signed and would count
    // as control characters.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        throw RecordFault{"der Name enth\xE4lt ein Steuerzeichen"};
    return name;
}

std::vector<FigureSegment> Figure(std::string_view field) {
    std::vector<FigureSegment> figure;
    for (std::size_t start = 0; start < field.size();) {
        // "5-8 8-12" gives {5, 8} and {8, 12}. Two blanks in a row make an empty pair, which is
        // refused for its missing dash.
        const std::size_t end = std::min(field.find(' ', start), field.size());
        const std::string_view pair = field.substr(start, end - start);
        const std::size_t dash = pair.find('-');
        if (dash == std::string_view::npos) throw RecordFault{"eine Linie der Figur ist kein Paar \"a-b\""};
        // Split at the first dash: "3-5-7" leaves "5-7" as the second number, which RecordNumber
        // refuses.
        figure.push_back({RecordNumber(pair.substr(0, dash)), RecordNumber(pair.substr(dash + 1))});
        start = end + 1;
    }
    if (figure.empty()) throw RecordFault{"die Figur hat keine Linie"};
    return figure;
}

void CheckFieldCount(const std::vector<std::string_view>& fields, std::size_t wanted) {
    // The count includes the keyword. This check must come before any use of fields[1] and beyond.
    if (fields.size() != wanted)
        throw RecordFault{"ein Eintrag \"" + std::string(fields[0]) + "\" hat " + std::to_string(wanted) +
                          " Felder, durch Tabulatoren getrennt, nicht " + std::to_string(fields.size())};
}

ConstellationName Constellation(const std::vector<std::string_view>& fields) {
    CheckFieldCount(fields, 6);
    const std::string_view abbreviation = fields[1];
    if (abbreviation.size() != 3 || std::any_of(abbreviation.begin(), abbreviation.end(), [](char c) {
            return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
        }))
        throw RecordFault{"die Abk\xFCrzung des Sternbilds hat nicht drei Buchstaben"};
    // Braces evaluate from left to right, so of several faults the first in the line is reported.
    return {std::string(abbreviation), Degrees(fields[2], 0, 360, "Rektaszension"),
            Degrees(fields[3], -90, 90, "Deklination"), Name(fields[4]), Figure(fields[5])};
}

void AddRecord(NameTable& table, std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields[0] == "Sternbild") {
        table.constellations.push_back(Constellation(fields));
    } else if (fields[0] == "Stern") {
        CheckFieldCount(fields, 3);
        const int star = RecordNumber(fields[1]);
        // Constellations have no such check, since one of them may have two entries.
        if (std::any_of(table.stars.begin(), table.stars.end(), [star](const StarName& s) { return s.star == star; }))
            throw RecordFault{"der Stern " + std::to_string(star) + " hat schon einen Namen"};
        table.stars.push_back({star, Name(fields[2])});
    } else {
        throw RecordFault{"der Eintrag ist weder \"Sternbild\" noch \"Stern\""};
    }
}

}  // namespace

NameTable ParseNameTable(std::string_view text, const std::string& fileName) {
    NameTable table;
    LineReader lines{text};
    while (const auto line = NextLine(lines)) {
        try {
            // Comes before the test for "#", so an overlong comment line is refused too.
            if (line->size() > MaxNameLineLength)
                throw RecordFault{"die Zeile ist l\xE4nger als " + std::to_string(MaxNameLineLength) + " Zeichen"};
            if (line->empty() || line->front() == '#') continue;
            AddRecord(table, *line);
        } catch (const RecordFault& fault) {
            throw StepError("Fehler in " + fileName + ", Zeile " + std::to_string(lines.number) + ": " + fault.reason);
        }
    }
    return table;
}

NameTable ReadNameTable() {
    std::string path;
    // The call sets `path`, which then names the file in the messages.
    const std::string text = ReadDataFile(NameFileName, MaxNameFileBytes, path);
    return ParseNameTable(text, path);
}
