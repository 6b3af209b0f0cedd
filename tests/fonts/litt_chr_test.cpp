// Our "LITT.CHR" as the reader sees it.
#include <gtest/gtest.h>

#include <algorithm>

#include "fonts/chr_fixture.h"

using namespace chrfixture;

namespace {

// Loads LITT.CHR through the program's own reader and checks its header, glyph data and advances.
// Each test starts from a reset program state with recording hooks in place, so drawing text
// yields a list of pen moves and lines instead of pixels. The tests compare such lists, or follow
// the raw bytes of the loaded image.
class LittChrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because it resets the program state; the font and scale set below must
        // outlast that.
        RecordStrokes();
        LoadFont("LITT.CHR", width_, height_);
        SetFontScale(4.0);
    }
    void TearDown() override { ResetProgramState(); }

    std::vector<Stroke> Strokes(const std::string& text) {
        recorded.clear();
        DrawStrokeText(unused, 1000, 500, text, 1);
        return recorded;
    }

    testsupport::WorkingFolder folder_;  // with the data files
    std::int32_t width_ = 0, height_ = 0;
};

// The printable ASCII characters and the letters of code page 437 that the
// sheets draw: ä Ä ö Ö ü Ü ß °.
std::vector<int> NeededCodes() {
    std::vector<int> codes;
    for (int c = 33; c <= 126; ++c) codes.push_back(c);
    for (int c : {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0xE1, 0xF8}) codes.push_back(c);
    return codes;
}

// Whether the glyph's commands end with the end mark inside the file.
bool EndsInsideTheFile(const StrokeFontHeader& h, int code) {
    // The offset table starts at 144, after 128 bytes of text and a 16-byte header, two bytes per
    // code. With firstChar 32, code 65 has its entry at 144 + 2 * 33 = 210. A code below firstChar
    // must not be passed.
    const std::size_t entry = 144 + 2 * static_cast<std::size_t>(code - h.firstChar);
    if (entry + 1 >= h.image.size()) return false;
    // The offset is stored low byte first and counts from strokeDataPos. Stepping by whole pairs
    // keeps a zero y followed by a zero x from passing as the end mark.
    for (std::size_t p = h.strokeDataPos + (h.image[entry] | (h.image[entry + 1] << 8));
         p + 1 < h.image.size(); p += 2)
        if (h.image[p] == 0 && h.image[p + 1] == 0) return true;
    return false;
}

TEST_F(LittChrTest, LoadsWithTheStrokeCellAndAUsableHeader) {
    EXPECT_EQ(width_, 8);
    EXPECT_EQ(height_, 10);
    const StrokeFontHeader& h = Fonts.font->header;
    EXPECT_EQ(h.image.size(), std::filesystem::file_size("LITT.CHR"));
    EXPECT_LE(h.firstChar, ' ');
    // The sum is one past the last code, so 0xF8 itself is covered: 32 + 224 = 256 is above 248.
    EXPECT_GT(h.firstChar + h.charCount, 0xF8);
    EXPECT_GT(h.capHeight, 0);
    EXPECT_LT(h.descender, 0);
    EXPECT_LT(h.strokeDataPos, static_cast<std::int32_t>(h.image.size()));
}

TEST_F(LittChrTest, EveryNeededCharacterDrawsAndEndsInsideTheFile) {
    for (int code : NeededCodes()) {
        const std::string text(1, static_cast<char>(code));
        const std::vector<Stroke> strokes = Strokes(text);
        EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(), [](const Stroke& s) { return s.line; }))
            << "code " << code;
        EXPECT_TRUE(EndsInsideTheFile(Fonts.font->header, code)) << "code " << code;
        // It advances: a letter after it starts further right.
        const std::vector<Stroke> twice = Strokes(text + "I");
        const std::vector<Stroke> alone = Strokes("I");
        ASSERT_GT(twice.size(), strokes.size());
        // The first strokes.size() entries belong to the character, so this index is the first
        // stroke of the "I".
        EXPECT_GT(twice[strokes.size()].x, alone[0].x) << "code " << code;
    }
}

TEST_F(LittChrTest, TheBlankDrawsNothingButAdvances) {
    const std::vector<Stroke> blank = Strokes(" ");
    EXPECT_TRUE(std::none_of(blank.begin(), blank.end(), [](const Stroke& s) { return s.line; }));
    const std::vector<Stroke> spaced = Strokes(" I");
    const std::vector<Stroke> plain = Strokes("I");
    // A blank may still record pen moves, so its count is added rather than taken as zero.
    ASSERT_EQ(spaced.size(), blank.size() + plain.size());
    EXPECT_GT(spaced[blank.size()].x, plain[0].x);
}

}  // namespace
