#include "shell/signals.h"

#include <csignal>

#include "base/temporary_files.h"

namespace {

// Not SIGALRM: the fuzzers time their runs with it, and the program sets no alarm.
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGUSR1, SIGUSR2};

// Only async-signal-safe calls. The signal is blocked while this runs, so
// the raise stays pending until the unblock, which ends the program with the
// standard action and status.
void RemoveTemporariesAndEnd(int signal) {
    RemoveTemporaryFiles();
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

}  // namespace

void InstallSignalCleanup() {
    struct sigaction cleanup {};
    cleanup.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&cleanup.sa_mask);
    for (const int signal : EndingSignals) sigaddset(&cleanup.sa_mask, signal);
    for (const int signal : EndingSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        // An ignored signal stays ignored; one handled already (a fuzzer's
        // timer, a debugger's) keeps its handler.
        const bool standard = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
        if (standard) sigaction(signal, &cleanup, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}
