// A sheet or print kit that cannot be saved ends neither the program nor
// the set: the error is shown, a key goes on, and nothing is left under the
// failed file's name; a set that lost a sheet writes no kit. (The batch tool stops at the first error,
// so this runs the program on the headless window as the window program does.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "graphics/primitives.h"
#include "platform/headless/headless_window_system.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/shell_state.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t SheetFileSize = 54 + 2680 * 3 * 2280;

// A user who presses Enter on every proposed answer.
class EnterOnEverything : public platform::HeadlessWindowSystem {
public:
    bool runDialog(const platform::DialogRequest& request, std::string& answer) override {
        queueAnswer(request.proposed);
        return HeadlessWindowSystem::runDialog(request, answer);
    }
};

class FailedSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.setThrowOnEnd(true);
        StartProgram(window_, "sternkarte");
        window_.setHandlers({OnTimer, OnKeyDown, OnKeyPressed});
    }
    void TearDown() override { platform::Install(nullptr); }

    // Ticks (at least once, to take a key pressed) until the program waits
    // for a key after a sheet.
    void RunToPrompt() {
        int ticks = 0;
        do window_.tick();
        while (++ticks < 20 && !(InSheetPhases(Shell.phase) && Shell.waitForKey));
        ASSERT_TRUE(Shell.waitForKey);
    }
    void PressKey() {
        window_.pressCharacter(' ');
        Draw.StatusText.clear();
    }

    testsupport::WorkingFolder folder_;
    EnterOnEverything window_;
};

bool IsWholeSheet(const fs::path& path) {
    return fs::is_regular_file(path) && fs::file_size(path) == SheetFileSize;
}

// Only the data files, the sheets and kits given and the folder in the way.
void ExpectOnlyFiles(const fs::path& folder, std::initializer_list<std::string> files) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const fs::path extension = entry.path().extension();
        if ((extension == ".bmp" || extension == ".pdf") && entry.is_regular_file())
            EXPECT_TRUE(std::find(files.begin(), files.end(), name) != files.end()) << name;
        else
            EXPECT_TRUE(entry.is_directory() || name.find(".tmp") == std::string::npos) << name;
    }
}

TEST_F(FailedSaveTest, TheSetGoesOnAfterTheBaseSheetFailed) {
    fs::create_directory("Grundblatt50nB.bmp");
    RunToPrompt();
    EXPECT_NE(Draw.StatusText.find("Grundblatt50nB.bmp kann nicht geschrieben werden"), std::string::npos)
        << Draw.StatusText;
    EXPECT_TRUE(fs::is_directory("Grundblatt50nB.bmp"));
    PressKey();
    RunToPrompt();
    EXPECT_TRUE(IsWholeSheet("Zeiger50nB.bmp"));
    PressKey();
    RunToPrompt();
    EXPECT_TRUE(IsWholeSheet("Deckblatt50nB.bmp"));
    // The error has gone with its step; the caption names the last file saved.
    EXPECT_EQ(Draw.StatusText, "Deckblatt50nB.bmp gespeichert in " + fs::current_path().string());
    ExpectOnlyFiles(fs::current_path(), {"Zeiger50nB.bmp", "Deckblatt50nB.bmp"});
}

TEST_F(FailedSaveTest, AFailedPointerLeavesWhatWasInItsWayAndTheCoverFollows) {
    // What stands under the pointer's name cannot be replaced and must stay.
    fs::create_directory("Zeiger50nB.bmp");
    std::ofstream("Zeiger50nB.bmp/earlier") << "earlier pointer";
    RunToPrompt();
    EXPECT_TRUE(IsWholeSheet("Grundblatt50nB.bmp"));
    PressKey();
    RunToPrompt();
    EXPECT_NE(Draw.StatusText.find("Zeiger50nB.bmp kann nicht geschrieben werden"), std::string::npos)
        << Draw.StatusText;
    PressKey();
    RunToPrompt();
    EXPECT_TRUE(IsWholeSheet("Deckblatt50nB.bmp"));
    std::ifstream earlier("Zeiger50nB.bmp/earlier");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier pointer");
    ExpectOnlyFiles(fs::current_path(), {"Grundblatt50nB.bmp", "Deckblatt50nB.bmp"});
}

TEST_F(FailedSaveTest, AKitThatCannotBeWrittenIsShownAndEscStartsTheNextSet) {
    fs::create_directory("Bastelbogen50nB.pdf");
    for (int sheet = 0; sheet < 3; ++sheet) {
        RunToPrompt();
        if (sheet < 2) PressKey();
    }
    EXPECT_NE(Draw.StatusText.find("Bastelbogen50nB.pdf kann nicht geschrieben werden"), std::string::npos)
        << Draw.StatusText;
    for (const char* sheet : {"Grundblatt50nB.bmp", "Zeiger50nB.bmp", "Deckblatt50nB.bmp"})
        EXPECT_TRUE(IsWholeSheet(sheet)) << sheet;
    ExpectOnlyFiles(fs::current_path(), {"Grundblatt50nB.bmp", "Zeiger50nB.bmp", "Deckblatt50nB.bmp"});
    // As after a sheet's error: Esc asks the questions again and the next
    // set begins; with the way cleared its kit is written.
    fs::remove("Bastelbogen50nB.pdf");
    window_.pressCharacter(27);
    for (int sheet = 0; sheet < 3; ++sheet) {
        RunToPrompt();
        if (sheet < 2) PressKey();
    }
    EXPECT_EQ(Draw.StatusText.rfind("Bastelbogen50nB.pdf gespeichert in ", 0), 0u) << Draw.StatusText;
    EXPECT_TRUE(fs::is_regular_file("Bastelbogen50nB.pdf"));
}

}  // namespace
