// A fresh working folder for a test: created under the system's temporary
// folder, made the current folder while the object lives, removed after.
// With copyData the program's data files are copied into it, as ./run does.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

class WorkingFolder {
public:
    explicit WorkingFolder(bool copyData = true) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sternkarte-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        if (copyData) {
            for (const auto& entry :
                 std::filesystem::directory_iterator(std::filesystem::path(STERNKARTE_SOURCE_DIR) / "data"))
                if (entry.is_regular_file())
                    std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
        }
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~WorkingFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace testsupport
