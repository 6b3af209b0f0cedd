// The German names of the constellations and the bright stars ("NAMEN.TXT"),
// which the print kit writes on the star disc.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One line of a figure, between two catalogue records (1..StarCount).
struct FigureSegment {
    int from = 0;
    int to = 0;
};

struct ConstellationName {
    std::string abbreviation;   // IAU, "UMa"
    long double rightAscension = 0;  // where the name goes: degrees, 0 to 360
    long double declination = 0;     // degrees, -90 to 90
    std::string name;                // UTF-8, "Großer Bär"
    std::vector<FigureSegment> figure;
};

struct StarName {
    int star = 0;      // catalogue record, 1..StarCount
    std::string name;  // UTF-8
};

struct NameTable {
    std::vector<ConstellationName> constellations;  // in file order; Serpens twice
    std::vector<StarName> stars;                    // in file order, each star once
};

constexpr std::size_t MaxNameFileBytes = 64 * 1024;
// The longest record, a large figure, has under 300 characters.
constexpr std::size_t MaxNameLineLength = 1024;

// The records of the names file's text; fileName names it in the messages.
// Lines starting with "#" and empty lines are passed over. Any other line
// that is no valid record raises StepError naming the file, the line and
// what is wrong with it.
NameTable ParseNameTable(std::string_view text, const std::string& fileName);

// Reads "NAMEN.TXT" as ReadDataFile finds it: MissingDataFile when it is
// nowhere, StepError when it cannot be read, is too large or is damaged.
NameTable ReadNameTable();
