// The pointer's equation-of-time table: required even without the loop,
// its faults reported without saving the pointer.
#include <filesystem>
#include <fstream>

#include "sheet_run.h"
#include "shell/data_files.h"

using namespace sheetrun;

namespace {

class PointerSheetTest : public SheetRunTest {
protected:
    void SetUp() override {
        SheetRunTest::SetUp();
        DataFiles.folder = (folder_.path() / "nowhere/").string();
    }
    void TearDown() override {
        DataFiles = DataFileState{};
        SheetRunTest::TearDown();
    }
};

TEST_F(PointerSheetTest, AMissingTableHaltsTheProgramEvenWithoutTheLoop) {
    std::filesystem::remove("ZEITGL.DAT");
    Answer(Defaults());
    EXPECT_EQ(SavedNames(), (std::set<std::string>{"Grundblatt50nB.bmp"}));
    try {
        NextSheet();
        ADD_FAILURE() << "the program went on";
    } catch (const platform::ProcessEnded& end) {
        EXPECT_EQ(end.status, 1);
    }
    ASSERT_EQ(window_.fatalMessages().size(), 1u);
    EXPECT_NE(window_.fatalMessages()[0].find("ZEITGL.DAT"), std::string::npos);
    EXPECT_EQ(SavedNames(), (std::set<std::string>{"Grundblatt50nB.bmp"}));
}

TEST_F(PointerSheetTest, AMalformedTableIsReportedAndThePointerNotSaved) {
    std::ofstream("ZEITGL.DAT") << "-3.2\n-3,7\n";
    Answer(With({{15, "j"}}));
    NextSheet();
    EXPECT_EQ(SavedNames(), (std::set<std::string>{"Grundblatt50nB.bmp"}));
    EXPECT_NE(Shell.StatusText.find("ZEITGL.DAT"), std::string::npos) << Shell.StatusText;
    EXPECT_NE(Shell.StatusText.find("Zeile 2"), std::string::npos) << Shell.StatusText;
    EXPECT_EQ(Sky.DiscCenter, (SheetPoint{1340, 1140}));
    // The program goes on with the cover sheet after a key.
    NextSheet();
    EXPECT_EQ(SavedNames(), (std::set<std::string>{"Grundblatt50nB.bmp", "Deckblatt50nB.bmp"}));
}

TEST_F(PointerSheetTest, ATableWithoutTheLoopIsNotRead) {
    std::ofstream("ZEITGL.DAT") << "keine Zahl\n";
    RunSet(Defaults());
    EXPECT_EQ(SavedNames(), (std::set<std::string>{"Grundblatt50nB.bmp", "Zeiger50nB.bmp",
                                                   "Deckblatt50nB.bmp"}));
}

}  // namespace
