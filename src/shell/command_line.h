// The command line of both programs, read before anything else starts (no
// display is opened for --help and --version): which folder to work in, or
// a help, version or refusal to print and end with.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class ProgramKind { Window, Batch };

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    enum class Folder { AsStarted, Given, Pictures };
    Action action = Action::Run;
    Folder folder = Folder::AsStarted;
    std::string folderPath;  // for Given: the folder as typed (UTF-8)
    std::string refusal;     // for Refuse: the German message (Windows-1252)
};

// Reads the arguments after the program's name, in order: -h/--help and
// --version end the reading; -C DIR, -CDIR, --ordner DIR, --ordner=DIR and
// --bilderordner choose the folder, the last one given counting; "--" ends
// the options. Anything else is refused, named in the message. programName is
// the name a refusal tells the user to ask for help.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, ProgramKind kind,
                             const std::string& programName);

// The short German usage (Windows-1252) that --help prints.
std::string UsageText(ProgramKind kind, const std::string& programName);
// The line --version prints: name and version.
std::string VersionText(const std::string& programName);

// The command line handled: help or version printed, a refusal or an
// unusable folder reported; then the status to end with. nullopt: the
// program runs, in the chosen folder, which is created when missing.
std::optional<int> HandleCommandLine(int argc, char** argv, ProgramKind kind);
