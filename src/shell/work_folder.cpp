#include "shell/work_folder.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "base/system_error_reason.h"
#include "base/text_encoding.h"
#include "shell/messages.h"

namespace {

// The folders of path from the top, each made when missing (mode 0777 less
// the umask, as mkdir -p makes them); 0 or the errno of the first failure.
int MakeFolders(const std::string& path) {
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return errno;
        if (end == std::string::npos) return 0;
    }
}

std::string Refusal(const std::string& path, const std::string& reason) {
    return "Der Ordner " + QuotedAnswer(Utf8ToWindows1252(path), 200) + " kann nicht benutzt werden: " + reason +
           ".";
}

}  // namespace

std::optional<std::string> EnterWorkFolder(const std::string& path) {
    if (path.empty()) return Refusal(path, "kein Name");
    if (const int error = MakeFolders(path); error == EACCES || error == EPERM)
        return Refusal(path, "keine Berechtigung, ihn anzulegen");
    else if (error != 0)
        return Refusal(path, SystemErrorReason(error));
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return Refusal(path, "es ist kein Ordner");
    // Checked before entering, so that a refused folder is never the working one.
    if (access(path.c_str(), X_OK) != 0 && errno == EACCES)
        return Refusal(path, "keine Berechtigung, ihn zu betreten");
    if (access(path.c_str(), W_OK) != 0) return Refusal(path, SystemErrorReason(errno));
    if (chdir(path.c_str()) != 0) return Refusal(path, SystemErrorReason(errno));
    return std::nullopt;
}
