#include "graphics/bmp_export.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "graphics/surfaces.h"
#include "shell/errors.h"

ExportState Export;

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::int32_t PixelsPerMetre = 11811;  // 300 dpi: every sheet prints at true scale

void Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

std::uint32_t RowBytes(int width) { return (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u; }

void PutHeaders(std::uint8_t* p, int width, int height, std::uint32_t imageSize) {
    p[0] = 'B';
    p[1] = 'M';
    Put32(p + 2, FileHeaderSize + InfoHeaderSize + imageSize);
    Put32(p + 10, FileHeaderSize + InfoHeaderSize);  // bytes before the pixels
    std::uint8_t* info = p + FileHeaderSize;
    Put32(info, InfoHeaderSize);
    Put32(info + 4, static_cast<std::uint32_t>(width));
    Put32(info + 8, static_cast<std::uint32_t>(height));  // positive: bottom row first
    Put16(info + 12, 1);                                  // planes
    Put16(info + 14, 24);                                 // bits per pixel
    Put32(info + 20, imageSize);
    Put32(info + 24, PixelsPerMetre);
    Put32(info + 28, PixelsPerMetre);
}

// Rows bottom-up, blue-green-red, each padded with zeros to four bytes.
void PutPixels(std::uint8_t* p, const Canvas& canvas) {
    const std::uint32_t rowBytes = RowBytes(canvas.width);
    for (int y = canvas.height - 1; y >= 0; --y, p += rowBytes) {
        const std::uint32_t* src = canvas.pixels.data() + static_cast<std::size_t>(y) * canvas.width;
        std::uint8_t* q = p;
        for (int x = 0; x < canvas.width; ++x, q += 3) {
            const std::uint32_t c = src[x];
            q[0] = static_cast<std::uint8_t>(c >> 16);
            q[1] = static_cast<std::uint8_t>(c >> 8);
            q[2] = static_cast<std::uint8_t>(c);
        }
    }
}

std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas) {
    const std::uint32_t imageSize = RowBytes(canvas.width) * static_cast<std::uint32_t>(canvas.height);
    std::vector<std::uint8_t> file(FileHeaderSize + InfoHeaderSize + imageSize, 0);
    PutHeaders(file.data(), canvas.width, canvas.height, imageSize);
    PutPixels(file.data() + FileHeaderSize + InfoHeaderSize, canvas);
    return file;
}

[[noreturn]] void Fail(const std::string& fileName, int error) {
    throw StepError("Die Datei " + fileName + " kann nicht geschrieben werden: " + std::strerror(error));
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

// 0 when every byte reached the disk, else the error.
int WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

void WriteBmpFile(const Canvas& canvas, const std::string& fileName) {
    const std::vector<std::uint8_t> bytes = EncodeBmp(canvas);
    std::string tempName;
    const int fd = CreateTemporary(fileName, tempName);
    if (fd < 0) Fail(fileName, errno);
    int error = WriteAll(fd, bytes);
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(tempName.c_str(), fileName.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(tempName.c_str());
        Fail(fileName, error);
    }
}

void SaveSheetBitmap(const std::string& fileName) {
    WriteBmpFile(Surfaces.grGrafikBMP, fileName);
    if (Export.onSaved != nullptr) Export.onSaved(fileName);
}
