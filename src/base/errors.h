// The error types that rise from every layer to the shell.
#pragma once

#include <stdexcept>
#include <string>

// An error inside a step (a data file that cannot be read, a sheet that
// cannot be written). The message is German and names the file and the
// reason; the scheduler shows it and goes on with the next key.
struct StepError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A data file found neither in the working folder nor in the installed data
// folder. Without it the program cannot go on: the shell halts with the
// message "Datei nicht gefunden: NAME" and status 1.
struct MissingDataFile : std::runtime_error {
    explicit MissingDataFile(const std::string& name)
        : std::runtime_error("Datei nicht gefunden: " + name), fileName(name) {}
    std::string fileName;
};

// The user ended the program from the input dialog ("Abbruch" or Esc); the
// shell ends it with status 0.
struct DialogCancelled : std::runtime_error {
    DialogCancelled() : std::runtime_error("Eingabe abgebrochen") {}
};
