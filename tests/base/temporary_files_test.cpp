/*
 * Creates files under various names, owners and ages in a scratch working folder, runs a cleanup
 * and looks at what is left. Two cleanups are covered: the sweep of a folder for leftovers of
 * ended processes, and the removal of names this process registered itself. The tests use relative
 * names, so the scratch folder has to be in place before a file is touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "base/temporary_files.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended (reaped, so no longer alive).
long EndedProcess() {
    const pid_t child = fork();
    // _exit ends the child without the exit handlers and stream flushes it inherited from the test
    // process.
    if (child == 0) _exit(0);
    // Until it is waited for, the child stays a zombie whose id still counts as in use.
    waitpid(child, nullptr, 0);
    return child;
}

void Touch(const std::string& name) { std::ofstream(name) << "temporary"; }

TEST(TemporaryFiles, OnlyStaleFilesOfOurNamingAreRemoved) {
    testsupport::WorkingFolder folder(false);
    // The parent process outlives the test, so its id stands for another running program.
    const long ended = EndedProcess(), alive = getppid();
    const struct { std::string name; bool removed; const char* why; } cases[] = {
        {TemporaryFileName("Grundblatt50nB.bmp", ended, 0), true, "its process has ended"},
        {TemporaryFileName("Zeiger50nB.bmp", ended, 17), true, "a later attempt of an ended process"},
        {TemporaryFileName("Deckblatt50nB.bmp", alive, 0), false, "a parallel run still writes it"},
        {TemporaryFileName("Blatt.bmp", getpid(), 0), false, "our own"},
        {"Grundblatt50nB.bmp.tmp" + std::to_string(ended) + "-0", false, "not our naming"},
        {"Blatt.bmp.sternkarte-tmp-" + std::to_string(ended), false, "no attempt"},
        {"Blatt.bmp.sternkarte-tmp-x1-0", false, "no process id"},
        {"Blatt.bmp.sternkarte-tmp-" + std::to_string(ended) + "-0.bmp", false, "something after the attempt"},
        {".sternkarte-tmp-" + std::to_string(ended) + "-0", false, "no file it would become"},
        {"Grundblatt50nB.bmp", false, "a sheet"},
    };
    for (const auto& c : cases) Touch(c.name);
    // The id is that of a live process, so only the age of two hours can make this file stale.
    const std::string old = TemporaryFileName("Alt.bmp", alive, 0);
    Touch(old);
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(2));
    // The folder and the link below carry an ended process id, so only their type can keep them.
    const std::string folderNamed = TemporaryFileName("Ordner.bmp", ended, 0);
    fs::create_directory(folderNamed);
    const std::string linkNamed = TemporaryFileName("Link.bmp", ended, 0);
    fs::create_symlink("Grundblatt50nB.bmp", linkNamed);

    RemoveStaleTemporaryFiles(folder.path().string());

    for (const auto& c : cases) EXPECT_EQ(!fs::exists(c.name), c.removed) << c.name << ": " << c.why;
    EXPECT_FALSE(fs::exists(old)) << "an hour without a write: the process id belongs to another program";
    EXPECT_TRUE(fs::is_directory(folderNamed)) << "a folder is no file of ours";
    EXPECT_TRUE(fs::is_symlink(linkNamed)) << "a link is no file of ours";
}

TEST(TemporaryFiles, AFileOfAnotherUserStays) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    testsupport::WorkingFolder folder(false);
    const std::string name = TemporaryFileName("Blatt.bmp", EndedProcess(), 0);
    Touch(name);
    // The name alone would mark the file as stale; without the change of owner the test would
    // prove nothing.
    ASSERT_EQ(chown(name.c_str(), 65534, 65534), 0);
    RemoveStaleTemporaryFiles(".");
    EXPECT_TRUE(fs::exists(name));
}

TEST(TemporaryFiles, TheRegisteredFilesAreRemovedAndForgottenOnesStay) {
    testsupport::WorkingFolder folder(false);
    Touch("a.tmp");
    Touch("b.tmp");
    const int a = RegisterTemporaryFile("a.tmp"), b = RegisterTemporaryFile("b.tmp");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // Forgetting b before the removal is what keeps it on disk, while a is given up only
    // afterwards.
    ForgetTemporaryFile(b);
    RemoveTemporaryFiles();
    ForgetTemporaryFile(a);
    EXPECT_FALSE(fs::exists("a.tmp"));
    EXPECT_TRUE(fs::exists("b.tmp"));
    EXPECT_EQ(RegisterTemporaryFile(std::string(5000, 'x')), -1) << "a name too long to keep";
}

}  // namespace
