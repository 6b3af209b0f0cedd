// The committed data files, read from the source tree.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::filesystem::path DataFilePath(const std::string& name) {
    return std::filesystem::path(STERNKARTE_SOURCE_DIR) / "data" / name;
}

inline std::string DataFileBytes(const std::string& name) {
    std::ifstream file(DataFilePath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
