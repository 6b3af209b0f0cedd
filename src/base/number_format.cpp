#include "base/number_text.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/rounding.h"

namespace {

std::string PrintfText(const char* pattern, int decimals, long double value) {
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, pattern, decimals, value);
    if (length < static_cast<int>(sizeof buffer)) return buffer;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, decimals, value);
    text.pop_back();
    return text;
}

// True when the value lies exactly halfway between two numbers of the given
// number of decimals. With value = m x 2^e and m odd, value x 10^d is
// m x 5^d x 2^(e + d), an odd number over 2 exactly when e + d = -1.
bool IsDecimalTie(long double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return false;
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    constexpr int bits = std::numeric_limits<unsigned long long>::digits;
    const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, bits));
    return exponent - bits + std::countr_zero(significand) == -(decimals + 1);
}

// "-0.00" says nothing a plain "0.00" does not.
void DropSignOfZero(std::string& text) {
    if (!text.empty() && text[0] == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
}

// Fixed point, halves rounded away from zero. printf rounds exact halves to
// even, so a half is first moved one step away from zero.
std::string FixedText(long double value, int decimals) {
    if (IsDecimalTie(value, decimals))
        value = std::nextafter(value, std::copysign(std::numeric_limits<long double>::infinity(), value));
    std::string text = PrintfText("%.*Lf", decimals, value);
    DropSignOfZero(text);
    return text;
}

// Adding 0 turns the -0 of a small negative value into 0.
std::string IntegerText(long double value) {
    return PrintfText("%.*Lf", 0, std::nearbyint(value) + 0.0L);
}

std::string PadLeft(std::string text, long long width) {
    if (width > static_cast<long long>(text.size()))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

std::string FormatNumber(long double value, long double format) {
    const std::int32_t places = Round(std::trunc(format));
    const std::int32_t decimals = Round((format - places) * 10);
    if (decimals <= 0) return PadLeft(IntegerText(value), places);
    return PadLeft(FixedText(value, decimals), static_cast<long long>(places) + decimals + 2);
}
