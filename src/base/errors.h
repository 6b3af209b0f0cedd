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
