// The step scheduler: one step per timer tick turns the straight-line
// question sequence and sheet procedures into event-driven work.
#include <new>

#include "sheets/sheet_files.h"
#include "graphics/primitives.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "kit/kit.h"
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

void RunSheetHook(void (*hook)(const StarChart&)) {
    if (hook != nullptr) hook(Shell.chart);
}

std::string CaptionText() {
    return Draw.StatusText.empty() ? Shell.ProgramTitle : Shell.ProgramTitle + ": " + Draw.StatusText;
}

// An Esc read while the window was inactive left `aborted` set without asking;
// the questions start as soon as the window has the keyboard again. Inside the
// open dialog the window is inactive, so nested ticks never re-enter here.
bool DialogueDue() {
    return !Shell.dialogueFailed &&
           (!Shell.dialogueDone || (Shell.aborted && platform::Current().mainWindowActive()));
}

// A question sequence that failed (a data file of the set-up that cannot be
// read) is not asked again on every tick: like a failed sheet it shows why
// and waits for a key, which starts the questions anew.
void RunDialogue() {
    try {
        RunHook(Shell.DialogueHook);
    } catch (const StepError& error) {
        Shell.dialogueFailed = true;
        ReportStepError(error.what());
    }
}

void HandleKey(std::uint8_t key) {
    switch (key) {
        case EscKey:
            Shell.aborted = true;
            RunDialogue();
            break;
        case InvertWaitKey: Shell.waitForKey = !Shell.waitForKey; break;
        case PauseKey: BeginPause(); break;
        case TurnViewKey:
            if (TurnViewOffered()) OpenTurnView();
            break;
        default: break;
    }
}

// One step; true when it may have changed the picture. (Nested ticks of the
// dialog run steps of their own, so the answer is kept locally.)
bool Step() {
    bool drew = false;
    if (!Shell.introShown) {
        // Marked first so that a file that fails while being read is not read again.
        Shell.introShown = true;
        ShowProgramIntro();
        drew = true;
    }
    if (Shell.dialogueFailed) {
        if (!KeyPressed()) return drew;
        ReadKey();
        Shell.dialogueFailed = false;
    }
    if (DialogueDue()) {
        drew = drew || platform::Current().mainWindowActive();
        RunDialogue();
    }
    if (Shell.aborted || !Shell.dialogueDone) return drew;
    if (Shell.paused && KeyPressed()) {
        EndPause();
        ReadKey();
    }
    if (Shell.paused || (Shell.waitForKey && !KeyPressed())) return drew;
    const std::uint8_t key = ReadKey();
    drew = drew || key != 0 || Shell.basePending || Shell.pointerPending || Shell.coverPending;
    HandleKey(key);
    // The old settings must not draw while the new questions are still owed.
    if (Shell.aborted) return drew;
    // The view shows a frame of its own.
    if (TurnViewActive()) return false;
    DrawNextSheet();
    return drew;
}

// The caption names the file a sheet was saved to until the next step.
void RunPendingSheet() {
    Draw.StatusText.clear();
    Export.lastSaved.clear();
    Shell.savedInStep.clear();
    if (!Shell.basePending && !Shell.pointerPending && !Shell.coverPending) return;
    const bool lastSheet = Shell.coverPending;
    try {
        // The base and the pointer sheet each wait for a key when drawn.
        if (Shell.basePending) {
            RunSheetHook(Shell.BaseSheetHook);
            Shell.waitForKey = true;
        }
        if (Shell.pointerPending) {
            RunSheetHook(Shell.PointerSheetHook);
            Shell.waitForKey = true;
        }
        if (Shell.coverPending) RunSheetHook(Shell.CoverSheetHook);
        if (!Export.lastSaved.empty()) {
            Draw.StatusText = SavedInFolder(Export.lastSaved);
            Shell.savedInStep.push_back(Export.lastSaved);
        }
        // A complete set adds its print kit, which names itself in the caption.
        if (Shell.coverPending) {
            KeepSheetsForTurnView();
            RunHook(Shell.KitHook);
        }
        // A set of three sheets can be turned in the window.
        const std::string prompt = lastSheet ? LastSheetPrompt(!Shell.chart.settings.drawSetChart) : NextSheetPrompt;
        ShowStatusLine(PromptLine(prompt, Shell.savedInStep, SheetFolder()));
    } catch (const StepError& error) {
        // The phase is not tried again: the user sees why and goes on with a key.
        ReportStepError(error.what());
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
    if (Shell.stepDrew) ShowCurrentImage();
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
    if (Shell.basePending) {
        Shell.basePending = false;
        (Shell.chart.settings.drawSetChart ? Shell.coverPending : Shell.pointerPending) = true;
    } else if (Shell.pointerPending) {
        Shell.pointerPending = false;
        Shell.coverPending = true;
    } else {
        Shell.coverPending = false;
    }
}

void BeginSheetPhases() {
    // Sheets kept from an earlier set never go into this set's kit.
    ForgetKitSheets();
    Shell.basePending = true;
    Shell.coverPending = false;
    Shell.pointerPending = false;
    Shell.waitForKey = false;
    Shell.dialogueDone = true;
    Shell.aborted = false;
    Shell.paused = false;
}

void BeginPause() { Shell.paused = true; }

void EndPause() { Shell.paused = false; }
