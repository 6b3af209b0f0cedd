#include "base/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/system_error_reason.h"
#include "base/temporary_files.h"
#include "base/errors.h"

namespace {

constexpr int MaxAttempts = 100;

struct OpenFile {
    int fd = -1;
    int error = 0;  // the first failure of a write; later writes are refused
};

bool WriteToFile(void* context, const std::uint8_t* bytes, std::size_t size) {
    OpenFile& file = *static_cast<OpenFile*>(context);
    for (std::size_t done = 0; file.error == 0 && done < size;) {
        const ssize_t n = write(file.fd, bytes + done, size - done);
        if (n > 0) done += static_cast<std::size_t>(n);
        else if (n == 0) file.error = EIO;
        else if (errno != EINTR) file.error = errno;
    }
    return file.error == 0;
}

std::string FolderOf(const std::string& fileName) {
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

[[noreturn]] void Fail(const std::string& fileName, int error) {
    throw StepError("Die Datei " + fileName + " kann nicht geschrieben werden: " + SystemErrorReason(error));
}

[[noreturn]] void FailNamesTaken(const std::string& fileName) {
    throw StepError("Die tempor\xE4ren Dateien " + TemporaryFileName(fileName, getpid(), 0) + " bis " +
                    TemporaryFileName(fileName, getpid(), MaxAttempts - 1) +
                    " sind alle schon vorhanden; keine kann angelegt werden");
}

// Gives a temporary name through create(name), which returns 0 or the
// error; the name is in the table of temporary files from just before it
// exists. Returns the slot; a name already taken tries the next.
int ClaimTemporaryName(const std::string& fileName, std::string& name,
                       const std::function<int(const std::string&)>& create) {
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        name = TemporaryFileName(fileName, getpid(), attempt);
        const int slot = RegisterTemporaryFile(name);
        if (slot < 0) Fail(fileName, ENAMETOOLONG);
        const int error = create(name);
        if (error == 0) return slot;
        ForgetTemporaryFile(slot);
        if (error != EEXIST) Fail(fileName, error);
    }
    FailNamesTaken(fileName);
}

// An unnamed file in the target's folder (O_TMPFILE): nothing of it remains
// whatever ends the program. -1 with errno ENOTSUP where the file system or
// kernel has no such files.
int OpenUnnamed(const std::string& fileName) {
    const int fd = open(FolderOf(fileName).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Old kernels ignore the flag and refuse to open a folder for writing.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) errno = ENOTSUP;
    return fd;
}

int LinkUnnamed(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    // Without /proc, the descriptor itself (needs more privilege).
    if (errno == ENOENT && access("/proc/self/fd", F_OK) != 0 &&
        linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    return errno;
}

// Closes the file and puts it under fileName; 0 or the error. The data
// reach the disk before the rename, so a power cut after it finds the new
// file whole, not an empty one under the name. The temporary name is gone
// afterwards either way.
int Finish(OpenFile& file, const std::string& tempName, const std::string& fileName) {
    int error = file.error;
    if (error == 0 && fdatasync(file.fd) != 0) error = errno;
    if (close(file.fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(tempName.c_str(), fileName.c_str()) != 0) error = errno;
    if (error != 0) unlink(tempName.c_str());
    return error;
}

// The unnamed file gets a temporary name only once complete, for the rename
// that replaces the target in one step.
void WriteUnnamed(OpenFile& file, const std::string& fileName,
                  const std::function<void(const ByteSink&)>& produce) {
    std::string tempName;
    int slot = -1;
    try {
        produce(ByteSink{WriteToFile, &file});
        if (file.error != 0) Fail(fileName, file.error);
        slot = ClaimTemporaryName(fileName, tempName,
                                  [&](const std::string& name) { return LinkUnnamed(file.fd, name); });
    } catch (...) {
        close(file.fd);
        throw;
    }
    const int error = Finish(file, tempName, fileName);
    ForgetTemporaryFile(slot);
    if (error != 0) Fail(fileName, error);
}

// Where there are no unnamed files: a temporary name from the start, in the
// table for as long as it exists.
void WriteNamed(const std::string& fileName, const std::function<void(const ByteSink&)>& produce) {
    OpenFile file;
    std::string tempName;
    const int slot = ClaimTemporaryName(fileName, tempName, [&](const std::string& name) {
        file.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return file.fd < 0 ? errno : 0;
    });
    try {
        produce(ByteSink{WriteToFile, &file});
    } catch (...) {
        file.error = ECANCELED;  // Finish only closes and removes
        Finish(file, tempName, fileName);
        ForgetTemporaryFile(slot);
        throw;
    }
    const int error = Finish(file, tempName, fileName);
    ForgetTemporaryFile(slot);
    if (error != 0) Fail(fileName, error);
}

// A file the user made read-only is not replaced, as cp leaves it: the
// rename would put a writable file in its place. Without a write bit it
// stays for root too, who may write any file; the mode says it is meant
// to stay.
void RefuseReadOnlyTarget(const std::string& fileName) {
    struct stat target {};
    if (stat(fileName.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return;
    const bool writeBits = (target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    // A read-only volume or another failure is reported by the write itself.
    const bool denied = faccessat(AT_FDCWD, fileName.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
    if (!writeBits || denied)
        throw StepError("Die Datei " + fileName + " kann nicht geschrieben werden: sie ist schreibgesch\xFCtzt");
}

}  // namespace

void WriteFileAtomically(const std::string& fileName, const std::function<void(const ByteSink&)>& produce) {
    RefuseReadOnlyTarget(fileName);
    OpenFile file;
    file.fd = OpenUnnamed(fileName);
    if (file.fd >= 0) return WriteUnnamed(file, fileName, produce);
    if (errno != ENOTSUP) Fail(fileName, errno);
    WriteNamed(fileName, produce);
}
