// Breaking texts into lines: whole pieces while they fit, a piece too long
// for any line cut where it stops fitting, no blanks at a line's ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_lines.h"

namespace {

using Lines = std::vector<std::string>;

LineFits AtMost(std::vector<std::size_t> widths) {
    return [widths](std::size_t line, const std::string& text) {
        return text.size() <= (line < widths.size() ? widths[line] : widths.back());
    };
}

TEST(TextLinesTest, PiecesFillEachLineInTurn) {
    struct Case { std::vector<std::size_t> widths; Lines lines; };
    const std::vector<std::string> pieces = {"21. Juni, ", "22.30 Uhr MEZ =", " 21.59 Uhr MOZ"};
    const Case cases[] = {
        {{100}, {"21. Juni, 22.30 Uhr MEZ = 21.59 Uhr MOZ"}},
        {{30}, {"21. Juni, 22.30 Uhr MEZ =", "21.59 Uhr MOZ"}},
        {{9, 30}, {"21. Juni,", "22.30 Uhr MEZ = 21.59 Uhr MOZ"}},
        {{15}, {"21. Juni,", "22.30 Uhr MEZ =", "21.59 Uhr MOZ"}},
        {{5}, {"21. J", "uni,", "22.30", "Uhr M", "EZ =", "21.59", "Uhr M", "OZ"}},
    };
    for (const Case& c : cases) EXPECT_EQ(FillLines(pieces, AtMost(c.widths)), c.lines) << c.widths[0];
}

TEST(TextLinesTest, APieceTooLongForAnyLineIsCutWhereItStopsFitting) {
    EXPECT_EQ(FillLines(WordsOf("gespeichert in /tmp/a/very/long/folder"), AtMost({12})),
              (Lines{"gespeichert", "in", "/tmp/a/very/", "long/folder"}));
    // Nothing fits: one character a line, so the text is all there.
    EXPECT_EQ(FillLines({"abc"}, AtMost({0})), (Lines{"a", "b", "c"}));
    EXPECT_EQ(FillLines({"  "}, AtMost({10})), Lines{});
}

TEST(TextLinesTest, WordsKeepTheBlanksThatFollowThem) {
    EXPECT_EQ(WordsOf(" neue Eingabe  mit"), (Lines{" neue ", "Eingabe  ", "mit"}));
    EXPECT_EQ(WordsOf(""), Lines{});
}

}  // namespace
