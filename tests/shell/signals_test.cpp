/*
 * Each case forks a child that writes and registers a temporary file and then raises a signal. The
 * parent judges the clean-up by the wait status and by what is left in the folder. The folder is
 * set up before the fork, so both processes look at the same place.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/temporary_files.h"
#include "shell/signals.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

// The status of a child that installs the clean-up (after before() has
// run), registers one temporary file and raises signal.
int StatusOfChildRaising(int signal, void (*before)() = nullptr) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);  // SIGQUIT would leave a core file
        // Whatever this sets for the signal is already in force when the clean-up is installed.
        if (before != nullptr) before();
        InstallSignalCleanup();
        // The unnamed stream closes at the end of the statement, so the text is in the file before
        // the signal comes.
        std::ofstream("Blatt.bmp.tmp") << "half a sheet";
        RegisterTemporaryFile("Blatt.bmp.tmp");
        raise(signal);
        // Reached only if raise() returns, so status 0 means that the signal did not end the
        // child. _exit skips the exit handlers and stream buffers inherited from the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(Signals, AnEndingSignalRemovesTheTemporaryFilesThenEndsAsItWould) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1}) {
        testsupport::WorkingFolder folder(false);
        const int status = StatusOfChildRaising(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << strsignal(signal) << ", status " << status;
        EXPECT_TRUE(fs::is_empty(folder.path())) << strsignal(signal);
    }
}

void KeepGoing(int) {}

// nohup ignores SIGHUP; a tool may have a handler of its own.
TEST(Signals, ASignalIgnoredOrHandledAlreadyKeepsThat) {
    testsupport::WorkingFolder folder(false);
    int status = StatusOfChildRaising(SIGHUP, [] { std::signal(SIGHUP, SIG_IGN); });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    status = StatusOfChildRaising(SIGUSR1, [] { std::signal(SIGUSR1, KeepGoing); });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(Signals, TheFileSizeSignalIsIgnoredSoTheWriteFails) {
    testsupport::WorkingFolder folder(false);
    const int status = StatusOfChildRaising(SIGXFSZ);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(fs::exists("Blatt.bmp.tmp")) << "the file is the writer's to remove";
}

}  // namespace
