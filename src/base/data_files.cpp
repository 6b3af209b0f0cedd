#include "base/data_files.h"

#include <filesystem>

#include "base/errors.h"
#include "base/number_text.h"

DataFileState DataFiles;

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
    if (FileExists(name) || name.starts_with('/')) return name;
    const std::string installed = DataFiles.folder + name;
    return FileExists(installed) ? installed : name;
}

std::string RequireDataFile(const std::string& name) {
    const std::string path = FindDataFile(name);
    if (!FileExists(path)) throw MissingDataFile(name);
    return path;
}

std::ifstream OpenDataFile(const std::string& name) {
    std::ifstream file(RequireDataFile(name), std::ios::binary);
    if (!file.is_open()) throw StepError("Die Datei " + name + " kann nicht ge\xF6" "ffnet werden");
    return file;
}
