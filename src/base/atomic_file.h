// Writing a file whole or not at all.
#pragma once

#include <functional>
#include <string>

#include "base/byte_sink.h"

// Writes fileName from what produce puts into the sink it is given. The
// bytes go into a file without a name (or, where the file system has no
// such files, one under a temporary name beside the target); only when
// produce has returned and every byte is written does the file get its
// name, replacing any earlier file of the name in one step. A failure throws
// StepError naming the file and the reason in German; an exception from
// produce passes through. Either way no temporary file remains, and an
// earlier file of the name stays as it was. A file of the name that the
// user may not write, or that has no write permission at all, is refused
// before produce runs.
void WriteFileAtomically(const std::string& fileName, const std::function<void(const ByteSink&)>& produce);
