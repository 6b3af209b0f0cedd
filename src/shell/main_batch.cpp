// sternkarte-batch: the whole program on the headless window system, for
// scripts and tests. The dialog's answers come from standard input, one line
// per question, read as each question is asked; an empty line is Enter on
// the proposed answer. After each sheet a key is pressed, so the whole set is
// written; when answers remain after a set, Esc starts the questions again
// with the last answers proposed. An answer the question cannot take ends
// the run: there is no one to ask again. Each file written, sheet or print
// kit, is named on standard output.
//
// Exit status (ExitStatus): 0 all files written, 1 a data file is missing,
// 2 the input is wrong (an argument refused, a rejected answer, the answers
// ending inside a question sequence, a read error), 3 a step failed (a sheet
// or kit not written, memory exhausted, the file list not written).
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>
#include <string>

#include "base/system_error_reason.h"
#include "base/text_encoding.h"
#include "dialogue/input_dialog.h"
#include "platform/headless/headless_window_system.h"
#include "shell/answer_reader.h"
#include "shell/command_line.h"
#include "shell/failure_report.h"
#include "shell/keyboard.h"
#include "shell/messages.h"
#include "shell/program.h"
#include "shell/shell_state.h"

namespace {

constexpr unsigned char AnyKey = ' ';
constexpr unsigned char EscKey = 27;

[[noreturn]] void HaltBadInput(const std::string& message) {
    PrintMessage(message);
    EndProgram(ExitBadInput);
}

// Nobody sees the tool's window, but the program draws its intro and
// questions into it all the same: a small one costs less to fill and clear
// than a screen of 1920 x 1080 (8 MB). The answers come from standard
// input, and the sheets are drawn on a canvas of their own.
constexpr int BatchWindowWidth = 800, BatchWindowHeight = 600;

// Standard input, one line ahead of the questions: after a set, whether
// answers remain is known without taking one.
class BatchWindowSystem : public platform::HeadlessWindowSystem {
public:
    using HeadlessWindowSystem::HeadlessWindowSystem;
    bool runDialog(const platform::DialogRequest& request, std::string& answer) override {
        const std::string line = takeLine(request.prompt);
        queueAnswer(line.empty() ? request.proposed : line);
        return HeadlessWindowSystem::runDialog(request, answer);
    }

    // A read error counts as an answer left: the next question reports it.
    bool answersLeft() {
        peek();
        return status_ != LineRead::End;
    }

private:
    void peek() {
        if (peeked_) return;
        status_ = ReadAnswerLine(stdin, next_);
        readError_ = errno;
        peeked_ = true;
    }

    std::string takeLine(const std::string& prompt) {
        peek();
        peeked_ = false;
        switch (status_) {
            case LineRead::Line: break;
            case LineRead::End:
                HaltBadInput("Die Antworten enden mitten in der Fragenfolge, vor der Frage " + QuotedQuestion(prompt) + ".");
            case LineRead::TooLong:
                HaltRejectedAnswer(prompt, Utf8ToWindows1252(next_),
                                   "Zu lang. Erlaubt: h\xF6" "chstens " + std::to_string(MaxAnswerBytes) +
                                       " Bytes je Zeile.");
            case LineRead::Failed:
                HaltBadInput("Fehler beim Lesen der Antworten: " + ReadErrorReason(readError_) + ".");
        }
        return Utf8ToWindows1252(next_);
    }

    std::string next_;
    LineRead status_ = LineRead::End;
    int readError_ = 0;  // errno after a failed read
    bool peeked_ = false;
};

BatchWindowSystem* batch = nullptr;

// Runs before every tick as the user at the keyboard: a key at each prompt,
// Esc after a set while answers remain; true ends the run.
bool PlayUser() {
    if (!InSheetPhases(Shell.phase) || KeyPressed()) return false;
    if (Shell.phase != Phase::Finished) {
        if (Shell.waitForKey) batch->pressCharacter(AnyKey);
        return false;
    }
    if (!batch->answersLeft()) return true;
    batch->pressCharacter(EscKey);
    return false;
}

// The list of written files is the tool's result: losing it is a failure.
void PrintSaved(const std::string& fileName) {
    if (std::printf("%s\n", Windows1252ToUtf8(fileName).c_str()) >= 0 && std::fflush(stdout) == 0) return;
    const int error = errno;
    PrintMessage("Fehler beim Schreiben der Ausgabe: " + SystemErrorReason(error) + ".");
    EndProgram(ExitFailed);
}

void FailStep(const std::string& message) {
    PrintMessage(message);
    EndProgram(ExitFailed);
}

}  // namespace

int main(int argc, char** argv) {
    Messages.programName = "sternkarte-batch";
    // A reader of the file list that went away is a write error like any
    // other, reported as such, not a silent end by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    if (const auto status = HandleCommandLine(argc, argv, ProgramKind::Batch)) return *status;
    BatchWindowSystem system(BatchWindowWidth, BatchWindowHeight);
    batch = &system;
    try {
        // The same program as the window one, so it reads the same intro text.
        StartProgram(system, "sternkarte");
        Dialog.askAgain = false;
        Shell.FileWrittenHook = PrintSaved;
        Shell.StepErrorHook = FailStep;
        Shell.previewShown = false;
#ifdef STERNKARTE_WITHOUT_KIT
        // The whole-program benchmark's reference: the same run, no print kit.
        Shell.KitHook = nullptr;
#endif
        system.setStopCondition(PlayUser);
        return RunProgram(system);
    } catch (const std::bad_alloc&) {
        HaltOutOfMemory();
    }
}
