// Finding, opening and reading the data files: the two places, the files
// that are refused without waiting for them, the bounds, and the folders
// others could change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/data_files.h"
#include "base/errors.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

void WriteFile(const fs::path& path, const std::string& text = "x\n") {
    std::ofstream(path, std::ios::binary) << text;
}

// A socket's entry in the file system, which an open refuses outright.
void MakeSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(fd);
}

// The message of the StepError that reading NAME raises; empty for none.
std::string ReadError(const std::string& name, std::size_t maxBytes = 1000) {
    try {
        std::string path;
        ReadDataFile(name, maxBytes, path);
    } catch (const StepError& error) {
        return error.what();
    }
    return "";
}

class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(work.path() / "installed");
        DataFiles.folder = (work.path() / "installed").string() + "/";
    }
    void TearDown() override { DataFiles = DataFileState{}; }

    testsupport::WorkingFolder work{false};
};

TEST_F(DataFilesTest, TheWorkingFolderWinsOverTheInstalledFolder) {
    WriteFile("STERNE.DAT", "hier");
    WriteFile(DataFiles.folder + "STERNE.DAT", "installiert");
    std::string path;
    EXPECT_EQ(ReadDataFile("STERNE.DAT", 100, path), "hier");
    EXPECT_EQ(path, "STERNE.DAT");
}

TEST_F(DataFilesTest, TheInstalledFolderServesWhatTheWorkingFolderLacks) {
    WriteFile(DataFiles.folder + "ZEITGL.DAT", "installiert");
    std::string path;
    EXPECT_EQ(ReadDataFile("ZEITGL.DAT", 100, path), "installiert");
    EXPECT_EQ(path, DataFiles.folder + "ZEITGL.DAT");
}

TEST_F(DataFilesTest, AFileInNeitherPlaceIsMissingAndSoIsALinkToNothing) {
    fs::create_symlink("nirgends", "STERNB.LIN");
    for (const std::string& installed : {DataFiles.folder, std::string()}) {
        DataFiles.folder = installed;
        for (const char* name : {"LITT.CHR", "STERNB.LIN"})
            EXPECT_THROW(LocateDataFile(name), MissingDataFile) << name << " in '" << installed << "'";
    }
}

// A program in its build tree (as this test is) reads from its working
// folder alone: nothing above it counts as an installed data folder.
TEST_F(DataFilesTest, AProgramOutsideABinFolderHasNoInstalledDataFolder) {
    EXPECT_EQ(InstalledDataFolder(), "");
}

// What is there but cannot be read is said so, with the reason, and the
// installed folder does not stand in for it. None of them waits: a FIFO
// without a writer would block an ordinary open for ever.
TEST_F(DataFilesTest, WhatIsThereButIsNoReadableFileIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "es ist ein Ordner"},
        {"FIFO", [](const fs::path& p) { mkfifo(p.c_str(), 0644); }, "es ist keine gew\xF6hnliche Datei"},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "es ist keine gew\xF6hnliche Datei"},
        {"socket", MakeSocket, "es ist keine gew\xF6hnliche Datei"},
        {"link to a folder", [](const fs::path& p) { fs::create_directory_symlink("/", p); }, "es ist ein Ordner"},
        {"link in a circle", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         "zu viele symbolische Verkn\xFC" "pfungen"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("F") + std::to_string(&c - cases) + ".DAT";
        c.make(name);
        WriteFile(DataFiles.folder + name);
        const std::string message = ReadError(name);
        EXPECT_TRUE(message.starts_with("Die Datei " + name + " kann nicht gelesen werden: " + c.reason))
            << c.what << ": " << message;
    }
}

// As root a file cannot be kept from us: the read runs as nobody.
TEST_F(DataFilesTest, AFileWithoutReadPermissionIsRefusedWithItsReason) {
    WriteFile("STERNE.DAT");
    fs::permissions("STERNE.DAT", fs::perms::owner_write);
    fs::permissions(".", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string expected = "Die Datei STERNE.DAT kann nicht gelesen werden: keine Leseberechtigung";
    if (geteuid() != 0) {
        EXPECT_EQ(ReadError("STERNE.DAT"), expected);
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        const bool asNobody = setgid(Nobody) == 0 && setuid(Nobody) == 0;
        _exit(!asNobody ? 2 : ReadError("STERNE.DAT") == expected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(DataFilesTest, AFileLargerThanItsBoundIsRefused) {
    WriteFile("ZEITGL.DAT", std::string(1000, '1'));
    std::string path;
    EXPECT_EQ(ReadDataFile("ZEITGL.DAT", 1000, path).size(), 1000u);
    EXPECT_EQ(ReadError("ZEITGL.DAT", 999), "Die Datei ZEITGL.DAT ist zu gro\xDF (mehr als 999 Bytes)");
}

// A regular file whose read fails: the kernel refuses to read our own
// memory at address 0.
TEST_F(DataFilesTest, AReadThatFailsIsAnErrorNotAnEarlyEnd) {
    EXPECT_EQ(ReadError("/proc/self/mem"),
              "Die Datei /proc/self/mem kann nicht gelesen werden: Ein-/Ausgabefehler");
}

// Someone else could put a file of their own under the name, in the folder
// or by replacing a folder on the way; a sticky folder such as /tmp keeps
// others from the entries that are ours.
TEST_F(DataFilesTest, AFileInAPlaceOthersCanChangeIsRefused) {
    const fs::path here = fs::current_path();
    fs::create_directories("open/inner");
    fs::create_directories("sticky/ours");
    for (const fs::path file : {"open/STERNE.DAT", "open/inner/STERNE.DAT", "sticky/ours/STERNE.DAT",
                                "sticky/STERNE.DAT"})
        WriteFile(file);
    fs::create_symlink(here / "open/STERNE.DAT", "LINK.DAT");
    chmod("open", 0777);
    chmod("sticky", 01777);
    const std::string refused = " ist auch f\xFCr andere beschreibbar";
    EXPECT_EQ(ReadError("open/STERNE.DAT"),
              "Die Datei open/STERNE.DAT kann nicht gelesen werden: der Ordner " + (here / "open").string() + refused);
    EXPECT_NE(ReadError("open/inner/STERNE.DAT").find(refused), std::string::npos);
    EXPECT_NE(ReadError("LINK.DAT").find((here / "open").string() + refused), std::string::npos);
    // A link on the way in such a folder could be pointed elsewhere, although
    // where it points now is safe: to the file, or to a folder on the way.
    fs::create_symlink("../sticky/ours/STERNE.DAT", "open/hop");
    fs::create_symlink(here / "open/hop", "HOP.DAT");
    fs::create_symlink("../sticky/ours", "open/folder");
    fs::create_symlink(here / "open/folder", "via");
    for (const char* name : {"HOP.DAT", "via/STERNE.DAT", "open/folder/STERNE.DAT"})
        EXPECT_NE(ReadError(name).find((here / "open").string() + refused), std::string::npos) << name;
    EXPECT_EQ(ReadError("sticky/ours/STERNE.DAT"), "");
    // A sticky folder that is not ours holds only what others put there.
    if (geteuid() == 0) {
        ASSERT_EQ(chown("sticky", Nobody, Nobody), 0);
        EXPECT_NE(ReadError("sticky/STERNE.DAT").find(refused), std::string::npos);
        ASSERT_EQ(chown("sticky", 0, 0), 0);
        ASSERT_EQ(chown("sticky/ours", Nobody, Nobody), 0);
        EXPECT_NE(ReadError("sticky/ours/STERNE.DAT").find(refused), std::string::npos);
    }
}

}  // namespace
