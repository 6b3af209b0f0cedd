/*
 * Small figure texts are traced or drawn against a hand-made star table, and the reported steps,
 * error messages or pixels are compared. The rule tests hand their text straight to
 * TraceConstellationLines, which calls back once for each pen step. The tests of whole files and
 * of the drawing first write STERNB.LIN, because DrawConstellationLines takes no text. The end
 * mark is demanded only on that second way, so the traced texts may do without it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/sheet_layout.h"
#include "graphics/sheet_ops.h"
#include "base/errors.h"
#include "stars/constellation_lines.h"
#include "stars/figure_file.h"
#include "stars/star_fixture.h"

namespace {

// Stars 1 to 5 (A to E) on the disc, 6 beyond its edge, 7 on A's pixel.
StarTable FigureStars() {
    StarTable stars = FaintStars();
    // Index i holds star number i + 1: star 1 gets the values (30, 0) and star 5 gets (30, 8).
    for (int i = 0; i < 5; ++i) stars[i] = Star(3.0, 30, 2.0 * i);
    stars[5] = Star(3.0, -60, 3);
    stars[6] = stars[0];
    return stars;
}

using Steps = std::vector<std::pair<int, bool>>;  // star, line drawn

// Steps are gathered in the order of the callbacks. A StepError passes through to the caller, and
// the steps gathered until then are lost.
Steps Trace(const StarChart& chart, const std::string& text) {
    Steps steps;
    TraceConstellationLines(chart, text, "STERNB.LIN", FigureStars(),
                            [&](const ConstellationStep& s) { steps.emplace_back(s.star, s.line); });
    return steps;
}

constexpr bool M = false;  // a pen move
constexpr bool L = true;   // a line

TEST_F(StarSheetTest, ChainsDrawWhatTheHistoryAllows) {
    struct Case {
        const char* name;
        std::string text;
        Steps steps;
    };
    // A chain's first star gives two steps, a move and then a line on the spot, or two moves if it
    // is beyond the edge. A point met again after one or two others is reached by a move, after
    // three others by a line: A B C A ends in a move, A B C D A in a line. Points count, not
    // numbers, so star 7 after 1 and 2 is a return to A.
    const Case cases[] = {
        {"A B A", "1\n2\n1\n", {{1, M}, {1, L}, {2, L}, {1, M}}},
        {"A B C A", "1\n2\n3\n1\n", {{1, M}, {1, L}, {2, L}, {3, L}, {1, M}}},
        {"A B C D A", "1\n2\n3\n4\n1\n", {{1, M}, {1, L}, {2, L}, {3, L}, {4, L}, {1, L}}},
        {"one star", "1\n", {{1, M}, {1, L}}},
        {"one star beyond the edge", "6\n", {{6, M}, {6, M}}},
        {"through a star beyond the edge", "1\n6\n2\n3\n", {{1, M}, {1, L}, {6, M}, {2, M}, {3, L}}},
        {"two stars on one pixel", "1\n2\n7\n", {{1, M}, {1, L}, {2, L}, {7, M}}},
        {"two chains", "1\n2\n\n\n3\n4\n", {{1, M}, {1, L}, {2, L}, {3, M}, {3, L}, {4, L}}},
        // The history runs on over the chain's end.
        {"history across chains", "1\n2\n\n3\n2\n", {{1, M}, {1, L}, {2, L}, {3, M}, {3, L}, {2, M}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Trace(chart(), c.text), c.steps) << c.name;
}

TEST_F(StarSheetTest, FigureFileLinesAreReadAsTheDrawingRuleSeesThem) {
    const Steps abc{{1, M}, {1, L}, {2, L}, {3, L}};
    struct Case {
        const char* name;
        std::string text;
    };
    // CR LF must count as one line end. Taken as two, it would put an empty line after each star,
    // and each star would begin a chain of its own. The last literal is split because \x1A
    // followed by 4 would be read as one longer escape.
    const Case cases[] = {
        {"LF", "1\n2\n3\n"},
        {"CR LF", "1\r\n2\r\n3\r\n"},
        {"CR alone", "1\r2\r3\r"},
        {"all three mixed", "1\r2\n3\r\n"},
        {"no final line end", "1\n2\n3"},
        {"empty lines first", "\n\r\n1\n2\n3\n"},
        {"blanks, sign and trailing text", "  1\n+2\n\t 3 Beteigeuze\n"},
        {"Ctrl-Z ends the file", "1\n2\n3\x1A\n4\n5\n"},
        {"Ctrl-Z after a line end", "1\n2\n3\n\x1A" "4\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Trace(chart(), c.text), abc) << c.name;
    EXPECT_TRUE(Trace(chart(), "").empty());
    // The mark ends the text, so the star after it gives no step.
    EXPECT_TRUE(Trace(chart(), "\n\n\x1A" "1\n").empty());
}

// A line that is not empty holds the number of a catalogue record, or the
// file is no figure file: refused with the line, whatever follows.
TEST_F(StarSheetTest, ALineThatIsNoStarOfTheCatalogueIsAnErrorNamingFileAndLine) {
    // The faulty line is not always the first, so the count of lines is tested too, with CR LF as
    // one end. The number of many nines is too large for a signed 64-bit integer and is quoted by
    // its first twelve digits. A line of one blank is not empty and does not part two chains.
    const struct { const char* text; const char* message; } cases[] = {
        {"1\n0\n2\n", "Zeile 2: die Sternnummer 0 ist keine des Katalogs (1 bis 1628)"},
        {"1\n2\n1629\n", "Zeile 3: die Sternnummer 1629 ist keine des Katalogs (1 bis 1628)"},
        {"1\n99999999999999999999\n", "Zeile 2: die Sternnummer 999999999999... ist keine des Katalogs (1 bis 1628)"},
        {"+0012 Stern\n-3\n", "Zeile 2: die Sternnummer -3 ist keine des Katalogs (1 bis 1628)"},
        {"abc\n1\n", "Zeile 1: die Zeile ist weder leer noch eine Sternnummer"},
        {"1\n \n2\n", "Zeile 2: die Zeile ist weder leer noch eine Sternnummer"},
        {"1\n\n+\n", "Zeile 3: die Zeile ist weder leer noch eine Sternnummer"},
        {"1\r\nx3\r\n", "Zeile 2: die Zeile ist weder leer noch eine Sternnummer"},
    };
    for (const auto& c : cases) {
        try {
            Trace(chart(), c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const StepError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Fehler in STERNB.LIN, ") + c.message);
        }
    }
}

// The file as the program reads it: ended by its end mark, else cut short;
// holding a figure, else of no use.
TEST_F(StarSheetTest, AFigureFileCutShortOrWithoutAFigureIsRefused) {
    // An empty file has a reason of its own, ahead of the missing end mark. In the last case a
    // star stands only behind the mark, so the file still holds no figure.
    const struct { const char* text; const char* reason; } cases[] = {
        {"", "sie ist leer"},
        {"1\r\n2\r\n", "ihr Endezeichen (Strg+Z) fehlt, sie ist abgeschnitten"},
        {"1\r\n2\r\n\r\n3\r\n4", "ihr Endezeichen (Strg+Z) fehlt, sie ist abgeschnitten"},
        {"\x1A", "sie enth\xE4lt keine Figur"},
        {"\r\n\r\n\x1A" "1\r\n", "sie enth\xE4lt keine Figur"},
    };
    for (const auto& c : cases) {
        WriteText("STERNB.LIN", c.text);
        try {
            DrawConstellationLines(sheet, chart(), FigureStars());
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const StepError& error) {
            // The literal is split after \xE4 because the d that follows is a hex digit and would
            // be drawn into the escape.
            EXPECT_EQ(std::string(error.what()), std::string("Die Datei STERNB.LIN ist besch\xE4" "digt: ") + c.reason);
        }
    }
}

// A line holds a star number: one far longer is no figure file's.
TEST_F(StarSheetTest, ALineLongerThanTheLimitIsAnErrorNamingFileAndLine) {
    // Blanks and one digit fill the line to exactly the limit, which is still read: two steps for
    // star 1 and one for star 2 make three. The second text adds one more digit and so goes one
    // character over.
    const std::string longest = std::string(MaxFigureLineLength - 1, ' ') + "2";
    EXPECT_EQ(Trace(chart(), "1\n" + longest + "\n").size(), 3u);
    try {
        Trace(chart(), "1\r" + longest + "2\r3\r");
        ADD_FAILURE() << "no error";
    } catch (const StepError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Fehler in STERNB.LIN, Zeile 2: die Zeile ist l\xE4nger als 256 Zeichen");
    }
}

TEST_F(StarSheetTest, TraceReportsTheStarsPoints) {
    const StarTable stars = FigureStars();
    std::vector<SheetPoint> points;
    TraceConstellationLines(chart(), "2\n1\n", "STERNB.LIN", stars, [&](const ConstellationStep& s) { points.push_back(s.point); });
    // The first star read is number 2, at index 1, and its point comes twice, for the move and for
    // the line on the spot.
    const std::vector<SheetPoint> expected{StarPoint(chart(), stars[1]), StarPoint(chart(), stars[1]), StarPoint(chart(), stars[0])};
    EXPECT_EQ(points, expected);
    // ProjectToDisc takes the two position values in the opposite order to Star: Star(3.0, 30, 0)
    // belongs to (0, 30).
    EXPECT_EQ(StarPoint(chart(), stars[0]), ProjectToDisc(chart(), 0, 30));
}

TEST_F(StarSheetTest, FigureLinesAreDrawnOnTheSheetWithTheirPen) {
    Chart.colored = false;
    StarTable stars = FaintStars();
    stars[0] = Star(3.0, 0, 0);  // (layout::CentreX, 1813)
    stars[1] = Star(3.0, 0, 6);  // (667, layout::CentreY)
    // Without the closing \x1A the file would be refused as cut short.
    WriteText("STERNB.LIN", "1\r\n2\r\n\x1A");
    DrawConstellationLines(sheet, chart(), stars);
    // This pixel lies on the line between the two stars. The one 13 rows further down is already
    // clear of the narrow pen.
    EXPECT_EQ(PixelAt(sheet.image, 1004, 1477), Palette[Black]);
    EXPECT_EQ(PixelAt(sheet.image, 1004, 1490), Palette[White]);
    EXPECT_EQ(sheet.DotSize, 0);
    // The pen is left at the chain's last star, number 2, with the width used for the lines still
    // set.
    EXPECT_EQ(sheet.SheetPenX, 667);
    EXPECT_EQ(sheet.SheetPenY, layout::CentreY);
    EXPECT_EQ(SheetPenWidth(sheet), 2);
}

}  // namespace
