// The lines of the constellation figure file as the drawing rule sees them.
#pragma once

#include <istream>

struct FigureReader {
    std::istream& file;
    bool ended = false;  // end of the file or a Ctrl-Z seen
};

struct FigureLine {
    enum Kind { End, Empty, Star } kind = End;
    int star = 0;  // 1..StarCount when kind is Star
};

// The next line that counts: an empty line, a star number, or the end.
// A line whose number is missing or names no record is passed over as if
// it were not there. A read error raises StepError.
FigureLine NextFigureLine(FigureReader& reader);
