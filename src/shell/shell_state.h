// The state of the application shell and its step scheduler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart/star_chart.h"
#include "sheets/sheets.h"
#include "shell/saved_files.h"

// The scheduler's steps, in the order a set runs through them. A sheet phase
// names the sheet drawn next. "p" holds a sheet phase after its sheet is
// drawn: the paused phases wait for one key, which only ends the pause.
enum class Phase : std::uint8_t {
    Intro,            // the intro text is still to be shown (before the first tick)
    Questions,        // the question sequence is owed: at the start and after Esc
    QuestionsFailed,  // the questions failed; a key asks them again
    BaseSheet,        // drawn in the step that ends the questions
    PointerSheet,
    CoverSheet,       // the cover, or with a set chart the set chart
    Finished,         // the set is drawn: keys draw nothing, Esc asks anew
    PausedBeforePointer,
    PausedBeforeCover,
    PausedFinished,
};

// The answers of the current set are given: one of its sheet phases, paused or not.
bool InSheetPhases(Phase phase);

struct ShellState {
    std::string ProgramTitle;
    void (*DialogueHook)() = nullptr;  // nullptr acts as an empty procedure
    void (*StepHook)() = nullptr;
    // The chart of the set being drawn, derived from the answers.
    StarChart chart;
    // The three sheet phases the scheduler runs, each given the chart;
    // tests put their own in.
    void (*BaseSheetHook)(SheetCanvas& sheet, const StarChart& chart) = DrawBaseSheet;
    void (*PointerSheetHook)(SheetCanvas& sheet, const StarChart& chart) = DrawPointerSheet;
    void (*CoverSheetHook)(SheetCanvas& sheet, const StarChart& chart) = DrawCoverSheet;
    // Runs after the cover's phase: the print kit of a complete set.
    void (*KitHook)() = WriteKitWhenComplete;
    // Told the name of every file a set wrote (the batch tool lists them).
    void (*FileWrittenHook)(const std::string& fileName) = nullptr;
    // Each sheet's preview is made for the window; the batch tool shows none.
    bool previewShown = true;
    // Told every error a step reported (the batch tool fails on it).
    void (*StepErrorHook)(const std::string& message) = nullptr;
    // The files the step of this tick saved, for its prompt line.
    std::vector<std::string> savedInStep;
    bool stepDrew = false;    // the step of this tick changed the picture
    // The sheets' one-time set-up has run (it is not a step: a failed first
    // question sequence asks again without setting up twice).
    bool setupDone = false;
    Phase phase = Phase::Intro;
    // The next sheet is drawn only when a key is pending.
    bool waitForKey = false;
};

extern ShellState Shell;
