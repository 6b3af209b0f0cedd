/*
 * Names temporary files after their target and owning process, keeps the names of those in use in
 * a fixed table, and clears leftovers out of a folder. A name enters the table by copy and leaves
 * it by slot number, so a signal handler can unlink whatever is still marked. The sweep of a
 * folder does not use the table: it reads the owner back out of each name, and so reaches files of
 * other processes.
 */
#include "base/temporary_files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* Marker = ".sternkarte-tmp-";
// A write takes seconds; an hour without a change is a file nobody writes.
constexpr std::time_t StaleAfterSeconds = 60 * 60;

// Filled before it is marked used, so a handler never reads half a name.
struct TemporaryFileTable {
    static constexpr int Slots = 8;
    static constexpr std::size_t NameBytes = 4096;
    char names[Slots][NameBytes] = {};
    volatile std::sig_atomic_t used[Slots] = {};
};

TemporaryFileTable Temporaries;

bool AllDigits(const std::string& text) {
    return !text.empty() && text.size() <= 18 &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// The owning process of a temporary file of our naming, or 0 for any other name.
long OwnerOf(const std::string& name) {
    // Searched from the right, because the target's own name may contain the marker too; a marker
    // at position 0 leaves no target name.
    const std::size_t marker = name.rfind(Marker);
    if (marker == std::string::npos || marker == 0) return 0;
    const std::string rest = name.substr(marker + std::strlen(Marker));
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos) return 0;
    const std::string pid = rest.substr(0, dash), attempt = rest.substr(dash + 1);
    if (!AllDigits(pid) || !AllDigits(attempt)) return 0;
    return std::stol(pid);
}

// Signal 0 delivers nothing and only tests for the process. EPERM means it exists under another
// user, so ESRCH alone counts as gone.
bool ProcessGone(long pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

std::string TemporaryFileName(const std::string& fileName, long pid, int attempt) {
    return fileName + Marker + std::to_string(pid) + "-" + std::to_string(attempt);
}

int RegisterTemporaryFile(const std::string& name) {
    if (name.size() >= TemporaryFileTable::NameBytes) return -1;
    for (int slot = 0; slot < TemporaryFileTable::Slots; ++slot) {
        if (Temporaries.used[slot]) continue;
        std::memcpy(Temporaries.names[slot], name.c_str(), name.size() + 1);
        // Keeps the compiler from moving the mark ahead of the copy, which would let a handler on
        // this thread see a half-written name.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        Temporaries.used[slot] = 1;
        return slot;
    }
    return -1;
}

void ForgetTemporaryFile(int slot) {
    if (slot >= 0 && slot < TemporaryFileTable::Slots) Temporaries.used[slot] = 0;
}

void RemoveTemporaryFiles() {
    for (int slot = 0; slot < TemporaryFileTable::Slots; ++slot)
        if (Temporaries.used[slot]) unlink(Temporaries.names[slot]);
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;  // nothing of ours can be there
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        const long owner = OwnerOf(name);
        if (owner <= 0 || owner == getpid()) continue;
        const std::string path = folder + "/" + name;
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
        if (ProcessGone(owner) || now - info.st_mtime > StaleAfterSeconds) unlink(path.c_str());
    }
    closedir(dir);
}
