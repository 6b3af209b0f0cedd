// The lines of a text held in memory: how every line-based data file is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

struct LineReader {
    std::string_view text;
    std::size_t pos = 0;  // bytes of text already handed out
    int number = 0;       // of the line handed out last, counted from 1
};

// The next line without its end: LF, CR LF and a lone CR each end a line
// (the files come from DOS, Unix and old Mac editors alike). None after the
// last; a text that ends without a line end still has its last line.
std::optional<std::string_view> NextLine(LineReader& lines);
