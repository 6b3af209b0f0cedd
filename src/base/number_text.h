// Conversions between numbers and texts.
// Contents: ParseReal, ParseInteger (number_parse.cpp); FormatNumber
// (number_format.cpp).
#pragma once

#include <cstdint>
#include <string>

// Parses a real; returns 0 when the whole text is a valid number, else the
// 1-based position of the first character that breaks the syntax (1 for an
// empty text, length + 1 when the text ends too early). A value beyond the
// range of the type is an error too, so no text gives an infinity or a NaN:
// for a real at length + 1 (only the whole number shows it is too large; a
// number too small for a subnormal reads as 0), for an integer at the digit
// that leaves the 32-bit range. Hexadecimal digits ("$2D", "0x2D") give the
// value, not a bit pattern: "$FFFFFFFF" is out of range. On an error the
// value is 0.
std::int32_t ParseReal(const std::string& text, long double& value);
std::int32_t ParseInteger(const std::string& text, std::int32_t& value);

// The value as fixed-width text: the format w.d gives w places (d = 0,
// rounded halves to even) or d decimals in a field of w + d + 2 (halves away
// from zero). The field only pads, it never cuts.
std::string FormatNumber(long double value, long double format);

