/*
 * Checks that WriteFileAtomically either puts the whole new content under the name or leaves what
 * was there, without stray temporary files and with the exact message for each failure. The tests
 * write through WriteText, catch the message with MessageOf and then look at the file's text and
 * the folder's entries. Those that need another user or a resource limit do the write in a forked
 * child, which reports by its exit code, while the parent inspects the files afterwards.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/atomic_file.h"
#include "base/temporary_files.h"
#include "base/errors.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& file) {
    // A file that cannot be opened reads as an empty text, so this alone cannot tell a missing
    // file from an empty one.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order; sorting lets the lists be compared. A temporary file
    // left behind would show up as an extra entry.
    std::sort(names.begin(), names.end());
    return names;
}

// Writes text in pieces of three bytes, as an encoder writes its rows.
void WriteText(const std::string& fileName, const std::string& text) {
    // "abcdefgh" goes out as 3, 3 and 2 bytes; an empty text makes no sink call at all. When a
    // write fails the producer just returns, and reporting the failure is left to
    // WriteFileAtomically.
    WriteFileAtomically(fileName, [&](const ByteSink& sink) {
        for (std::size_t at = 0; at < text.size(); at += 3)
            if (!SinkWrite(sink, reinterpret_cast<const std::uint8_t*>(text.data()) + at,
                           std::min<std::size_t>(3, text.size() - at)))
                return;
    });
}

// Only a StepError becomes a text; other exceptions pass through. The text for success matches
// none of the expected messages, so a write that wrongly succeeds fails the comparison.
std::string MessageOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const StepError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(AtomicFile, TheFileHoldsEveryPieceAndReplacesAnEarlierOneWithNoTemporaryLeft) {
    testsupport::WorkingFolder folder(false);
    { std::ofstream("Blatt.bmp") << "an earlier sheet, longer than the new one"; }
    // The new text is shorter than the earlier one, so writing over it in place would leave a
    // visible tail.
    WriteText("Blatt.bmp", "abcdefgh");
    EXPECT_EQ(FileText("Blatt.bmp"), "abcdefgh");
    fs::create_directory("unter");
    WriteText("unter/Blatt.bmp", "");
    // file_size throws for a missing file, so this also proves that a producer writing nothing
    // still creates one.
    EXPECT_EQ(fs::file_size("unter/Blatt.bmp"), 0u);
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"Blatt.bmp", "unter"}));
    // Looked at separately, since the list of the outer folder does not show what lies inside
    // "unter".
    EXPECT_EQ(FolderEntries("unter"), std::vector<std::string>{"Blatt.bmp"});
}

// Failures of every kind leave no temporary file and leave what was there.
TEST(AtomicFile, AFailedWriteNamesTheFileAndTheReasonAndLeavesNoTrace) {
    testsupport::WorkingFolder folder(false);
    fs::create_directory("Deckblatt50nB.bmp");
    { std::ofstream("Notiz") << "a file, not a folder"; }
    // One obstacle each: a folder never created, a folder in the file's place, a file used as a
    // folder, and a name of 304 bytes, beyond the usual limit of 255.
    const struct { std::string name; const char* reason; } cases[] = {
        {"fehlt/Grundblatt50nB.bmp", "der Ordner ist nicht vorhanden"},
        {"Deckblatt50nB.bmp", "ein Ordner tr\xE4gt diesen Namen"},
        {"Notiz/Zeiger50nB.bmp", "ein Teil des Pfades ist kein Ordner"},
        {std::string(300, 'Z') + ".bmp", "der Name ist zu lang"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf([&] { WriteText(c.name, "sheet"); }),
                  "Die Datei " + c.name + " kann nicht geschrieben werden: " + c.reason);
    // Shows too that the missing folder "fehlt" was not created on the way.
    EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"Deckblatt50nB.bmp", "Notiz"}));
    EXPECT_TRUE(fs::is_empty("Deckblatt50nB.bmp"));
}

// A folder without write permission; root, who may write there, tries as
// nobody in a child.
TEST(AtomicFile, AFolderWithoutWritePermissionIsNamedAsSuch) {
    testsupport::WorkingFolder folder(false);
    fs::create_directory("fest");
    // Read and search without write: the folder can be entered, but no file can be created in it.
    fs::permissions("fest", fs::perms::owner_read | fs::perms::owner_exec);
    const std::string expected = "Die Datei fest/Blatt.bmp kann nicht geschrieben werden: keine Schreibberechtigung";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change it.
        // Exit code 2 marks a failed change of user, 1 a wrong message.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        // _exit skips destructors and the test framework's own ending, which belong to the parent;
        // the child holds a copy of `folder` that must not be torn down here.
        _exit(MessageOf([] { WriteText("fest/Blatt.bmp", "sheet"); }) == expected ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The raw status is printed: on Linux exit code 1 shows as 256 and 2 as 512.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    fs::permissions("fest", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty("fest"));
}

// A sheet the user may not write stays as it was, mode and all: one
// without any write permission for root too, one of another owner for a
// user in a child (nobody, in a folder open to all).
TEST(AtomicFile, AFileTheUserMayNotWriteIsNotReplaced) {
    testsupport::WorkingFolder folder(false);
    // The system itself lets root write to a file of mode 0444 or 0400, so the first two cases
    // need the mode to be looked at. In the third, 0604 gives nobody only the right to read.
    const struct { const char* name; fs::perms mode; bool asNobody; } cases[] = {
        {"Grundblatt50nB.bmp", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false},
        {"Zeiger50nB.bmp", fs::perms::owner_read, false},
        {"Deckblatt50nB.bmp", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read, true},
    };
    // With the folder open to all, a refusal can only come from the file. Renaming over a file
    // asks for write permission on the folder, not on the file, so the system would not stop a
    // replacement.
    fs::permissions(folder.path(), fs::perms::all);
    for (const auto& c : cases) {
        { std::ofstream(c.name) << "earlier"; }
        fs::permissions(c.name, c.mode);
        const std::string expected =
            std::string("Die Datei ") + c.name + " kann nicht geschrieben werden: sie ist schreibgesch\xFCtzt";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (c.asNobody && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
            _exit(MessageOf([&] { WriteText(c.name, "new sheet"); }) == expected ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": status " << status;
        // Read in the parent after the child has ended, so this is what really remains on disk.
        EXPECT_EQ(FileText(c.name), "earlier") << c.name;
        EXPECT_EQ(fs::status(c.name).permissions(), c.mode) << c.name;
    }
    EXPECT_EQ(FolderEntries(folder.path()),
              (std::vector<std::string>{"Deckblatt50nB.bmp", "Grundblatt50nB.bmp", "Zeiger50nB.bmp"}));
    // Given back its write permission, the sheet is replaced.
    fs::permissions("Zeiger50nB.bmp", fs::perms::owner_read | fs::perms::owner_write);
    // The same name now works, so it was the mode that caused the refusal.
    WriteText("Zeiger50nB.bmp", "new sheet");
    EXPECT_EQ(FileText("Zeiger50nB.bmp"), "new sheet");
}

TEST(AtomicFile, AnExceptionOfTheProducerPassesThroughAndLeavesTheEarlierFile) {
    testsupport::WorkingFolder folder(false);
    { std::ofstream("Blatt.bmp") << "earlier"; }
    EXPECT_THROW(WriteFileAtomically("Blatt.bmp",
                                     [](const ByteSink& sink) {
                                         // Four bytes go out before the throw, so there is a begun
                                         // write to clean up. The exception must arrive with its
                                         // own type, not as a StepError.
                                         SinkWrite(sink, reinterpret_cast<const std::uint8_t*>("half"), 4);
                                         throw std::runtime_error("drawing failed");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(FileText("Blatt.bmp"), "earlier");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Blatt.bmp"});
}

// A write cut short by a file-size limit (as by a full disk) keeps the
// earlier file whole. In a child, so that the limit stays there.
TEST(AtomicFile, AWriteBeyondTheFileSizeLimitIsReportedAndKeepsTheEarlierFile) {
    testsupport::WorkingFolder folder(false);
    { std::ofstream("Zeiger50nB.bmp") << "earlier sheet"; }
    const std::string expected =
        "Die Datei Zeiger50nB.bmp kann nicht geschrieben werden: die Datei w\xE4re zu gro\xDF";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // that can be reported.
        std::signal(SIGXFSZ, SIG_IGN);  // as the program start sets it
        // The limit of 100 bytes falls within the 34th piece of three, well before the 1000 bytes
        // are out.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(MessageOf([] { WriteText("Zeiger50nB.bmp", std::string(1000, 'x')); }) == expected ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the short write was not reported as too large";
    EXPECT_EQ(FileText("Zeiger50nB.bmp"), "earlier sheet");
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"Zeiger50nB.bmp"});
}

// When every temporary name of this process is taken, the message names the
// temporary files; the 100th name free is enough.
TEST(AtomicFile, AllTemporaryNamesTakenIsReportedWithTheTemporaryNames) {
    testsupport::WorkingFolder folder(false);
    { std::ofstream("Blatt.bmp") << "earlier"; }
    // Takes the names for attempts 0 to 99. They depend on the process number, so this test writes
    // in its own process and not in a child.
    for (int attempt = 0; attempt < 100; ++attempt)
        std::ofstream(TemporaryFileName("Blatt.bmp", getpid(), attempt)) << "taken";
    const std::string first = TemporaryFileName("Blatt.bmp", getpid(), 0);
    const std::string last = TemporaryFileName("Blatt.bmp", getpid(), 99);
    EXPECT_EQ(MessageOf([] { WriteText("Blatt.bmp", "new"); }),
              "Die tempor\xE4ren Dateien " + first + " bis " + last +
                  " sind alle schon vorhanden; keine kann angelegt werden");
    EXPECT_EQ(FileText("Blatt.bmp"), "earlier");
    // The 100 taken names and "Blatt.bmp": a failed write must not delete files it did not create.
    EXPECT_EQ(FolderEntries(folder.path()).size(), 101u) << "the files of the names stay";
    // Frees only the last name, so the next write has to get past 99 taken ones.
    fs::remove(last);
    WriteText("Blatt.bmp", "new");
    EXPECT_EQ(FileText("Blatt.bmp"), "new");
    // The name was free before the write and must be free again after it.
    EXPECT_FALSE(fs::exists(last));
}

}  // namespace
