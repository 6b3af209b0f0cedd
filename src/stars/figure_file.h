// The lines of the constellation figure file as the drawing rule sees them.
#pragma once

#include <string>
#include <string_view>

#include "base/line_reader.h"

// A figure file longer than this is no list of the catalogue's figures.
constexpr std::size_t MaxFigureFileBytes = 1024 * 1024;
// A line holds one star number; a longer one is a file of another kind.
constexpr std::size_t MaxFigureLineLength = 256;

struct FigureReader {
    LineReader lines;
    std::string fileName;  // for the messages
};

// A reader of the figure file's text: a Ctrl-Z ends it.
FigureReader MakeFigureReader(std::string_view text, const std::string& fileName);

struct FigureLine {
    enum Kind { End, Empty, Star } kind = End;
    int star = 0;  // 1..StarCount when kind is Star
};

// The next line: an empty line, a star number, or the end. A line longer
// than MaxFigureLineLength, one that holds no number, or one whose number
// names no record of the catalogue raises StepError naming the file and
// the line.
FigureLine NextFigureLine(FigureReader& reader);

// Our figure files end with the format's end mark, Ctrl-Z: a file without
// it is cut short (or empty) and raises StepError naming it as damaged.
void RefuseCutFigureFile(std::string_view text, const std::string& fileName);
