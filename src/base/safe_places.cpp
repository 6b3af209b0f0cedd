#include "base/safe_places.h"

#include <algorithm>
#include <filesystem>
#include <vector>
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

// The steps of `path` still to walk, the next one last.
void PushSteps(const fs::path& path, std::vector<fs::path>& steps) {
    const std::size_t first = steps.size();
    for (const fs::path& step : path.relative_path()) steps.push_back(step);
    std::reverse(steps.begin() + static_cast<std::ptrdiff_t>(first), steps.end());
}

// Walks the way to `path` as the open will, from the root down and through
// every link on it, link after link; each folder is judged for the step taken
// from it. Links that lead in a circle, or a way that ends early, are left to
// the open to report.
std::optional<std::string> UnsafeFolderOnTheWay(const fs::path& path) {
    constexpr int MostLinks = 40;  // as many as the system follows
    std::vector<fs::path> steps;
    PushSteps(path, steps);
    fs::path folder = "/";
    int links = 0;
    while (!steps.empty()) {
        const fs::path step = steps.back();
        steps.pop_back();
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            folder = folder.parent_path();
            continue;
        }
        const fs::path child = folder / step;
        if (!Guards(folder, child, steps.empty())) return folder.string();
        struct stat st {};
        if (lstat(child.c_str(), &st) != 0) return std::nullopt;
        if (!S_ISLNK(st.st_mode)) {
            folder = child;
            continue;
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(child, error);
        if (error || ++links > MostLinks) return std::nullopt;
        PushSteps(target, steps);
        if (target.is_absolute()) folder = "/";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FolderOthersCanChange(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return std::nullopt;  // no way to it: the open reports why
    return UnsafeFolderOnTheWay(absolute);
}
