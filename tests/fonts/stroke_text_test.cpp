#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fonts/chr_fixture.h"
#include "graphics/kernel_fixture.h"
#include "base/rounding.h"
#include "support/sheet_layout.h"

using namespace chrfixture;

namespace {

constexpr int Color = 14;
// Circles of this radius (pixels) round the sheet's centre.
constexpr int Radius = 500;
constexpr int RightX = layout::CentreX + Radius;

// Capitals 64 units high above a descender of 16: at scale 4 half a pixel
// per unit on both axes, so every odd coordinate is a rounding tie.
TEST_F(StrokeFontTest, FontPointsLandOnTheRoundedScaledOffsets) {
    Load({.glyphs = {{'P', Commands({Up(1, 1), Down(3, 3), Down(-3, -16), Down(63, 63),
                                     Down(-64, -64), Down(5, 7), EndMark})}}});
    DrawStrokeText(unused, 1000, 500, "P", Color);
    const std::vector<Stroke> expected{Move(1000, 500),       Line(1002, 498, Color),
                                       Line(998, 508, Color), Line(1032, 468, Color),
                                       Line(968, 532, Color), Line(1002, 496, Color)};
    EXPECT_EQ(recorded, expected);
}

// Capitals 4 units high above a descender of 2 tabulate x to 5 and y to 7:
// points beyond take the same formula.
TEST_F(StrokeFontTest, PointsBeyondTheTablesFollowTheSameFormula) {
    Load({.capHeight = 4, .descender = -2,
          .glyphs = {{'P', Commands({Up(5, 7), Down(10, 20), Down(-10, -5), EndMark})}}});
    DrawStrokeText(unused, 1000, 500, "P", Color);
    // x: 8 pixels a unit; y: 40 / 6 a unit (46.67, 133.33, -33.33).
    const std::vector<Stroke> expected{Move(1040, 453), Line(1080, 367, Color),
                                       Line(920, 533, Color)};
    EXPECT_EQ(recorded, expected);
}

TEST_F(StrokeFontTest, AtNinetyDegreesTextRunsUpWithTopsToTheLeft) {
    Load({.glyphs = {{'P', Commands({Up(4, 0), Down(0, 8), EndMark})}}});
    DrawStrokeTextAngle(unused, 1000, 500, 90, "P", Color);
    EXPECT_EQ(recorded, (std::vector<Stroke>{Move(1000, 498), Line(996, 500, Color)}));
}

// At 30 degrees every one of the four products is rounded by itself: a
// rounded sum of two products would put (1, 1) at y 499 and (-9, 13) at
// y 497. The advance turns with the text: xCos[20] = 9, xSin[20] = 5.
TEST_F(StrokeFontTest, TurnedPointsRoundEachProductByItself) {
    Load({.glyphs = {{'P', Commands({Up(1, 1), Down(7, -5), Down(-9, 13), Up(20, 0), EndMark})}}});
    DrawStrokeTextAngle(unused, 1000, 500, 30, "PP", Color);
    const std::vector<Stroke> expected{
        Move(1000, 500), Line(1004, 500, Color), Line(993, 496, Color), Move(1009, 495),
        Move(1009, 495), Line(1013, 495, Color), Line(1002, 491, Color), Move(1018, 490)};
    EXPECT_EQ(recorded, expected);
}

// One pixel a unit: cap height 32 above a descender of 8, scale 4.
FontLayout UnitFont(std::map<int, Bytes> glyphs, int charCount = 224) {
    return {.charCount = charCount, .capHeight = 32, .descender = -8, .glyphs = std::move(glyphs)};
}

const Bytes WideA = Commands({Up(0, 0), Down(10, 0), Up(20, 0), EndMark});
const Bytes TallB = Commands({Up(0, 0), Down(0, 10), EndMark});

TEST_F(StrokeFontTest, PenUpPointsCloseTheRunBeforeThemWithoutALineToThemselves) {
    Load(UnitFont({{'P', Commands({Up(1, 1), Up(2, 2), Down(4, 4), Down(5, 5), Up(6, 6),
                                   Down(7, 7), EndMark})}}));
    DrawStrokeText(unused, 100, 100, "P", Color);
    const std::vector<Stroke> expected{Move(101, 99),         Move(102, 98),
                                       Line(104, 96, Color),  Line(105, 95, Color),
                                       Move(106, 94),         Line(107, 93, Color)};
    EXPECT_EQ(recorded, expected);
}

TEST_F(StrokeFontTest, CharactersAdvanceByTheirLargestX) {
    Load(UnitFont({{'A', WideA}, {'B', TallB}}));
    DrawStrokeText(unused, 100, 200, "AB", Color);
    const std::vector<Stroke> expected{Move(100, 200), Line(110, 200, Color), Move(120, 200),
                                       Move(120, 200), Line(120, 190, Color)};
    EXPECT_EQ(recorded, expected);

    recorded.clear();
    DrawStrokeTextAngle(unused, 100, 200, 90, "AB", Color);
    ASSERT_EQ(recorded.size(), 5u);
    EXPECT_EQ(recorded[3], Move(100, 180));
    EXPECT_EQ(recorded[4], Line(90, 180, Color));
}

// Codes outside the font (32..131 here) draw nothing and do not advance.
TEST_F(StrokeFontTest, CodesOutsideTheFontDrawNothing) {
    Load(UnitFont({{'A', WideA}, {'B', TallB}}, 100));
    DrawStrokeText(unused, 100, 200, "AB", Color);
    const std::vector<Stroke> plain = recorded;
    for (const std::string text : {"A\x01" "B", "A\xF0" "B", "\x1F" "AB\x84"}) {
        recorded.clear();
        DrawStrokeText(unused, 100, 200, text, Color);
        EXPECT_EQ(recorded, plain) << text;
    }
}

TEST_F(StrokeFontTest, ALongRunIsOnePolyline) {
    Bytes glyph = Up(0, 0);
    for (int i = 1; i <= 100; ++i) {
        const Bytes point = Down(i % 60, i / 60);
        glyph.insert(glyph.end(), point.begin(), point.end());
    }
    glyph.insert(glyph.end(), EndMark.begin(), EndMark.end());
    Load(UnitFont({{'P', glyph}}));
    DrawStrokeText(unused, 0, 100, "P", Color);
    ASSERT_EQ(recorded.size(), 101u);
    EXPECT_EQ(recorded[0], Move(0, 100));
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(recorded[i], Line(i % 60, 100 - i / 60, Color)) << i;
}

TEST_F(StrokeFontTest, StrokeTextReplaces158By225ButDrawFontCharDoesNot) {
    Load(UnitFont({{158, TallB}, {225, WideA}}));
    DrawStrokeText(unused, 100, 200, "\x9E", Color);
    EXPECT_EQ(recorded, (std::vector<Stroke>{Move(100, 200), Line(110, 200, Color), Move(120, 200)}));

    recorded.clear();
    DrawFontChar(unused, 100, 200, 0, Color, 158);
    EXPECT_EQ(recorded, (std::vector<Stroke>{Move(100, 200), Line(100, 190, Color)}));
}

TEST_F(StrokeFontTest, NothingIsDrawnWithoutAFontOrWithoutText) {
    Load(UnitFont({{'A', WideA}}));
    DrawStrokeText(unused, 100, 200, "", Color);
    DrawStrokeTextOnCircle(unused, 100, 200, 50, 0, 5, "", Color, false);
    EXPECT_TRUE(recorded.empty());

    FreeFont();
    DrawStrokeText(unused, 100, 200, "A", Color);
    DrawStrokeTextAngle(unused, 100, 200, 30, "A", Color);
    DrawStrokeTextOnCircle(unused, 100, 200, 50, 0, 5, "AA", Color, true);
    DrawFontChar(unused, 100, 200, 0, Color, 'A');
    EXPECT_TRUE(recorded.empty());
}

// Where a letter stands on the circle at angle a and where its baseline
// stroke of 16 units, turned by `turn`, ends.
std::vector<Stroke> LetterOnCircle(int cx, int cy, int r, int a, int turn) {
    const long double rad = std::numbers::pi_v<long double> / 180;
    const int x = cx + Round(std::sin(a * rad) * r);
    const int y = cy + Round(std::cos(a * rad) * r);
    return {Move(x, y), Line(x + Round(16 * std::cos(turn * rad)), y - Round(16 * std::sin(turn * rad)), Color)};
}

// The first letter stands at start - Round(n x step / 2), halves to even.
TEST_F(StrokeFontTest, TextOnACircleIsCentredOnTheStartAngle) {
    Load(UnitFont({{'A', Commands({Up(0, 0), Down(16, 0), EndMark})}}));
    struct Case {
        std::string text;
        int start, step;
        Stroke firstOrigin;
        int firstAngle;
    };
    const Case cases[] = {
        {"AA", 92, 2, Move(RightX, layout::CentreY), 90},    // start - 2: at the right
        {"AAA", 4, 3, Move(layout::CentreX, layout::CentreY + Radius), 0},  // start - 4 (4.5 to even): at the bottom
        {"AAAAA", 98, 3, Move(RightX, layout::CentreY), 90},  // start - 8 (7.5 to even)
    };
    for (const Case& c : cases) {
        recorded.clear();
        DrawStrokeTextOnCircle(unused, layout::CentreX, layout::CentreY, Radius, c.start, c.step, c.text, Color, false);
        ASSERT_EQ(recorded.size(), 2 * c.text.size()) << c.text;
        EXPECT_EQ(recorded[0], c.firstOrigin) << c.text;
        for (std::size_t i = 0; i < c.text.size(); ++i) {
            const int a = c.firstAngle + static_cast<int>(i) * c.step;
            const std::vector<Stroke> letter(recorded.begin() + 2 * i, recorded.begin() + 2 * i + 2);
            EXPECT_EQ(letter, LetterOnCircle(layout::CentreX, layout::CentreY, Radius, a, a)) << c.text << " letter " << i;
        }
    }
}

// Reversed: the last letter first, tops outward.
TEST_F(StrokeFontTest, ReversedTextOnACircleStartsWithTheLastLetterTurnedOutward) {
    Load(UnitFont({{'A', Commands({Up(0, 0), Down(16, 0), EndMark})},
                   {'B', Commands({Up(0, 0), Down(0, 16), EndMark})}}));
    DrawStrokeTextOnCircle(unused, layout::CentreX, layout::CentreY, Radius, 92, 2, "AB", Color, true);
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0], Move(RightX, layout::CentreY));
    EXPECT_EQ(recorded[1], Line(RightX + 16, layout::CentreY, Color));  // B's upright points away from the centre
    const std::vector<Stroke> a(recorded.begin() + 2, recorded.end());
    EXPECT_EQ(a, LetterOnCircle(layout::CentreX, layout::CentreY, Radius, 92, 272));
}

class StrokeTextHooksTest : public KernelTest {
protected:
    void TearDown() override {
        ResetProgramState();
        KernelTest::TearDown();
    }
    testsupport::WorkingFolder folder_{false};
};

// The text goes to the sheet it is given: at scale 1 from the module
// start, at scale 4 with the sheet metrics after the sheet set-up.
TEST_F(StrokeTextHooksTest, TextDrawsOnTheSheetAtScaleOneThenFourAfterTheSheetSetUp) {
    InitStrokeText();
    SelectSheets();
    SetSheetPenWidth(sheet, 1);
    WriteFile("LITT.CHR", BuildChr(UnitFont({{'B', Commands({Up(0, 0), Down(0, 40), EndMark})}})));
    LoadFont("LITT.CHR", StrokeText.StrokeCharWidth, StrokeText.StrokeLineHeight);
    const std::uint32_t white = PixelAt(sheet.image, 0, 0);
    const auto heightOfB = [&](int x) {
        ClearSheet(sheet);
        DrawStrokeText(sheet, x, 600, "B", Red);
        const Box box = ChangedBox(sheet.image, white);
        EXPECT_EQ(box.left, x);
        EXPECT_EQ(box.right, x);
        EXPECT_EQ(box.bottom, 600);
        EXPECT_EQ(PixelAt(sheet.image, x, 595), Palette[Red]);
        EXPECT_EQ(ChangedBox(WindowCanvas, PixelAt(WindowCanvas, 0, 0)).right, -1) << "nothing on the window";
        return box.bottom - box.top + 1;  // the line ends before its end point
    };
    EXPECT_EQ(heightOfB(500), 10);
    SetUpStrokeTextForSheets();
    EXPECT_EQ(heightOfB(700), 40);
    EXPECT_EQ(StrokeText.StrokeCharWidth, 32);
    EXPECT_EQ(StrokeText.StrokeLineHeight, 40);
}

}  // namespace
