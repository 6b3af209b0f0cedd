// The state of the application shell and its step scheduler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart/star_chart.h"
#include "sheets/sheets.h"
#include "shell/saved_files.h"

struct ShellState {
    std::string ProgramTitle;
    void (*DialogueHook)() = nullptr;  // nullptr acts as an empty procedure
    void (*StepHook)() = nullptr;
    // The chart of the set being drawn, derived from the answers.
    StarChart chart;
    // The three sheet phases the scheduler runs, each given the chart;
    // tests put their own in.
    void (*BaseSheetHook)(const StarChart& chart) = DrawBaseSheet;
    void (*PointerSheetHook)(const StarChart& chart) = DrawPointerSheet;
    void (*CoverSheetHook)(const StarChart& chart) = DrawCoverSheet;
    // Runs after the cover's phase: the print kit of a complete set.
    void (*KitHook)() = WriteKitWhenComplete;
    // Told the name of every file a set wrote (the batch tool lists them).
    void (*FileWrittenHook)(const std::string& fileName) = nullptr;
    // Told every error a step reported (the batch tool fails on it).
    void (*StepErrorHook)(const std::string& message) = nullptr;
    // The files the step of this tick saved, for its prompt line.
    std::vector<std::string> savedInStep;
    bool stepDrew = false;    // the step of this tick changed the picture
    bool introShown = false;
    bool setupDone = false;
    bool dialogueDone = false;
    bool dialogueFailed = false;  // the questions failed; asked again after a key
    bool aborted = false;
    bool paused = false;
    bool waitForKey = false;
    bool basePending = false;
    bool pointerPending = false;
    bool coverPending = false;
};

extern ShellState Shell;
