#include "kit/kit_paper.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <paper.h>

#include "base/quoted_text.h"
#include "base/system_error_reason.h"
#include "base/text_encoding.h"

namespace {

constexpr const char* FallbackPaper = "a4";
constexpr const char* SystemConfiguration = "/etc/papersize";
// A papersize file names one paper in a line or a few of comments.
constexpr std::size_t MostConfigurationBytes = 4096;
// A path from the environment is shown whole unless it is absurdly long.
constexpr std::size_t LongestPathShown = 200;

struct PaperLibrary {
    PaperLibrary() { paperinit(); }
    ~PaperLibrary() { paperdone(); }
    PaperLibrary(const PaperLibrary&) = delete;
    PaperLibrary& operator=(const PaperLibrary&) = delete;
};

// The paper's name as the configuration gives it, or why there is none.
struct ConfiguredName {
    std::string name;    // as configured, for libpaper
    std::string reason;  // a German sentence, when no name could be read
};

std::string Quoted(const std::string& text, std::size_t maxShown = 40) {
    return QuotedAnswer(Utf8ToWindows1252(text), maxShown);
}

// The first word of the first line that is not blank or a comment, as
// libpaper takes it.
std::string NameInConfiguration(const std::string& text) {
    constexpr const char* Blanks = " \t\r\n\f\v";
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t word = line.find_first_not_of(Blanks);
        if (word == std::string::npos || line[word] == '#') continue;
        return line.substr(word, line.find_first_of(Blanks, word) - word);
    }
    return "";
}

// The file is opened without waiting (a FIFO put in its place after the
// check must not hold the kit) and read only when it is a small regular
// file; libpaper would read /dev/zero until it runs out of memory.
ConfiguredName ReadConfiguration(const std::string& path) {
    const std::string file = "Die Papierformatdatei " + Quoted(path, LongestPathShown);
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return {"", "Kein Papierformat eingestellt: weder PAPERSIZE noch die Papierformatdatei " +
                            Quoted(path, LongestPathShown)};
        return {"", file + " kann nicht gelesen werden: " + ReadErrorReason(errno)};
    }
    struct stat status {};
    std::string reason;
    if (fstat(fd, &status) != 0) reason = file + " kann nicht gelesen werden: " + ReadErrorReason(errno);
    else if (!S_ISREG(status.st_mode)) reason = file + " ist keine gew\xF6hnliche Datei";
    else if (static_cast<std::size_t>(status.st_size) > MostConfigurationBytes)
        reason = file + " ist zu gro\xDF (mehr als " + std::to_string(MostConfigurationBytes) + " Bytes)";
    std::string text(MostConfigurationBytes, '\0');
    ssize_t n = 0;
    if (reason.empty()) {
        do n = read(fd, text.data(), text.size());
        while (n < 0 && errno == EINTR);
        if (n < 0) reason = file + " kann nicht gelesen werden: " + ReadErrorReason(errno);
    }
    close(fd);
    if (!reason.empty()) return {"", reason};
    text.resize(static_cast<std::size_t>(n));
    const std::string name = NameInConfiguration(text);
    if (name.empty()) return {"", file + " nennt kein Papierformat"};
    return {name, ""};
}

// PAPERSIZE, else the file PAPERCONF names, else /etc/papersize: libpaper's
// order, read here so that the library is only asked for the size.
ConfiguredName ConfiguredPaperName() {
    const char* variable = std::getenv("PAPERSIZE");
    if (variable != nullptr && *variable != '\0') return {variable, ""};
    const char* file = std::getenv("PAPERCONF");
    return ReadConfiguration(file != nullptr && *file != '\0' ? file : SystemConfiguration);
}

bool HoldsSheet(const KitPaper& paper) {
    return paper.widthPt >= SheetWidthPt + 2 * LeastMarginPt &&
           paper.heightPt >= SheetHeightPt + 2 * LeastMarginPt;
}

KitPaper Landscape(const paper* size) {
    const double a = paperpswidth(size), b = paperpsheight(size);
    return {papername(size), std::max(a, b), std::min(a, b), ""};
}

KitPaper Fallback(const std::string& reason) {
    KitPaper fallback = Landscape(paperinfo(FallbackPaper));
    fallback.notice = reason + "; der Bastelbogen wird f\xFCr A4 quer angelegt.";
    return fallback;
}

}  // namespace

KitPaper ChooseKitPaper() {
    const PaperLibrary library;
    const ConfiguredName configured = ConfiguredPaperName();
    if (configured.name.empty()) return Fallback(configured.reason);
    const paper* size = paperinfo(configured.name.c_str());
    const std::string named = "Das Papierformat " + Quoted(configured.name);
    if (size == nullptr) return Fallback(named + " ist unbekannt");
    KitPaper chosen = Landscape(size);
    if (HoldsSheet(chosen)) return chosen;
    return Fallback(named + " fasst ein Blatt von 226,9 x 193,0 mm mit Rand nicht");
}
