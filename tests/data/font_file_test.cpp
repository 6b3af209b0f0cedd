// LITT.CHR read byte by byte as the stroke-font format lays it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/data_file.h"

namespace {

struct Command {
    int x, y;
    bool penDown, end;
};

int Coordinate(std::uint8_t byte) { return (byte & 0x40) ? (byte & 0x7F) - 128 : byte & 0x7F; }

class FontFileTest : public ::testing::Test {
protected:
    std::uint8_t byte(std::size_t pos) const { return static_cast<std::uint8_t>(font_.at(pos)); }
    int word(std::size_t pos) const { return byte(pos) | byte(pos + 1) << 8; }
    int charCount() const { return word(129); }
    int firstChar() const { return byte(132); }
    std::size_t strokeDataPos() const { return 128 + word(133); }

    // The commands of a code up to and including its end mark; fails when
    // the end mark is missing inside the file.
    std::vector<Command> commands(int code) const {
        std::vector<Command> out;
        for (std::size_t p = strokeDataPos() + word(144 + 2 * (code - firstChar()));; p += 2) {
            EXPECT_LT(p + 1, font_.size()) << "code " << code << " runs past the file";
            if (p + 1 >= font_.size()) return out;
            const std::uint8_t bx = byte(p), by = byte(p + 1);
            out.push_back({Coordinate(bx), Coordinate(by), (by & 0x80) != 0, bx == 0 && by == 0});
            if (out.back().end) return out;
        }
    }
    int width(int code) const { return byte(144 + 2 * charCount() + (code - firstChar())); }

    const std::string font_ = DataFileBytes("LITT.CHR");
};

TEST_F(FontFileTest, HeaderDescribesCodes32To248AndTheCellMetrics) {
    ASSERT_GT(font_.size(), 144u);
    EXPECT_EQ(byte(128), '+');
    EXPECT_EQ(firstChar(), 32);
    EXPECT_EQ(charCount(), 0xF8 - 32 + 1);
    EXPECT_EQ(byte(136), 21) << "capHeight";
    EXPECT_EQ(static_cast<std::int8_t>(byte(138)), -7) << "descender";
    EXPECT_EQ(strokeDataPos(), 144u + 3 * charCount()) << "stroke data right after the two tables";
    for (int i = 0; i < charCount(); ++i)
        EXPECT_LT(strokeDataPos() + word(144 + 2 * i), font_.size()) << "offset of code " << firstChar() + i;
}

// The reader advances by the largest x and never draws to a pen-up point, so
// each glyph ends with a pen-up point at its advance, which the width table
// repeats; and it stays inside the cell from descender to above the capitals.
TEST_F(FontFileTest, EveryGlyphEndsWithAPenUpPointAtItsAdvance) {
    std::vector<int> codes;
    for (int c = 32; c <= 126; ++c) codes.push_back(c);
    for (int c : {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0xE1, 0xF8}) codes.push_back(c);
    for (int code : codes) {
        const std::vector<Command> glyph = commands(code);
        ASSERT_GE(glyph.size(), 2u) << "code " << code;
        const Command& last = glyph[glyph.size() - 2];
        EXPECT_FALSE(last.penDown) << "code " << code;
        EXPECT_EQ(last.y, 0) << "code " << code;
        EXPECT_GT(last.x, 0) << "code " << code;
        EXPECT_EQ(width(code), last.x) << "code " << code;
        for (const Command& c : glyph) {
            EXPECT_GE(c.x, 0) << "code " << code;
            EXPECT_LE(c.x, last.x) << "code " << code;
            EXPECT_GE(c.y, -7) << "code " << code;
            EXPECT_LE(c.y, 25) << "code " << code;
        }
        const bool blank = code == ' ';
        EXPECT_EQ(glyph.size() == 2, blank) << "code " << code << " draws nothing";
        if (!blank) {
            EXPECT_FALSE(glyph[0].penDown) << "code " << code << " starts with a line";
        }
    }
}

TEST_F(FontFileTest, CapitalsAndDescendersSpanTheCell) {
    auto yRange = [&](const std::string& letters) {
        int low = 0, high = 0;
        for (char c : letters)
            for (const Command& cmd : commands(c)) {
                low = std::min(low, cmd.y);
                high = std::max(high, cmd.y);
            }
        return std::pair{low, high};
    };
    EXPECT_EQ(yRange("EHTZ"), (std::pair{0, 21}));
    EXPECT_EQ(yRange("gpqy"), (std::pair{-7, 14}));
}

TEST_F(FontFileTest, CodesWithoutAGlyphDrawNothing) {
    for (int code : {127, 0x80, 0x85, 0xE0, 0xF7}) {
        const std::vector<Command> glyph = commands(code);
        ASSERT_EQ(glyph.size(), 1u) << "code " << code;
        EXPECT_TRUE(glyph[0].end);
        EXPECT_EQ(width(code), 0);
    }
}

}  // namespace
