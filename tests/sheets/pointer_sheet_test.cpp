// The pointer's equation-of-time table: required even without the loop,
// its faults reported without saving the pointer.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "shell/saved_files.h"
#include "support/sheet_layout.h"
#include "sheet_run.h"
#include "base/data_files.h"

using namespace sheetrun;

namespace {

class PointerSheetTest : public SheetRunTest {
protected:
    void SetUp() override {
        SheetRunTest::SetUp();
        DataFiles.folder = (folder_.path() / "nowhere/").string();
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
    EXPECT_NE(Draw.StatusText.find("ZEITGL.DAT"), std::string::npos) << Draw.StatusText;
    EXPECT_NE(Draw.StatusText.find("Zeile 2"), std::string::npos) << Draw.StatusText;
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

// The ticks that cross the strip's row below its centre line, left to right.
int TickCount(const Canvas& pointer) {
    int ticks = 0;
    for (int x = 1300; x < 2420; ++x)
        ticks += Pixel(pointer, x, 141) == PaletteColor(Black) && Pixel(pointer, x - 1, 141) != PaletteColor(Black);
    return ticks;
}

using PointerScaleTest = SheetRunTest;

TEST_F(PointerScaleTest, TheScaleStopsShortOfTheDiscEdgeTruncatedTowardsZero) {
    // 59.5 has its edge at -30.5, truncated to -30 as for 60: the tick of
    // -30 is left out; rounded down to -31 it would be drawn.
    struct Case { const char* latitude; const char* file; int ticks; };
    const Case cases[] = {{"60", "Zeiger60nB.bmp", 11}, {"59.5", "Zeiger60nB.bmp", 11},
                          {"-59.5", "Zeiger60sB.bmp", 11}, {"58", "Zeiger58nB.bmp", 12}};
    for (const Case& c : cases) {
        SetUp();
        Answer(With({{2, c.latitude}}));
        NextSheet();
        EXPECT_EQ(TickCount(saved.at(c.file)), c.ticks) << c.latitude;
        TearDown();
    }
}

TEST_F(PointerScaleTest, TheLoopIsWideUpToTheFirstOfJulyAndThinAfter) {
    Answer(With({{15, "j"}}));
    NextSheet();
    const Canvas& pointer = saved.at("Zeiger50nB.bmp");
    // The sun's place on the strip from the table, worked out here on its own.
    std::ifstream in("ZEITGL.DAT");
    std::vector<long double> minutes(1);
    for (long double m; in >> m;) minutes.push_back(m);
    const long double rad = 3.14159265358979323846L / 180;
    const auto reddish = [&](int day) {
        const long double e = minutes.at(day) / 4;
        const long double dec =
            std::atan(std::tan(23.5L * rad) * std::sin(((day + 284) * 360.0L / 365 - e) * rad)) / rad;
        const long double r = layout::DiscRadius * (90 - dec) / (180 - 50.24L), t = -(270 - e) * rad;
        const SheetPoint p{1292 + static_cast<int>(std::lround(r * std::sin(t))),
                           101 + static_cast<int>(std::lround(r * std::cos(t)))};
        int count = 0;
        for (int y = p.y - 5; y <= p.y + 5; ++y)
            for (int x = p.x - 5; x <= p.x + 5; ++x) count += Pixel(pointer, x, y) == PaletteColor(LightRed);
        return count;
    };
    // Days away from where the two halves cross or meet.
    for (const int day : {50, 150}) EXPECT_GT(reddish(day), 40) << day;
    for (const int day : {230, 320}) {
        EXPECT_LT(reddish(day), 25) << day;
        EXPECT_GT(reddish(day), 8) << day;
    }
}

}  // namespace
