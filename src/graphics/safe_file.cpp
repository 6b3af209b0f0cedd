#include "graphics/safe_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "base/errors.h"

namespace {

// The reason in the user's language for the failures a user can mend.
std::string Reason(int error) {
    switch (error) {
        case ENOENT: return "der Ordner ist nicht vorhanden";
        case EACCES:
        case EPERM: return "keine Schreibberechtigung";
        case EROFS: return "der Datentr\xE4ger ist schreibgesch\xFCtzt";
        case ENOSPC:
        case EDQUOT: return "der Datentr\xE4ger ist voll";
        case EISDIR: return "ein Ordner tr\xE4gt diesen Namen";
        case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
        case ENAMETOOLONG: return "der Name ist zu lang";
        case EFBIG: return "die Datei w\xE4re zu gro\xDF";
        case EIO: return "Ein-/Ausgabefehler des Datentr\xE4gers";
        default: return "Systemfehler " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

[[noreturn]] void Fail(const std::string& fileName, int error) {
    throw StepError("Die Datei " + fileName + " kann nicht geschrieben werden: " + Reason(error));
}

// A fresh file beside the target, so that the rename below stays within one
// file system; O_EXCL keeps it from taking over a stray file of that name.
int CreateTemporary(const std::string& fileName, std::string& tempName) {
    const std::string stem = fileName + ".tmp" + std::to_string(getpid()) + "-";
    for (int attempt = 0;; ++attempt) {
        tempName = stem + std::to_string(attempt);
        const int fd = open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt == 99) return fd;
    }
}

}  // namespace

// 0 when every byte was written, else the error.
int WriteAll(int fd, const std::uint8_t* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The file's data is not forced to the disk: the rename replaces the file
// only once it is complete, and file systems such as ext4 write a file's
// data before a rename over an existing file takes effect.
void WriteFileSafely(const std::string& fileName, const std::function<int(int fd)>& writeContent) {
    std::string tempName;
    const int fd = CreateTemporary(fileName, tempName);
    if (fd < 0) Fail(fileName, errno);
    int error = writeContent(fd);
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(tempName.c_str(), fileName.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(tempName.c_str());
        Fail(fileName, error);
    }
}
