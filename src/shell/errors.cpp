#include "shell/errors.h"

#include <cstdio>

#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"
#include "base/text_encoding.h"
#include "platform/window_system.h"
#include "shell/program.h"
#include "shell/shell_state.h"

namespace {

void PrintError(const std::string& message) {
    const std::string line = Shell.ProgramTitle.empty() ? message : Shell.ProgramTitle + ": " + message;
    std::fprintf(stderr, "%s\n", Windows1252ToUtf8(line).c_str());
}

}  // namespace

void HaltMissingFile(const std::string& fileName) {
    const std::string message = "Datei nicht gefunden: " + fileName;
    PrintError(message);
    platform::Current().showFatalMessage(message);
    EndProgram(1);
}

void ReportStepError(const std::string& message) {
    Draw.StatusText = message;
    // The status line belongs on the preview, where the sheet procedures
    // write theirs; before the sheets exist the window itself serves.
    if (Surfaces.sheetsSelected) Surfaces.target = DrawTarget::Preview;
    SetTextAlign(0, 0);
    DrawTextAt(0, MaxY() - 5, " " + message + " - weiter mit Taste (\"Esc\": neue Eingabe)", LightRed);
    Shell.waitForKey = true;
    if (Shell.StepErrorHook != nullptr) Shell.StepErrorHook(message);
}
