/*
 * Splits text by advancing a cursor; the returned views point into the text, nothing is copied.
 */
#include "base/line_reader.h"

#include <algorithm>

std::optional<std::string_view> NextLine(LineReader& lines) {
    const std::string_view text = lines.text;
    if (lines.pos >= text.size()) return std::nullopt;
    const std::size_t start = lines.pos;
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.pos = end + 1;
    // In "a\r\nb" pos goes from 2 to 3 here, else an empty line would follow "a".
    if (end < text.size() && text[end] == '\r' && lines.pos < text.size() && text[lines.pos] == '\n')
        ++lines.pos;
    ++lines.number;
    return text.substr(start, end - start);
}
