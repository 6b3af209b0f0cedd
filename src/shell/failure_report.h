// How failures leave the program's steps, and the statuses the program ends with.
#pragma once

#include <string>

#include "base/errors.h"

// The exit statuses of both programs.
enum ExitStatus : int {
    ExitDone = 0,          // the user ended the program; the batch tool wrote every sheet
    ExitMissingFile = 1,   // a data file is missing
    ExitBadInput = 2,      // an argument refused; the batch tool's input: a rejected answer, a read error
    ExitFailed = 3,        // a step failed: a sheet not written, memory exhausted, output lost
    ExitNoDisplay = 4,     // the window program has no display, or lost it
};

// The one program-wide halt for a missing data file: a German message naming
// the file on standard error and, in the window program, in a message box;
// then the exit handlers run and the program ends with status 1.
[[noreturn]] void HaltMissingFile(const std::string& fileName);

// The batch tool's end on an answer it cannot take: the message quotes the
// answer, names the question and gives the reason with what is allowed
// ("Zu groß. Erlaubt: 1 bis 12."); status 2.
[[noreturn]] void HaltRejectedAnswer(const std::string& prompt, const std::string& answer,
                                     const std::string& reason);

// Memory ran out: a German message, status 3. The file being written, if
// any, was dropped on the way up.
[[noreturn]] void HaltOutOfMemory();

// Shows the message of a failed step in the caption (through StatusText) and
// on the preview's status line, and makes the scheduler wait for a key.
void ReportStepError(const std::string& message);
