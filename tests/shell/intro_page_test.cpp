/*
 * Checks the page that shows the intro text by looking at the pixels, the text cursor and the font
 * it leaves on a headless window's canvas. The fixture measures the line heights of the three
 * fonts first, and the tests state the expected rows as sums of these heights. Each test puts a
 * text file in place, draws the page and compares. The tests go from no file through an empty one,
 * one line and two lines to a full body, as each stage leaves a different cursor and font.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"
#include "platform/headless/headless_window_system.h"
#include "base/data_files.h"
#include "shell/intro_page.h"
#include "shell/program.h"
#include "shell/shell_state.h"
#include "support/working_folder.h"

namespace {

constexpr std::uint32_t WhitePixel = 0xFFFFFF;
// The line the page makes of the bare date that Show passes.
const std::string Version = "(Version: 5.12.2015)";

class IntroPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Install(&window);
        ResetProgramState();
        Draw.ScreenWidth = window.screenWidth();
        Draw.ScreenHeight = window.screenHeight();
        CreateWindowCanvas();
        AssignStandardColors();
        height12 = LineHeightOf(12, FontStyle::Normal);
        height16 = LineHeightOf(16, FontStyle::Bold);
        // Comes after the two measurements because the font set last is the one current when a
        // test calls Show: the empty file must leave it at size 10.
        SetTextFont("Courier", 10, FontStyle::Normal);
        height10 = Draw.TextLineHeight;
        ClearScreen();  // the palette's set-up leaves a pixel behind
        // This folder is not created here, so a text is found in it only once a test makes it.
        DataFiles.folder = (work.path() / "nowhere").string() + "/";
    }
    void TearDown() override { ResetProgramState(); }

    static int LineHeightOf(int size, FontStyle style) {
        SetTextFont("Courier", size, style);
        return Draw.TextLineHeight;
    }

    static void WriteIntro(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    static void Show() { ShowIntroText("sternkarte.txt", "Courier", "5.12.2015", Black); }

    // The first and last row holding ink; (-1, -1) for a blank canvas.
    static std::pair<int, int> InkRows(const Canvas& canvas) {
        int first = -1, last = -1;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x)
                if (canvas.pixels[y * canvas.width + x] != WhitePixel) {
                    // The first inked row is kept while the last moves on with each further one; a
                    // single pixel settles a row, hence the break.
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return {first, last};
    }

    platform::HeadlessWindowSystem window;
    testsupport::WorkingFolder work{false};
    int height10 = 0, height12 = 0, height16 = 0;
};

TEST_F(IntroPageTest, AMissingFileDrawsNothingAndChangesNothing) {
    // A place the page would not choose itself, so that a cursor moved by mistake shows.
    SetTextCursor(7, 9);
    Show();
    EXPECT_EQ(InkRows(WindowCanvas), std::make_pair(-1, -1));
    EXPECT_EQ(Draw.TextCursorX, 7);
    EXPECT_EQ(Draw.TextCursorY, 9);
}

TEST_F(IntroPageTest, AnEmptyFileOnlyPlacesTheCursor) {
    WriteIntro("sternkarte.txt", "");
    Show();
    EXPECT_EQ(InkRows(WindowCanvas), std::make_pair(-1, -1));
    EXPECT_EQ(Draw.TextCursorX, 0);
    EXPECT_EQ(Draw.TextCursorY, 2 * height10);
    EXPECT_EQ(WindowCanvas.font.size, 10);
}

TEST_F(IntroPageTest, OneLineIsTheHeadingAloneAndLeavesItsFontAndAlignment) {
    WriteIntro("sternkarte.txt", "Sternkarte\n");
    Show();
    const auto [first, last] = InkRows(WindowCanvas);
    // The heading stands in the second line of its own font, from row height16 down to row 2 *
    // height16.
    EXPECT_GT(first, height16 - 1);
    EXPECT_LE(last, 2 * height16);
    // Still the place an empty file gives: the heading alone does not move the cursor on.
    EXPECT_EQ(Draw.TextCursorY, 2 * height10);
    EXPECT_EQ(WindowCanvas.font.size, 16);
    EXPECT_TRUE(WindowCanvas.font.bold);
    EXPECT_EQ(Draw.TextAlignH, HorizontalAlign::Centre);
}

TEST_F(IntroPageTest, TwoLinesEndWithTheVersionLine) {
    WriteIntro("sternkarte.txt", "Sternkarte\r\nBau einer drehbaren Sternkarte\r\n");
    Show();
    const int versionY = 3 * height16 + height12;
    EXPECT_LE(InkRows(WindowCanvas).second, versionY);
    EXPECT_EQ(Draw.TextCursorX, 0);
    EXPECT_EQ(Draw.TextCursorY, versionY + height12);
    EXPECT_EQ(Draw.TextAlignH, HorizontalAlign::Left);
    EXPECT_FALSE(WindowCanvas.font.bold);

    // The lowest line reads "(Version: 5.12.2015)", centred on the window.
    const Canvas drawn = WindowCanvas;
    ClearScreen();
    // No font is set for the reference, so it uses the one the page left. With bottom alignment
    // versionY is the lowest row of the text, and the comparison covers the height12 rows ending
    // there.
    SetTextAlign(HorizontalAlign::Centre, VerticalAlign::Bottom);
    DrawTextAt(MaxX() / 2, versionY, Version, Black);
    for (int y = versionY - height12 + 1; y <= versionY; ++y)
        for (int x = 0; x < drawn.width; ++x)
            ASSERT_EQ(drawn.pixels[y * drawn.width + x], WindowCanvas.pixels[y * drawn.width + x])
                << x << "," << y;
}

// With any of the three line ends, also a lone CR.
TEST_F(IntroPageTest, BodyLinesFollowOneLineApartEmptyOnesIncluded) {
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        ClearScreen();
        // Five lines, the last without a line end, which must be drawn all the same.
        WriteIntro("sternkarte.txt", "Titel" + end + "Untertitel" + end + end + " Erste Zeile" + end + " Zweite Zeile");
        Show();
        // Two lines alone end at 3 * height16 + height12. The three body lines, the empty one
        // counted, push the lowest text three lines of height12 further down, which gives 4 *
        // height12.
        const int lastY = 3 * height16 + 4 * height12;
        const auto [first, last] = InkRows(WindowCanvas);
        EXPECT_GT(last, lastY - height12) << int(end[0]) << end.size();
        EXPECT_LE(last, lastY) << int(end[0]) << end.size();
        EXPECT_EQ(Draw.TextCursorY, lastY + height12) << int(end[0]) << end.size();
    }
}

TEST_F(IntroPageTest, AnInstalledIntroTextIsShownToo) {
    std::filesystem::create_directory(work.path() / "nowhere");
    WriteIntro(DataFiles.folder + "sternkarte.txt", "Titel\nUntertitel\n");
    Show();
    EXPECT_NE(InkRows(WindowCanvas).first, -1);
}

// Our own page, on the screen the program is made for: the question
// sequence writes up to four headings below it (and a few bells).
TEST_F(IntroPageTest, OurIntroTextLeavesRoomForTheHeadings) {
    std::filesystem::copy_file(std::filesystem::path(STERNKARTE_SOURCE_DIR) / "data" / "sternkarte.txt",
                               "sternkarte.txt");
    Show();
    EXPECT_LE(Draw.TextCursorY + 6 * Draw.TextLineHeight, Draw.ScreenHeight);
    EXPECT_LE(InkRows(WindowCanvas).second, Draw.TextCursorY);
}

}  // namespace
