// The step scheduler: one step per timer tick turns the straight-line
// question sequence and sheet procedures into event-driven work.
#include "dialogue/chart_settings.h"
#include "graphics/palette.h"
#include "graphics/surfaces.h"
#include "platform/window_system.h"
#include "shell/errors.h"
#include "shell/intro_page.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/shell_state.h"

namespace {

constexpr std::uint8_t EscKey = 27;
constexpr std::uint8_t InvertWaitKey = 'e';
constexpr std::uint8_t PauseKey = 'p';

void RunHook(void (*hook)()) {
    if (hook != nullptr) hook();
}

std::string CaptionText() {
    return Shell.StatusText.empty() ? Shell.ProgramTitle : Shell.ProgramTitle + ": " + Shell.StatusText;
}

// An Esc read while the window was inactive left `aborted` set without asking;
// the questions start as soon as the window has the keyboard again. Inside the
// open dialog the window is inactive, so nested ticks never re-enter here.
bool DialogueDue() {
    return !Shell.dialogueDone || (Shell.aborted && platform::Current().mainWindowActive());
}

void HandleKey(std::uint8_t key) {
    switch (key) {
        case EscKey:
            Shell.aborted = true;
            RunHook(Shell.DialogueHook);
            break;
        case InvertWaitKey: Shell.waitForKey = !Shell.waitForKey; break;
        case PauseKey: BeginPause(); break;
        default: break;
    }
}

void Step() {
    if (!Shell.introShown) {
        // Marked first so that a file that fails while being read is not read again.
        Shell.introShown = true;
        ShowIntroText(Shell.ProgramTitle + ".txt", "Courier", "5.12.2015", Black);
    }
    if (DialogueDue()) RunHook(Shell.DialogueHook);
    if (Shell.aborted || !Shell.dialogueDone) return;
    if (Shell.paused && KeyPressed()) {
        EndPause();
        ReadKey();
    }
    if (Shell.paused || (Shell.waitForKey && !KeyPressed())) return;
    HandleKey(ReadKey());
    // The old settings must not draw while the new questions are still owed.
    if (Shell.aborted) return;
    DrawNextSheet();
}

void RunPendingSheet() {
    try {
        if (Shell.basePending) RunHook(Shell.BaseSheetHook);
        if (Shell.pointerPending) RunHook(Shell.PointerSheetHook);
        if (Shell.coverPending) RunHook(Shell.CoverSheetHook);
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
    RunHook(Shell.StepHook);
    ShowCurrentImage();
}

void RunStep() {
    try {
        Step();
    } catch (const StepError& error) {
        ReportStepError(error.what());
    }
}

void DrawNextSheet() {
    RunPendingSheet();
    if (Shell.basePending) {
        Shell.basePending = false;
        (Chart.drawSetChart ? Shell.coverPending : Shell.pointerPending) = true;
    } else if (Shell.pointerPending) {
        Shell.pointerPending = false;
        Shell.coverPending = true;
    } else {
        Shell.coverPending = false;
    }
}

void BeginPause() { Shell.paused = true; }

void EndPause() { Shell.paused = false; }
