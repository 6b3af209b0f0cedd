#include "base/quoted_text.h"

#include "base/text_encoding.h"

namespace {

// A byte that would not show, or would move the cursor, in a terminal: the C0
// controls, DEL, the C1 controls the code page leaves undefined, and the
// no-break space, which looks like a blank but is not one.
bool Invisible(unsigned char byte) {
    const char32_t c = Windows1252ToCodePoint(byte);
    return c < 0x20 || (c >= 0x7F && c <= 0xA0);
}

std::string Escaped(unsigned char byte) {
    switch (byte) {
        case '\0': return "\\0";
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\n': return "\\n";
        case '\\': return "\\\\";
        default: break;
    }
    if (!Invisible(byte)) return std::string(1, static_cast<char>(byte));
    constexpr char Hex[] = "0123456789ABCDEF";
    return std::string("\\x") + Hex[byte >> 4] + Hex[byte & 0xF];
}

}  // namespace

std::string QuotedAnswer(const std::string& text, std::size_t maxShown) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size() && i < maxShown; ++i)
        quoted += Escaped(static_cast<unsigned char>(text[i]));
    quoted += text.size() > maxShown ? "\"..." : "\"";
    return quoted;
}
