#include "base/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, EveryCodePageByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Windows1252ToUtf8(all);
    EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

TEST(TextEncoding, CodePageBytesBecomeTheirUnicodeCharacters) {
    struct Case {
        std::string windows1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"M\xE4rz", "M\xC3\xA4rz"},            // Latin-1 half
        {"\x80", "\xE2\x82\xAC"},              // euro sign
        {"\x9F", "\xC5\xB8"},                  // Y with diaeresis, last special
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // undefined
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.windows1252), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252) << c.utf8;
    }
    EXPECT_EQ(Windows1252ToCodePoint(0x80), U'\u20AC');
    EXPECT_EQ(Windows1252ToCodePoint(0x8A), U'\u0160');
    EXPECT_EQ(Windows1252ToCodePoint(0xE4), U'\u00E4');
}

TEST(TextEncoding, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("\xC5\x91"), "?");               // o with double acute
    EXPECT_EQ(Utf8ToWindows1252("a\xE4\xB8\xAD" "b"), "a?b");    // CJK
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80!"), "?!");     // outside the BMP
}

TEST(TextEncoding, TextThatIsNotUtf8IsTakenAsCodePageAlready) {
    const std::string notUtf8[] = {
        "M\xE4rz",             // a Windows-1252 umlaut
        "\xC3",                // a sequence cut short at the end
        "\xC3(",               // a lead byte without continuation
        "\xC0\x80",            // overlong zero
        "\xE0\x80\xAF",        // overlong slash
        "\xED\xA0\x80",        // surrogate
        "\xF4\x90\x80\x80",    // beyond U+10FFFF
        "\x80",                // continuation byte alone
        "\xFF",
    };
    for (const std::string& text : notUtf8) EXPECT_EQ(Utf8ToWindows1252(text), text);
}

}  // namespace
