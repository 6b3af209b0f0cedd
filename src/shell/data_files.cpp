#include "shell/data_files.h"

#include <filesystem>
#include <fstream>

DataFileState DataFiles;

namespace {

bool Readable(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && std::ifstream(path).is_open();
}

}  // namespace

std::string InstalledDataFolder() {
    const std::string folder = STERNKARTE_DATA_DIR;
    return folder.ends_with('/') ? folder : folder + "/";
}

std::string FindDataFile(const std::string& name) {
    if (Readable(name) || name.starts_with('/')) return name;
    const std::string installed = DataFiles.folder + name;
    return Readable(installed) ? installed : name;
}
