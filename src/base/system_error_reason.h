// The reason of a failed file operation in the user's language.
#pragma once

#include <string>

// German words for the failures of a write a user can mend (permission,
// missing folder, read-only or full medium, a file too large, ...);
// "Systemfehler N" for the rest. error is an errno value.
std::string SystemErrorReason(int error);

// The same for a failed open or read: the words that differ for reading
// (permission to read, a folder read as a file, an input not open for
// reading, an input-output error of a medium or a terminal), the common ones
// otherwise.
std::string ReadErrorReason(int error);
