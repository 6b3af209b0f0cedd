// The whole program in-process on the headless window system, answering
// the questions and pressing a key after each sheet, in a working folder
// with the data files. Each saved sheet is kept for its pixels.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/chart_settings.h"
#include "chart/star_chart.h"
#include "fonts/stroke_text.h"
#include "dialogue/input_dialog.h"
#include "fonts/stroke_font.h"
#include "sheets/sheet_files.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "platform/headless/headless_window_system.h"
#include "chart/sky_geometry.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/saved_files.h"
#include "shell/shell_state.h"
#include "support/answering_window.h"
#include "support/working_folder.h"

namespace sheetrun {

using testsupport::AnsweringWindow;

// Every sheet file the shell names, with the pixels it saved.
inline std::map<std::string, Canvas> saved;
inline void KeepSaved(const std::string& fileName) {
    if (fileName.ends_with(".bmp")) saved[fileName] = Sheets.canvas.image;
}

// The answers of the defaults: fifteen times Enter.
inline std::vector<std::string> Defaults() { return std::vector<std::string>(15, ""); }

// The defaults with some answers changed, by question number (1-based, in
// the order asked with zone time, coordinate lines and no set chart).
inline std::vector<std::string> With(std::initializer_list<std::pair<int, std::string>> changes) {
    std::vector<std::string> answers = Defaults();
    for (const auto& [question, answer] : changes) answers[question - 1] = answer;
    return answers;
}

inline std::set<std::string> SavedNames() {
    std::set<std::string> names;
    for (const auto& [name, image] : saved) names.insert(name);
    return names;
}

class SheetRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved.clear();
        window_.setThrowOnEnd(true);
        ResetProgramState();
        StartProgram(window_, "sternkarte");
        window_.setHandlers({OnTimer, OnKeyDown, OnKeyPressed});
        Shell.FileWrittenHook = KeepSaved;
        // The shell's sheet, for the tests that draw on it themselves.
        Sheets.canvas = NewSheetCanvas();
    }
    void TearDown() override {
        ResetProgramState();
        platform::Install(nullptr);
    }

    // The first tick asks the questions and draws the base sheet.
    void Answer(const std::vector<std::string>& answers) {
        window_.typed.assign(answers.begin(), answers.end());
        window_.tick();
        ASSERT_TRUE(window_.typed.empty()) << "answers left over";
        ASSERT_TRUE(InSheetPhases(Shell.phase)) << "the questions did not end";
    }
    // A key for the next sheet, and the tick that draws it.
    void NextSheet() {
        window_.pressCharacter(' ');
        window_.tick();
    }
    void RunSet(const std::vector<std::string>& answers) {
        Answer(answers);
        NextSheet();
        NextSheet();
    }

    AnsweringWindow window_;
    testsupport::WorkingFolder folder_;
};

// The chart the program would derive from these settings and the
// proposed answers, on the design-size sheet.
inline StarChart ChartOf(const ChartSettings& settings) {
    return DeriveChart(settings, Answers, {SheetWidth, SheetHeight, StrokeText.StrokeLineHeight});
}

inline std::uint32_t Pixel(const Canvas& c, int x, int y) { return CanvasGetPixel(c, x, y); }

// Whether a pixel of the colour lies in the square of the half-size about (x, y).
inline bool ColourNear(const Canvas& c, const SheetPoint& p, std::uint32_t colour, int half = 3) {
    for (int y = p.y - half; y <= p.y + half; ++y)
        for (int x = p.x - half; x <= p.x + half; ++x)
            if (CanvasGetPixel(c, x, y) == colour) return true;
    return false;
}

}  // namespace sheetrun
