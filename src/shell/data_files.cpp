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

// An installed program keeps its data in share/sternkarte beside its bin/
// folder, wherever it was installed to; the folder the build was made for
// serves when there is none.
std::string InstalledDataFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = program.parent_path().parent_path() / "share" / "sternkarte";
        if (std::filesystem::is_directory(beside, error)) return beside.string() + "/";
    }
    const std::string folder = STERNKARTE_DATA_DIR;
    return folder.ends_with('/') ? folder : folder + "/";
}

std::string FindDataFile(const std::string& name) {
    if (Readable(name) || name.starts_with('/')) return name;
    const std::string installed = DataFiles.folder + name;
    return Readable(installed) ? installed : name;
}
