/*
 * Holds the ways a failure is told to the user. The halting functions print their message first
 * and then end the program with a status of their own; the step report returns to its caller and
 * leaves its traces in the shared Draw and Shell state.
 */
#include "shell/failure_report.h"

#include <new>

#include "graphics/primitives.h"
#include "graphics/sheet_preview.h"
#include "platform/window_system.h"
#include "shell/messages.h"
#include "shell/program.h"
#include "shell/shell_state.h"

void HaltMissingFile(const std::string& fileName) {
    const std::string message = "Datei nicht gefunden: " + fileName;
    PrintMessage(message);
    platform::Current().showFatalMessage(message);
    EndProgram(ExitMissingFile);
}

void HaltRejectedAnswer(const std::string& prompt, const std::string& answer, const std::string& reason) {
    // The reason is appended as it is, so it must bring its own final period.
    PrintMessage("Die Antwort " + QuotedAnswer(answer) + " auf die Frage " + QuotedQuestion(prompt) +
                 " wird nicht angenommen: " + reason);
    EndProgram(ExitBadInput);
}

// Nothing here may need much memory: the message is short, and a message box
// that cannot be shown for want of memory is given up.
void HaltOutOfMemory() {
    const std::string message = "Nicht genug Arbeitsspeicher; das Programm wird beendet.";
    PrintMessage(message);
    // Catching the failed allocation here lets the program still reach its exit with the right
    // status.
    try {
        platform::Current().showFatalMessage(message);
    } catch (const std::bad_alloc&) {
    }
    EndProgram(ExitFailed);
}

void ReportStepError(const std::string& message) {
    Draw.StatusText = message;
    SetTextAlign(HorizontalAlign::Left, VerticalAlign::Bottom);
    ShowStatusLine(" " + message + " - weiter mit Taste (\"Esc\": neue Eingabe)", Shell.setupDone);
    Shell.waitForKey = true;
    if (Shell.StepErrorHook != nullptr) Shell.StepErrorHook(message);
}
