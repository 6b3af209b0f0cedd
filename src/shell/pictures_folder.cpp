/*
 * Chooses the pictures folder from the user's settings, the folders present and the language.
 * UserPicturesFolder gathers these from the environment and the file system into
 * PicturesFolderSources, and PicturesFolder decides from that alone, reaching the disk only
 * through isFolder.
 */
#include "shell/pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The quoted value of one line NAME="VALUE" of the file, with its
// backslash escapes undone; nullopt for any other line.
std::optional<std::string> AssignedValue(const std::string& line, const std::string& name) {
    std::size_t at = line.find_first_not_of(" \t");
    // For XDG_PICTURES_DIR this compares 18 characters: the 16 of the name, then the equals sign
    // and the opening quote. Commented lines or blanks around the equals sign do not match.
    if (at == std::string::npos || line.compare(at, name.size() + 2, name + "=\"") != 0) return std::nullopt;
    std::string value;
    for (at += name.size() + 2; at < line.size(); ++at) {
        if (line[at] == '"') return value;
        // Skips the backslash and takes the next character literally, so an escaped quote does not
        // end the value.
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        value += line[at];
    }
    return std::nullopt;  // no closing quote
}

// The folder a value names: "$HOME" with a path below it, or an absolute one.
std::optional<std::string> FolderOfValue(const std::string& value, const std::string& home) {
    if (value == "$HOME" || value == "$HOME/") return home;
    // Drops the 5 characters of "$HOME" but keeps the slash: "$HOME/Fotos" becomes the home folder
    // followed by "/Fotos".
    if (value.starts_with("$HOME/")) return home + value.substr(5);
    if (value.starts_with('/')) return value;
    return std::nullopt;
}

// The length test keeps the root folder "/" from becoming empty.
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    if (const std::string home = Environment("HOME"); home.starts_with('/')) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

}  // namespace

std::string PicturesFolder(const PicturesFolderSources& sources) {
    const std::string home = WithoutTrailingSlashes(sources.home);
    std::optional<std::string> chosen;
    // A later usable assignment replaces an earlier one; a relative or unclosed value leaves the
    // earlier choice standing.
    if (sources.userDirs) {
        std::istringstream text(*sources.userDirs);
        for (std::string line; std::getline(text, line);)
            if (const auto value = AssignedValue(line, "XDG_PICTURES_DIR"))
                if (const auto folder = FolderOfValue(*value, home)) chosen = folder;
    }
    if (chosen) return WithoutTrailingSlashes(*chosen);
    const std::string german = home + "/Bilder", english = home + "/Pictures";
    if (sources.isFolder(german)) return german;
    if (sources.isFolder(english)) return english;
    // Neither folder exists here; the path is returned without being created.
    return sources.language.starts_with("de") ? german : english;
}

std::string UserPicturesFolder() {
    PicturesFolderSources sources;
    sources.home = HomeFolder();
    std::string config = Environment("XDG_CONFIG_HOME");
    if (!config.starts_with('/')) config = sources.home + "/.config";
    if (std::ifstream file(config + "/user-dirs.dirs"); file)
        sources.userDirs = std::string(std::istreambuf_iterator<char>(file), {});
    // The first variable that is not empty decides, even when it names neither German nor English;
    // with none set, the English name is the fallback.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (sources.language = Environment(name); !sources.language.empty()) break;
    sources.isFolder = [](const std::string& path) {
        // stat follows symbolic links, so a link to a folder counts as a folder.
        struct stat st {};
        return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    return PicturesFolder(sources);
}
