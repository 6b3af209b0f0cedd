#include "base/safe_places.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool OursOrRoot(uid_t owner) { return owner == 0 || owner == geteuid(); }

bool Owner(const fs::path& path, uid_t& owner) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    owner = st.st_uid;
    return true;
}

// Whether `folder` keeps others from changing its entry `child`.
bool Guards(const fs::path& folder, const fs::path& child, bool holdsTheFile) {
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0) return true;  // the open that follows reports it
    if (!OursOrRoot(st.st_uid)) return false;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
    if ((st.st_mode & S_ISVTX) == 0) return false;
    if (holdsTheFile && st.st_uid != geteuid()) return false;
    uid_t owner = 0;
    return !Owner(child, owner) || OursOrRoot(owner);
}

// The folders from the root down to the one holding `path`, which is
// absolute and free of links but for its last step.
std::optional<std::string> UnsafeFolderOnTheWay(const fs::path& path) {
    fs::path folder = "/";
    const fs::path holder = path.parent_path();
    for (auto step = ++path.begin(); step != path.end(); ++step) {
        const fs::path child = folder / *step;
        if (!Guards(folder, child, folder == holder)) return folder.string();
        folder = child;
    }
    return std::nullopt;
}

// The path with its folder made absolute and free of links; the last step
// stays as it is.
std::optional<fs::path> RealFolder(const fs::path& path) {
    const fs::path absolute = fs::absolute(path);
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(absolute.parent_path().c_str(), nullptr),
                                                           &std::free);
    if (!real) return std::nullopt;
    return fs::path(real.get()) / absolute.filename();
}

}  // namespace

std::optional<std::string> FolderOthersCanChange(const std::string& path) {
    const auto asNamed = RealFolder(path);
    if (!asNamed) return std::nullopt;  // no way to it: the open reports why
    if (auto unsafe = UnsafeFolderOnTheWay(*asNamed)) return unsafe;
    std::error_code error;
    if (!fs::is_symlink(*asNamed, error)) return std::nullopt;
    const fs::path target = fs::canonical(*asNamed, error);
    if (error) return std::nullopt;
    return UnsafeFolderOnTheWay(target);
}
