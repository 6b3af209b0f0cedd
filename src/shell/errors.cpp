/*
 * Reports failures in two ways: a missing data file ends the program after its message, while a
 * failed step is only shown and leaves the program waiting for a key.
 */
#include "shell/errors.h"

#include <cstdio>

#include "base/text_encoding.h"
#include "graphics/primitives.h"
#include "graphics/sheet_ops.h"
#include "platform/window_system.h"
#include "shell/program.h"
#include "shell/shell_state.h"

namespace {

void PrintError(const std::string& message) {
    // Before the title is set the message stands alone, without a leading colon.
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
    SetTextAlign(HorizontalAlign::Left, VerticalAlign::Bottom);
    ShowStatusLine(" " + message + " - weiter mit Taste (\"Esc\": neue Eingabe)");
    Shell.waitForKey = true;
    // The hook is optional and runs last, when the status text and the wait are already set.
    if (Shell.StepErrorHook != nullptr) Shell.StepErrorHook(message);
}
