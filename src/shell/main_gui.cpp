// The window program: the program on the FLTK window system.
#include <cstdlib>
#include <filesystem>
#include <new>
#include <system_error>

#include "base/text_encoding.h"
#include "platform/fltk/fltk_window_system.h"
#include "shell/command_line.h"
#include "shell/failure_report.h"
#include "shell/messages.h"
#include "shell/program.h"

namespace {

std::string ExecutablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("sternkarte") : path.string();
}

// Without a display there is nothing to show and no one to ask; this may run
// inside Xlib's error handling, where only ending the process is safe.
[[noreturn]] void HaltNoDisplay(const std::string& displayName, bool lost) {
    const std::string which = displayName.empty() ? "(DISPLAY ist nicht gesetzt)"
                                                  : QuotedAnswer(Utf8ToWindows1252(displayName), 200);
    PrintMessage("Keine Verbindung zum Bildschirm " + which + (lost ? " mehr" : "") +
                 ". Das Fensterprogramm braucht eine grafische Anzeige; ohne sie arbeitet sternkarte-batch.");
    std::exit(ExitNoDisplay);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string executable = ExecutablePath();
    Messages.programName = DeriveProgramTitle(executable);
    // Before the display is opened: help and version need none.
    if (const auto status = HandleCommandLine(argc, argv, ProgramKind::Window)) return *status;
    platform::FltkWindowSystem system(HaltNoDisplay);
    try {
        StartProgram(system, executable);
        return RunProgram(system);
    } catch (const std::bad_alloc&) {
        HaltOutOfMemory();
    }
}
