// Preloaded into the batch tool by signals.py: counts the program's file
// operations on regular files (write, close, linkat, rename) and raises a
// signal just before the one numbered SHIM_SIGNAL_AT, so a signal can be
// sent at any chosen moment of a save, deterministically. SHIM_NO_TMPFILE
// makes unnamed files unavailable (as on a file system without them);
// SHIM_DELAY_US slows every counted call. SHIM_TRACE_FILE receives, at a
// normal end, the kinds of the calls in order (w write, c close, l linkat,
// r rename), to choose the moments from.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<long> calls{0};
char trace[1 << 16];

long Setting(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text == nullptr ? otherwise : std::atol(text);
}

template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool IsRegularFile(int fd) {
    struct stat info;
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// One counted call: the signal when its moment has come, the delay.
void Count(char kind) {
    const long n = calls++;
    if (n + 1 < static_cast<long>(sizeof trace)) trace[n] = kind;
    if (const long delay = Setting("SHIM_DELAY_US", 0)) usleep(static_cast<useconds_t>(delay));
    if (n == Setting("SHIM_SIGNAL_AT", -1)) raise(static_cast<int>(Setting("SHIM_SIGNAL", SIGTERM)));
}

__attribute__((destructor)) void ReportTrace() {
    if (const char* file = std::getenv("SHIM_TRACE_FILE"))
        if (FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%s\n", trace);
            std::fclose(out);
        }
}

int OpenWith(const char* name, const char* path, int flags, va_list args) {
    const mode_t mode = (flags & (O_CREAT | __O_TMPFILE)) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    if ((flags & __O_TMPFILE) == __O_TMPFILE && Setting("SHIM_NO_TMPFILE", 0)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return Next<int (*)(const char*, int, ...)>(name)(path, flags, mode);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* bytes, size_t size) {
    if (IsRegularFile(fd)) Count('w');
    return Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, size);
}

int close(int fd) {
    if (IsRegularFile(fd)) Count('c');
    return Next<int (*)(int)>("close")(fd);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    Count('l');
    return Next<int (*)(int, const char*, int, const char*, int)>("linkat")(fromDir, from, toDir, to, flags);
}

int rename(const char* from, const char* to) {
    Count('r');
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = OpenWith("open", path, flags, args);
    va_end(args);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = OpenWith("open64", path, flags, args);
    va_end(args);
    return fd;
}

}  // extern "C"
