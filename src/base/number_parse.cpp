#include "base/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A cursor over the text; positions are reported 1-based, the end of the
// text as its length + 1.
struct Scanner {
    const std::string& text;
    std::size_t index = 0;

    bool atEnd() const { return index >= text.size(); }
    char peek() const { return atEnd() ? '\0' : text[index]; }
    bool take(char c) {
        if (atEnd() || text[index] != c) return false;
        ++index;
        return true;
    }
    std::int32_t position() const {
        return static_cast<std::int32_t>(
            std::min<std::size_t>(index + 1, std::numeric_limits<std::int32_t>::max()));
    }
    void skipBlanks() {
        while (take(' ')) {}
    }
    // Takes an optional sign; true when it was "-".
    bool takeSign() {
        if (take('-')) return true;
        take('+');
        return false;
    }
};

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c, int base) {
    if (IsDecimalDigit(c)) return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Powers of ten far beyond either end of long double; saturating at them
// keeps the exponent arithmetic from overflowing on absurd inputs.
constexpr long long ExponentLimit = 1'000'000;

// The value of the decimal digits times 10^scale, correctly rounded; false
// when it lies beyond the range of long double. The text handed to strtold
// has no decimal point, so the locale cannot change its meaning.
bool DecimalValue(std::string digits, long long scale, long double& magnitude) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        magnitude = 0;
        return true;
    }
    digits.erase(0, first);
    const auto last = digits.find_last_not_of('0');
    scale += static_cast<long long>(digits.size() - 1 - last);
    digits.erase(last + 1);
    const long long leadingPower = scale + static_cast<long long>(digits.size()) - 1;
    if (leadingPower > std::numeric_limits<long double>::max_exponent10) return false;
    // Below the smallest subnormal strtold gives 0: a tiny number reads as 0.
    const std::string literal = digits + "e" + std::to_string(scale);
    magnitude = std::strtold(literal.c_str(), nullptr);
    return std::isfinite(magnitude);
}

// Digits with at most one point; a point alone reads as 0. Appends the
// digits and lowers the scale by one for every digit after the point; false
// when there is neither a digit nor a point.
bool ScanMantissa(Scanner& in, std::string& digits, long long& scale) {
    bool seen = false;
    while (IsDecimalDigit(in.peek())) {
        digits += in.text[in.index++];
        seen = true;
    }
    if (!in.take('.')) return seen;
    while (IsDecimalDigit(in.peek())) {
        digits += in.text[in.index++];
        --scale;
    }
    return true;
}

// "E" or "e", an optional sign and at least one digit; adds the exponent to
// the scale. Returns 0 or the error position.
std::int32_t ScanExponent(Scanner& in, long long& scale) {
    if (!in.take('E') && !in.take('e')) return 0;
    const bool negative = in.takeSign();
    if (!IsDecimalDigit(in.peek())) return in.position();
    long long exponent = 0;
    while (IsDecimalDigit(in.peek()))
        exponent = std::min(exponent * 10 + (in.text[in.index++] - '0'), ExponentLimit);
    scale += negative ? -exponent : exponent;
    return 0;
}

}  // namespace

// A value beyond the range of long double is an error at the end of the
// text: only the whole number shows that it is too large.
std::int32_t ParseReal(const std::string& text, long double& value) {
    value = 0;
    Scanner in{text};
    in.skipBlanks();
    const bool negative = in.takeSign();
    std::string digits;
    long long scale = 0;
    if (!ScanMantissa(in, digits, scale)) return in.position();
    if (const std::int32_t error = ScanExponent(in, scale); error != 0) return error;
    if (!in.atEnd()) return in.position();
    long double magnitude = 0;
    if (!DecimalValue(digits, scale, magnitude)) return in.position();
    value = negative ? -magnitude : magnitude;
    return 0;
}

// Hexadecimal digits give the value, not a bit pattern: "$FFFFFFFF" is
// 4294967295 and as far out of range as its decimal form. A value beyond the
// 32-bit range is an error at the digit that takes it there.
std::int32_t ParseInteger(const std::string& text, std::int32_t& value) {
    value = 0;
    Scanner in{text};
    in.skipBlanks();
    const bool negative = in.takeSign();
    int base = 10;
    if (in.take('$') || in.take('x') || in.take('X')) {
        base = 16;
    } else if (in.peek() == '0' && in.index + 1 < text.size() &&
               (text[in.index + 1] == 'x' || text[in.index + 1] == 'X')) {
        in.index += 2;
        base = 16;
    }
    if (DigitValue(in.peek(), base) < 0) return in.position();
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long magnitude = 0;
    for (int digit; !in.atEnd() && (digit = DigitValue(in.peek(), base)) >= 0; ++in.index) {
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return in.position();
    }
    if (!in.atEnd()) return in.position();
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return 0;
}
