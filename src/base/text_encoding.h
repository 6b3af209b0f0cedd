// Windows-1252 is the program's text encoding; the desktop speaks UTF-8.
// These conversions sit at the toolkit's edge and at the batch tool's input.
#pragma once

#include <cstdint>
#include <string>

// The Unicode code point of a Windows-1252 byte (0x81, 0x8D, 0x8F, 0x90 and
// 0x9D, undefined in the code page, map to the C1 controls of the same value).
char32_t Windows1252ToCodePoint(unsigned char byte);

std::string Windows1252ToUtf8(const std::string& text);

// UTF-8 to Windows-1252; characters the code page lacks become "?". A text
// that is not valid UTF-8 is taken as Windows-1252 already.
std::string Utf8ToWindows1252(const std::string& text);
// Whether the text is valid UTF-8 throughout (no overlong forms, no
// surrogates, nothing beyond U+10FFFF).
bool IsUtf8(const std::string& text);

// Code page 437, the stroke font's, to Windows-1252 for the German letters
// and the degree sign; any other byte of the upper half becomes "?".
std::string Cp437ToWindows1252(const std::string& text);
