/*
 * Converts text between Windows-1252 and UTF-8 by way of Unicode code points, and from code page
 * 437 by a small table of byte pairs. SpecialRange serves both directions: indexed by byte towards
 * Unicode, searched by value on the way back. DecodeUtf8 decodes and validates at once and moves
 * the position only on success, so its callers must stop at the first malformed sequence or they
 * would loop forever.
 */
#include "base/text_encoding.h"

#include <optional>
#include <utility>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char32_t SpecialRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough because the code points come from Windows1252ToCodePoint, whose largest
// is 0x2122. The euro sign 0x20AC, for example, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

unsigned char CodePointToWindows1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (int i = 0; i < 32; ++i)
        if (SpecialRange[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at text[pos]; nothing when it is malformed.
std::optional<char32_t> DecodeUtf8(const std::string& text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) { ++pos; return lead; }
    if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; }
    else return std::nullopt;
    // Comes before the continuation bytes are read, so a sequence cut off by the end of the text
    // counts as malformed.
    if (pos + length > text.size()) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // The smallest code point that needs each length, indexed by that length; a lower one is an
    // overlong form. C0 80 decodes to 0, below 0x80, and is refused.
    static constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += length;
    return cp;
}

}  // namespace

char32_t Windows1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return SpecialRange[byte - 0x80];
    return byte;
}

std::string Windows1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) AppendUtf8(out, Windows1252ToCodePoint(c));
    return out;
}

std::string Utf8ToWindows1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto cp = DecodeUtf8(text, pos);
        // One malformed sequence drops all that was converted so far: a text ending in a lone E9
        // comes back unchanged, as E9 announces two more bytes.
        if (!cp) return text;  // not UTF-8: already in the code page
        out += static_cast<char>(CodePointToWindows1252(*cp));
    }
    return out;
}

bool IsUtf8(const std::string& text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (!DecodeUtf8(text, pos)) return false;
    return true;
}

// The stroke font's texts are German: its umlauts, sharp s and degree sign
// are all the code page's upper half they hold.
std::string Cp437ToWindows1252(const std::string& text) {
    static constexpr std::pair<unsigned char, unsigned char> German[] = {
        {0x84, 0xE4}, {0x94, 0xF6}, {0x81, 0xFC}, {0x8E, 0xC4},
        {0x99, 0xD6}, {0x9A, 0xDC}, {0xE1, 0xDF}, {0xF8, 0xB0},
    };
    std::string out = text;
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) continue;
        // Set before the search, so a byte without a pair keeps the question mark.
        c = '?';
        for (const auto& [from, to] : German)
            if (byte == from) c = static_cast<char>(to);
    }
    return out;
}
