// The reason of a failed file operation in the user's language.
#pragma once

#include <string>

// German words for the failures a user can mend (permission, missing folder,
// read-only or full medium, a file too large, ...); "Systemfehler N" for the
// rest. error is an errno value.
std::string SystemErrorReason(int error);
