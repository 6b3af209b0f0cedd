// The window program: the program on the FLTK window system.
#include <filesystem>
#include <system_error>

#include "platform/fltk/fltk_window_system.h"
#include "shell/program.h"

namespace {

std::string ExecutablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("sternkarte") : path.string();
}

}  // namespace

int main() {
    platform::FltkWindowSystem system;
    StartProgram(system, ExecutablePath());
    return RunProgram(system);
}
