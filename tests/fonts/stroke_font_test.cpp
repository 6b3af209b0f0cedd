#include <gtest/gtest.h>

#include "fonts/chr_fixture.h"
#include "platform/headless/headless_window_system.h"
#include "base/data_files.h"
#include "shell/failure_report.h"

using namespace chrfixture;

namespace {

// Every header field at its own offset, with values that tell byte order,
// signedness and neighbouring offsets apart.
TEST_F(StrokeFontTest, HeaderFieldsComeFromTheirOffsets) {
    Bytes file(40000, 0);  // larger than the classic 32002-byte image
    file[129] = 0x01; file[130] = 0x02;  // charCount 0x0201
    file[131] = 0x77;
    file[132] = 0x20;                    // firstChar
    file[133] = 0x50; file[134] = 0x01;  // strokes at 128 + 0x0150
    file[135] = 0x66;
    file[136] = 0xC8;                    // capHeight 200, unsigned
    file[137] = 0x55;
    file[138] = 0xF9;                    // descender -7, signed
    InstallBytes(file);
    const StrokeFontHeader& h = Fonts.font->header;
    EXPECT_EQ(h.image.size(), file.size());
    EXPECT_EQ(h.offsetTablePos, 144);
    EXPECT_EQ(h.charCount, 0x0201);
    EXPECT_EQ(h.firstChar, 0x20);
    EXPECT_EQ(h.strokeDataPos, 128 + 0x0150);
    EXPECT_EQ(h.capHeight, 200);
    EXPECT_EQ(h.descender, -7);
    EXPECT_EQ(h.height, 207);
}

// The file is read under the name as found: no upper-casing on a
// case-sensitive file system.
TEST_F(StrokeFontTest, LoadFontReturnsTheCellAndReadsTheNameAsGiven) {
    WriteFile("klein.chr", BuildChr({}));
    std::int32_t width = 0, height = 0;
    LoadFont("klein.chr", width, height);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 10);
    EXPECT_EQ(Fonts.FontCellWidth, 8);
    EXPECT_EQ(Fonts.FontCellHeight, 10);
    ASSERT_TRUE(Fonts.font);
    EXPECT_EQ(Fonts.font->header.image, BuildChr({}));
}

TEST_F(StrokeFontTest, FontOnlyInTheInstalledFolderIsLoadedFromThere) {
    const testsupport::WorkingFolder installed(false);  // now the current folder
    const Bytes font = BuildChr({.capHeight = 21, .glyphs = {}});
    WriteFile(installed.path() / "LITT.CHR", font);
    const DataFileState saved = DataFiles;
    DataFiles.folder = installed.path().string() + "/";
    std::filesystem::current_path(folder_.path());  // holds no font
    std::int32_t width = 0, height = 0;
    LoadFont("LITT.CHR", width, height);
    DataFiles = saved;
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 10);
    EXPECT_EQ(Fonts.font->header.image, font);
    EXPECT_EQ(Fonts.font->header.capHeight, 21);
}

TEST_F(StrokeFontTest, FontMissingEverywhereRaisesMissingDataFileNamingIt) {
    const DataFileState saved = DataFiles;
    DataFiles.folder = folder_.path().string() + "/nowhere/";
    std::int32_t width = 0, height = 0;
    try {
        LoadFont("LITT.CHR", width, height);
        ADD_FAILURE() << "no error";
    } catch (const MissingDataFile& missing) {
        EXPECT_EQ(missing.fileName, "LITT.CHR");
    }
    DataFiles = saved;
    EXPECT_FALSE(Fonts.font);
}

TEST_F(StrokeFontTest, SecondLoadReleasesTheFirstAndFreeFontReleasesAll) {
    Load({.capHeight = 30, .glyphs = {{'A', Commands({Up(0, 0), Down(9, 9), EndMark})}}});
    const Bytes second = BuildChr({.capHeight = 12, .glyphs = {}});
    LoadBytes(second);
    EXPECT_EQ(Fonts.font->header.image, second);
    EXPECT_EQ(Fonts.font->header.capHeight, 12);
    DrawStrokeText(unused, 0, 0, "A", 1);
    EXPECT_TRUE(recorded.empty()) << "the first font's glyph survived";

    FreeFont();
    EXPECT_FALSE(Fonts.font);
    DrawStrokeText(unused, 0, 0, "A", 1);
    EXPECT_TRUE(recorded.empty());
}

// A file that exists for the lookup but cannot be read is an input error
// of the step; the font is left empty and draws nothing.
TEST_F(StrokeFontTest, UnreadableFontRaisesAStepErrorNamingIt) {
    std::filesystem::create_directory("ordner.chr");
    try {
        LoadChrFont("ordner.chr");
        ADD_FAILURE() << "no error";
    } catch (const StepError& error) {
        EXPECT_NE(std::string(error.what()).find("ordner.chr"), std::string::npos);
    }
    ASSERT_TRUE(Fonts.font);
    EXPECT_TRUE(Fonts.font->header.image.empty());
    DrawStrokeText(unused, 0, 0, "A", 1);
    EXPECT_TRUE(recorded.empty());
}

}  // namespace
