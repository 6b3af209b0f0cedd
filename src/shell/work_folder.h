// The working folder a run is asked for: entered, and made when missing.
#pragma once

#include <optional>
#include <string>

// Makes path (UTF-8; with the folders above it) when missing and makes it
// the working folder, which must then take new files. On failure the
// working folder is unchanged and the result is the German message
// (Windows-1252) that names the folder and the reason.
std::optional<std::string> EnterWorkFolder(const std::string& path);
