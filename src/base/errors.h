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

// An answer the question cannot take (a number that does not parse, a value
// out of its range, a word that is neither yes nor no), in a program that has
// no one to ask again: the batch tool. The shell ends the program with a
// message quoting it and giving the reason.
struct AnswerRejected : std::runtime_error {
    AnswerRejected(const std::string& question, const std::string& answer, const std::string& why)
        : std::runtime_error("Antwort nicht angenommen"), prompt(question), text(answer), reason(why) {}
    std::string prompt;  // the question, Windows-1252
    std::string text;    // the answer as typed, Windows-1252
    std::string reason;  // why, and what is allowed: "Zu groß. Erlaubt: 1 bis 12."
};

// The user ended the program from the input dialog ("Abbruch" or Esc); the
// shell ends it with status 0.
struct DialogCancelled : std::runtime_error {
    DialogCancelled() : std::runtime_error("Eingabe abgebrochen") {}
};
