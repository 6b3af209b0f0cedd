#include "base/data_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/safe_places.h"
#include "base/system_error_reason.h"

DataFileState DataFiles;

namespace {

std::string WithSeparator(const std::string& folder) { return folder.ends_with('/') ? folder : folder + "/"; }

// An entry of that name is there, even when it cannot be read or is a link
// that leads in a circle; a link to nothing is no entry.
bool EntryThere(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

[[noreturn]] void FailRead(const std::string& path, const std::string& reason) {
    throw StepError("Die Datei " + path + " kann nicht gelesen werden: " + reason);
}

[[noreturn]] void FailTooLarge(const std::string& path, std::size_t maxBytes) {
    throw StepError("Die Datei " + path + " ist zu gro\xDF (mehr als " + std::to_string(maxBytes) +
                    " Bytes)");
}

std::string KindReason(mode_t mode) {
    if (S_ISDIR(mode)) return ReadErrorReason(EISDIR);
    return "es ist keine gew\xF6hnliche Datei (sondern ein Ger\xE4t, eine Pipe oder ein Socket)";
}

}  // namespace

std::string InstalledDataFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "";
    const std::filesystem::path bin = program.parent_path();
    const std::filesystem::path configuredData = STERNKARTE_DATA_DIR;
    if (bin == std::filesystem::path(STERNKARTE_BIN_DIR) && configuredData.is_absolute())
        return WithSeparator(configuredData.string());
    if (bin.filename() == "bin") return (bin.parent_path() / "share" / "sternkarte").string() + "/";
    return "";
}

std::string LocateDataFile(const std::string& name) {
    std::string path = name;
    if (!EntryThere(path)) {
        if (name.starts_with('/') || DataFiles.folder.empty()) throw MissingDataFile(name);
        path = DataFiles.folder + name;
        if (!EntryThere(path)) throw MissingDataFile(name);
    }
    if (const auto folder = FolderOthersCanChange(path))
        FailRead(path, "der Ordner " + *folder + " ist auch f\xFCr andere beschreibbar");
    return path;
}

namespace {

// A data file opened for reading; CloseDataFile closes it.
struct OpenedDataFile {
    int fd = -1;
    std::string path;      // where it was found
    std::size_t size = 0;  // in bytes, when opened
};

// The data file NAME, located and opened, or refused as ReadDataFile tells.
OpenedDataFile OpenDataFile(const std::string& name, std::size_t maxBytes) {
    const std::string path = LocateDataFile(name);
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A socket, or a device without its hardware, cannot even be opened:
        // what it is says more than the error does.
        const int error = errno;
        struct stat st {};
        FailRead(path, stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? KindReason(st.st_mode)
                                                                            : ReadErrorReason(error));
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(fd);
        FailRead(path, S_ISREG(st.st_mode) || st.st_mode == 0 ? ReadErrorReason(error) : KindReason(st.st_mode));
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        close(fd);
        FailTooLarge(path, maxBytes);
    }
    return {fd, path, static_cast<std::size_t>(st.st_size)};
}

void CloseDataFile(OpenedDataFile& file) {
    close(file.fd);
    file.fd = -1;
}

// The whole file, one byte more than allowed telling a file that grew
// beyond the limit.
std::string ReadAll(const OpenedDataFile& file, std::size_t maxBytes) {
    std::string bytes(std::min(file.size, maxBytes) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes) FailTooLarge(file.path, maxBytes);
            bytes.resize(std::min(2 * done, maxBytes + 1));
        }
        const ssize_t n = read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FailRead(file.path, ReadErrorReason(errno));
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

std::string ReadDataFile(const std::string& name, std::size_t maxBytes, std::string& path) {
    OpenedDataFile file = OpenDataFile(name, maxBytes);
    path = file.path;
    try {
        std::string bytes = ReadAll(file, maxBytes);
        CloseDataFile(file);
        return bytes;
    } catch (...) {
        CloseDataFile(file);
        throw;
    }
}

void RefuseDamagedDataFile(const std::string& path, const std::string& reason) {
    throw StepError("Die Datei " + path + " ist besch\xE4" "digt: " + reason);
}
