// The connection to the X display. The program opens it itself, so that a
// missing or lost display reaches the program's own message instead of
// ending it with FLTK's English one.
#pragma once

#include <string>

namespace platform {

// Told that there is no display to work on: `lost` is false when none could
// be opened, true when the open connection broke. It must end the process.
using DisplayLostHandler = void (*)(const std::string& displayName, bool lost);

// Opens the display that DISPLAY names and hands it to FLTK; on failure,
// on a later loss of the connection and on a failed request (a window of
// ours destroyed by another client), calls onLost.
void ConnectDisplay(DisplayLostHandler onLost);

}  // namespace platform
