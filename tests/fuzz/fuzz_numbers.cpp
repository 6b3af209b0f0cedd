// The number parsers and the fixed-width number text. Beyond not crashing:
// a parsed real is finite, an error position lies within the text (or just
// after it) and leaves the value 0, and a formatted value reads back as
// itself within the rounding of its format.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/number_text.h"

namespace {

// The formats the sheets use, and wider ones.
constexpr long double Formats[] = {0, 2, 3, 1.1L, 1.2L, 2.2L, 5.3L, 12.9L};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void CheckPosition(std::int32_t position, const std::string& text) {
    Check(position >= 0 && position <= static_cast<std::int32_t>(text.size()) + 1);
}

void CheckReadsBack(long double value, long double format) {
    std::string text = FormatNumber(value, format);
    text.erase(0, text.find_first_not_of(' '));
    long double back = 0;
    Check(ParseReal(text, back) == 0);
    const int decimals = static_cast<int>(std::lround((format - std::trunc(format)) * 10));
    const long double rounding = decimals == 0 ? 0.5L : 0.5L * std::pow(10.0L, -decimals);
    Check(std::fabs(back - value) <= rounding * (1 + 1e-15L) + std::fabs(value) * 1e-17L);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    long double real = -1;
    const std::int32_t realError = ParseReal(text, real);
    CheckPosition(realError, text);
    Check(std::isfinite(real));
    Check(realError == 0 || real == 0);
    std::int32_t integer = -1;
    const std::int32_t integerError = ParseInteger(text, integer);
    CheckPosition(integerError, text);
    Check(integerError == 0 || integer == 0);
    for (const long double format : Formats) {
        CheckReadsBack(real, format);
        CheckReadsBack(integer, format);
    }
    return 0;
}
