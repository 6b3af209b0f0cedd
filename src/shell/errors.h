// How failures leave the program's steps.
#pragma once

#include <string>

#include "base/errors.h"

// The one program-wide halt for a missing data file: a German message naming
// the file on standard error and, in the window program, in a message box;
// then the exit handlers run and the program ends with status 1.
[[noreturn]] void HaltMissingFile(const std::string& fileName);

// Shows the message of a failed step in the caption (through StatusText) and
// on the preview's status line, and makes the scheduler wait for a key.
void ReportStepError(const std::string& message);
