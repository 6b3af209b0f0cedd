#include "base/number_text.h"

#include <filesystem>
#include <fstream>

// A folder opens for reading on some systems, but it is no file.
bool FileExists(const std::string& fileName) {
    if (fileName.empty()) return false;
    std::error_code error;
    if (std::filesystem::is_directory(fileName, error)) return false;
    std::ifstream file(fileName, std::ios::binary);
    return file.is_open();
}
