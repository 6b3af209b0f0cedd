// The step scheduler: one step per timer tick turns the straight-line
// question sequence and sheet procedures into event-driven work.
#include <new>

#include "sheets/sheet_files.h"
#include "graphics/primitives.h"
#include "graphics/sheet_preview.h"
#include "graphics/surfaces.h"
#include "platform/window_system.h"
#include "shell/failure_report.h"
#include "shell/intro_page.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/prompt_line.h"
#include "shell/saved_files.h"
#include "shell/shell_state.h"
#include "shell/turn_view.h"

namespace {

constexpr std::uint8_t EscKey = 27;
constexpr std::uint8_t InvertWaitKey = 'e';
constexpr std::uint8_t PauseKey = 'p';
constexpr std::uint8_t TurnViewKey = 'd';

void RunHook(void (*hook)()) {
    if (hook != nullptr) hook();
}

std::string CaptionText() {
    return Draw.StatusText.empty() ? Shell.ProgramTitle : Shell.ProgramTitle + ": " + Draw.StatusText;
}

// The sheet phases that draw a sheet; the others draw nothing.
bool SheetDue(Phase phase) {
    return phase == Phase::BaseSheet || phase == Phase::PointerSheet || phase == Phase::CoverSheet;
}

// The phase after its sheet is drawn: a set chart follows the base sheet
// directly. The others stay as they are.
Phase AfterSheet(Phase phase, bool setChart) {
    switch (phase) {
        case Phase::BaseSheet: return setChart ? Phase::CoverSheet : Phase::PointerSheet;
        case Phase::PointerSheet: return Phase::CoverSheet;
        case Phase::CoverSheet: return Phase::Finished;
        default: return phase;
    }
}

// A pause holds the phase a drawn sheet left; the others have nothing to hold.
Phase PausedPhase(Phase phase) {
    switch (phase) {
        case Phase::PointerSheet: return Phase::PausedBeforePointer;
        case Phase::CoverSheet: return Phase::PausedBeforeCover;
        case Phase::Finished: return Phase::PausedFinished;
        default: return phase;
    }
}

Phase ResumedPhase(Phase phase) {
    switch (phase) {
        case Phase::PausedBeforePointer: return Phase::PointerSheet;
        case Phase::PausedBeforeCover: return Phase::CoverSheet;
        case Phase::PausedFinished: return Phase::Finished;
        default: return phase;
    }
}

bool IsPaused(Phase phase) { return ResumedPhase(phase) != phase; }

// A question sequence that failed (a data file of the set-up that cannot be
// read) is not asked again on every tick: like a failed sheet it shows why
// and waits for a key, which starts the questions anew.
void RunDialogue() {
    try {
        RunHook(Shell.DialogueHook);
    } catch (const StepError& error) {
        Shell.phase = Phase::QuestionsFailed;
        ReportStepError(error.what());
    }
}

// Esc asks the questions at once; read while the window was inactive it
// leaves them owed, and they start as soon as the window has the keyboard
// again. True when the key pauses the scheduler after the next sheet.
bool HandleKey(std::uint8_t key) {
    switch (key) {
        case EscKey:
            Shell.phase = Phase::Questions;
            RunDialogue();
            break;
        case InvertWaitKey: Shell.waitForKey = !Shell.waitForKey; break;
        case PauseKey: return true;
        case TurnViewKey:
            if (TurnViewOffered()) OpenTurnView();
            break;
        default: break;
    }
    return false;
}

// One step; true when it may have changed the picture. (Nested ticks of the
// dialog run steps of their own, so the answer is kept locally.)
bool Step() {
    bool drew = false;
    if (Shell.phase == Phase::Intro) {
        // Left first so that a file that fails while being read is not read again.
        Shell.phase = Phase::Questions;
        ShowProgramIntro();
        drew = true;
    }
    if (Shell.phase == Phase::QuestionsFailed) {
        if (!KeyPressed()) return drew;
        ReadKey();
        Shell.phase = Phase::Questions;
    }
    // Inside the open dialog the window is inactive, so nested ticks never
    // ask the questions again.
    if (Shell.phase == Phase::Questions && platform::Current().mainWindowActive()) {
        drew = true;
        RunDialogue();
    }
    if (!InSheetPhases(Shell.phase)) return drew;
    if (IsPaused(Shell.phase)) {
        if (!KeyPressed()) return drew;
        ReadKey();
        EndPause();
    }
    if (Shell.waitForKey && !KeyPressed()) return drew;
    const std::uint8_t key = ReadKey();
    drew = drew || key != 0 || SheetDue(Shell.phase);
    const bool pause = HandleKey(key);
    // The old settings must not draw while the new questions are still owed.
    if (!InSheetPhases(Shell.phase)) return drew;
    // The view shows a frame of its own.
    if (TurnViewActive()) return false;
    DrawNextSheet();
    if (pause) BeginPause();
    return drew;
}

// The caption names the file a sheet was saved to until the next step.
void RunPendingSheet() {
    Draw.StatusText.clear();
    Shell.savedInStep.clear();
    const Phase phase = Shell.phase;
    if (!SheetDue(phase)) return;
    try {
        // The base and the pointer sheet each wait for a key when drawn.
        if (phase == Phase::BaseSheet) {
            DrawSetPart(SetPart::Base, Shell.BaseSheetHook, Shell.chart);
            Shell.waitForKey = true;
        } else if (phase == Phase::PointerSheet) {
            DrawSetPart(SetPart::Pointer, Shell.PointerSheetHook, Shell.chart);
            Shell.waitForKey = true;
        } else {
            DrawSetPart(SetPart::Cover, Shell.CoverSheetHook, Shell.chart);
        }
        // A complete set adds its print kit, which names itself in the caption.
        if (phase == Phase::CoverSheet) {
            KeepLastSet(Shell.chart);
            RunHook(Shell.KitHook);
        }
        // A set of three sheets can be turned in the window.
        const std::string prompt = phase == Phase::CoverSheet ? LastSheetPrompt(!Shell.chart.settings.drawSetChart) : NextSheetPrompt;
        ShowStatusLine(PromptLine(prompt, Shell.savedInStep, SheetFolder()), Shell.setupDone);
    } catch (const StepError& error) {
        // The phase is not tried again: the user sees why and goes on with a key.
        ReportStepError(error.what());
    }
}

// Whether the next ticks can find nothing to do before an input event: the
// open view has drawn what was asked of it, or the steps wait for a key
// (or for the window to get the keyboard back) and none is buffered.
bool WaitsForInput() {
    if (TurnViewActive()) return !TurnView.redrawDue && !TurnView.saveDue;
    if (KeyPressed()) return false;
    switch (Shell.phase) {
        case Phase::Intro: return false;
        case Phase::Questions: return !platform::Current().mainWindowActive();
        case Phase::BaseSheet:
        case Phase::PointerSheet:
        case Phase::CoverSheet: return Shell.waitForKey;
        default: return true;  // failed questions, the set finished, a pause: a key goes on
    }
}

}  // namespace

void OnTimer() {
    platform::WindowSystem& system = platform::Current();
    const std::string caption = CaptionText();
    if (system.caption() != caption) system.setCaption(caption);
    // A repaint draws the whole window, far too costly for every 1 ms tick:
    // only a step that drew is shown (the questions show what was written
    // before each of them themselves).
    Shell.stepDrew = false;
    RunHook(Shell.StepHook);
    if (Shell.stepDrew) ShowWindowCanvas();
    if (WaitsForInput()) system.restUntilInput();
}

// Every error of a step rises to here: a failed step is shown and the
// program goes on; a missing data file, a rejected answer of the batch tool,
// exhausted memory or the cancelled dialog end it.
void RunStep() {
    try {
        // The open view draws itself; the sheets' steps wait until it closes.
        if (TurnViewActive())
            TurnViewTick();
        else
            Shell.stepDrew = Step();
    } catch (const StepError& error) {
        ReportStepError(error.what());
        Shell.stepDrew = true;
    } catch (const MissingDataFile& missing) {
        HaltMissingFile(missing.fileName);
    } catch (const AnswerRejected& rejected) {
        HaltRejectedAnswer(rejected.prompt, rejected.text, rejected.reason);
    } catch (const std::bad_alloc&) {
        HaltOutOfMemory();
    } catch (const DialogCancelled&) {
        EndProgram(ExitDone);
    }
}

void DrawNextSheet() {
    RunPendingSheet();
    // As the phase stands after the drawing.
    Shell.phase = AfterSheet(Shell.phase, Shell.chart.settings.drawSetChart);
}

void BeginSheetPhases() {
    // Sheets kept from an earlier set never go into this set's kit.
    ForgetSetSheets();
    Shell.phase = Phase::BaseSheet;
    Shell.waitForKey = false;
}

void BeginPause() { Shell.phase = PausedPhase(Shell.phase); }

void EndPause() { Shell.phase = ResumedPhase(Shell.phase); }
