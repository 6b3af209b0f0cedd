/*
 * Checks the conversion of typed text to real and whole numbers and of numbers back to padded
 * text, each from a table of cases. Both parsers return 0 on success and otherwise the position,
 * counted from 1, where reading failed, and they hand the number back through their second
 * argument. Text that ends too early fails one past its last character, so the empty text gives 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/number_text.h"
#include "support/working_folder.h"

namespace {

struct RealCase {
    const char* text;
    std::int32_t errorPosition;
    long double value;  // checked only when the text parses
};

TEST(ParseRealTest, SyntaxValuesAndErrorPositions) {
    const RealCase cases[] = {
        {"7.36", 0, 7.36L},
        {" 45", 0, 45},
        {"+45", 0, 45},
        {"-2.5e3", 0, -2500},
        {"1E-2", 0, 0.01L},
        {"1e+2", 0, 100},
        {".5", 0, 0.5L},
        {"5.", 0, 5},
        {".", 0, 0},
        {"-.", 0, 0},
        {"0.000000000000000000000000000001e30", 0, 1},
        {"1e-6000", 0, 0},  // below the smallest subnormal
        {"", 1, 0},
        {"   ", 4, 0},
        {"12 ", 3, 0},
        {"1.234.5", 6, 0},
        {"7,36", 2, 0},
        {"+", 2, 0},
        {"--1", 2, 0},
        {"e5", 1, 0},
        {"1e", 3, 0},
        {"1e+", 4, 0},
        {"1e5x", 4, 0},
        {"0x10", 2, 0},
        {"1e5000", 7, 0},  // beyond long double: the end of the text
        {"-1e4933", 8, 0},
        {"1e99999999999999999999999", 26, 0},
    };
    for (const RealCase& c : cases) {
        // No row expects -1, so a parser that reports success without storing a number is caught.
        long double value = -1;
        EXPECT_EQ(ParseReal(c.text, value), c.errorPosition) << '"' << c.text << '"';
        if (c.errorPosition == 0) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
        // Also holds for refused text: an overflow such as "1e5000" must not leave infinity
        // behind.
        EXPECT_TRUE(std::isfinite(value)) << '"' << c.text << '"';
    }
}

// The limit is that of a long double with a 15-bit exponent, about 1.19e4932: 1e4932 fits and
// 1.2e4932 does not.
TEST(ParseRealTest, LargestFiniteValuesStillParse) {
    long double value = 0;
    EXPECT_EQ(ParseReal("1e4932", value), 0);
    EXPECT_EQ(value, 1e4932L);
    EXPECT_EQ(ParseReal("1.2e4932", value), 9);
}

struct IntegerCase {
    const char* text;
    std::int32_t errorPosition;
    std::int32_t value;
};

TEST(ParseIntegerTest, SyntaxValuesAndErrorPositions) {
    // Overflow is reported at the digit that leaves the 32-bit range, not at the end: twenty nines
    // fail at the tenth. Hexadecimal does not wrap to negative, so "$FFFFFFFF" is refused, while
    // "-$80000000" is just the smallest value.
    const IntegerCase cases[] = {
        {"45", 0, 45},
        {" 45", 0, 45},
        {"+45", 0, 45},
        {"-45", 0, -45},
        {"$2D", 0, 45},
        {"x2d", 0, 45},
        {"X2D", 0, 45},
        {"0x2D", 0, 45},
        {"0X2d", 0, 45},
        {"-$10", 0, -16},
        {"007", 0, 7},
        {"2147483647", 0, 2147483647},
        {"-2147483648", 0, -2147483647 - 1},
        {"$7FFFFFFF", 0, 2147483647},
        {"-$80000000", 0, -2147483647 - 1},
        {"", 1, 0},
        {"45.0", 3, 0},
        {"12 ", 3, 0},
        {"-", 2, 0},
        {"$", 2, 0},
        {"0x", 3, 0},
        {"$2G", 3, 0},
        {"2D", 2, 0},
        {"2147483648", 10, 0},
        {"-2147483649", 11, 0},
        {"$80000000", 9, 0},
        {"$FFFFFFFF", 9, 0},
        {"0x100000000", 11, 0},
        {"99999999999999999999", 10, 0},
    };
    for (const IntegerCase& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(ParseInteger(c.text, value), c.errorPosition) << '"' << c.text << '"';
        if (c.errorPosition == 0) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
}

struct FormatCase {
    long double value;
    // The whole part and the first decimal are two settings. With decimals the field is whole part
    // + decimals + 2 wide, so 2.2 pads 12.50 to 6 characters; without decimals it is the whole
    // part alone.
    long double format;
    const char* text;
};

TEST(FormatNumberTest, WidthsDecimalsAndRounding) {
    const FormatCase cases[] = {
        {12.5L, 2.2L, " 12.50"},
        {7, 2.0L, " 7"},
        {2.5L, 1.0L, "2"},      // halves to even without decimals
        {3.5L, 1.0L, "4"},
        {-2.5L, 3.0L, " -2"},
        {-0.4L, 1.0L, "0"},
        {123.456L, 1.1L, "123.5"},  // the field only pads
        {0.125L, 1.2L, " 0.13"},    // exact halves away from zero
        {-0.125L, 1.2L, "-0.13"},
        {2.25L, 1.1L, " 2.3"},
        {0.25L, 0.1L, "0.3"},
        {-0.001L, 1.2L, " 0.00"},
        {1e20L, 3.0L, "100000000000000000000"},
        {50.24L, 2.2L, " 50.24"},
        {-7.36L, 3.1L, "  -7.4"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.text)
            << static_cast<double>(c.value) << " / " << static_cast<double>(c.format);
}

}  // namespace
