// Writing a file so that it is whole or not there: never a partial file
// under the real name, and an earlier file survives a failed write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Writes through `writeContent` (which returns 0 or the error number) into
// a temporary file beside the target and renames it over the target only
// when complete. A failure removes the temporary file and throws StepError
// in German, naming the file and the reason.
void WriteFileSafely(const std::string& fileName, const std::function<int(int fd)>& writeContent);

// 0 when every byte was written, else the error.
int WriteAll(int fd, const std::uint8_t* bytes, std::size_t size);
