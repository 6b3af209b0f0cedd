// Conversions between numbers and texts, and the file-existence test.
#pragma once

#include <cstdint>
#include <string>

// Parses a real; returns 0 when the whole text is a valid number, else the
// 1-based position of the first character that breaks the syntax (1 for an
// empty text). A value beyond the range of the type is an error too.
std::int32_t ParseReal(const std::string& text, long double& value);
std::int32_t ParseInteger(const std::string& text, std::int32_t& value);

// The value as fixed-width text: the format w.d gives w places (d = 0,
// rounded halves to even) or d decimals in a field of w + d + 2 (halves away
// from zero). The field only pads, it never cuts.
std::string FormatNumber(long double value, long double format);

bool FileExists(const std::string& fileName);
