/*
 * Brings the program from its initial state to a running event loop. StartProgram installs the
 * window system, prepares canvas, text and title, and sets the hooks; RunProgram then hands the
 * timer, key and mouse handlers to the window system. From there OnTimer calls RunStep through
 * Shell.StepHook, and RunStep reaches the questions through Shell.DialogueHook.
 */
#include "shell/program.h"

#include <cstdlib>

#include "base/data_files.h"
#include "base/temporary_files.h"
#include "chart/chart_settings.h"
#include "dialogue/input_dialog.h"
#include "fonts/stroke_font.h"
#include "fonts/stroke_text.h"
#include "sheets/sheet_files.h"
#include "graphics/canvas.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/sheet_preview.h"
#include "graphics/surfaces.h"
#include "platform/window_system.h"
#include "shell/keyboard.h"
#include "shell/sheet_setup.h"
#include "shell/saved_files.h"
#include "shell/shell_state.h"
#include "shell/turn_view.h"
#include "shell/signals.h"
#include "sheets/horizon_window.h"

// Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole text is the file
// name. Only the last extension goes: "/opt/karte.neu.bin" gives "karte.neu".
std::string DeriveProgramTitle(const std::string& executablePath) {
    const std::string fileName = executablePath.substr(executablePath.find_last_of('/') + 1);
    // A leading dot marks a hidden file, not an extension.
    const std::size_t dot = fileName.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// Resetting Shell also discards its hooks and title, so StartProgram has to run again before the
// next event loop.
void ResetProgramState() {
    Shell = ShellState{};
    Keyboard = KeyboardState{};
    Chart = ChartSettings{};
    Answers = AnswerTexts{};
    Dialog = DialogState{};
    WindowCanvas = Canvas{};
    Draw = DrawState{};
    Preview = PreviewState{};
    Sheets = SetSheets{};
    LastSet = LastSetSheets{};
    Cover = CoverSheetState{};
    TurnView = TurnViewState{};
    DataFiles = DataFileState{};
    FreeFont();
    StrokeText = StrokeTextState{};
}

// The order matters: OnCreate needs the installed window system and uses the title for the
// caption. Shell is reset before the title and hooks are set, since a later reset would wipe them.
// For the same reason callers set their own hooks after this returns.
void StartProgram(platform::WindowSystem& system, const std::string& executablePath) {
    platform::Install(&system);
    InstallSignalCleanup();
    RemoveStaleTemporaryFiles(".");  // the sheets are written to the working folder
    Shell = ShellState{};
    Shell.ProgramTitle = DeriveProgramTitle(executablePath);
    Keyboard = KeyboardState{};
    InitStrokeText();
    OnCreate();
    StartGraphics();
    Shell.DialogueHook = StartNewSet;
    Shell.StepHook = RunStep;
}

int RunProgram(platform::WindowSystem& system) {
    return system.run({OnTimer, OnKeyDown, OnKeyPressed, OnMouse});
}

void OnCreate() {
    platform::WindowSystem& system = platform::Current();
    Draw.ScreenWidth = system.screenWidth();
    Draw.ScreenHeight = system.screenHeight();
    CreateWindowCanvas();  // with the window's font, "System" 13 pixels
    // Measured on the new canvas before StartGraphics selects Courier; the text cursor below
    // starts one such character and line in.
    Draw.TextLineHeight = CanvasTextHeight(WindowCanvas, "T");
    Draw.TextCharWidth = CanvasTextWidth(WindowCanvas, "T");
    system.setCaption(Shell.ProgramTitle);
    SetTextCursor(Draw.TextCharWidth, Draw.TextLineHeight);
    AssignStandardColors();
}

void StartGraphics() {
    SetTextFont("Courier", 10, FontStyle::Normal);
    ClearScreen();
}

void EndProgram(int status) {
    platform::Current().endProcess(status);
    std::abort();  // not reached: the compiler cannot see through the virtual call
}
