// sternkarte-batch: the whole program on the headless window system, for
// scripts and tests. The dialog's answers come from standard input, one line
// per question; an empty line is Enter on the proposed answer. After each
// sheet a key is pressed, so the whole set is written; when answers remain
// after a set, Esc starts the questions again with the last answers proposed.
// Each file written, sheet or print kit, is named on standard output.
//
// Exit status: 0 all files written, 1 a data file is missing, 2 the input
// is wrong (arguments given, answers ending inside a question sequence),
// 3 a step failed.
#include <cstdio>
#include <deque>
#include <iostream>
#include <string>

#include "platform/headless/headless_window_system.h"
#include "base/text_encoding.h"
#include "shell/keyboard.h"
#include "shell/program.h"
#include "shell/shell_state.h"

namespace {

constexpr int BadInput = 2;
constexpr int StepFailed = 3;
constexpr unsigned char AnyKey = ' ';
constexpr unsigned char EscKey = 27;

void PrintError(const std::string& message) {
    std::fprintf(stderr, "sternkarte-batch: %s\n", Windows1252ToUtf8(message).c_str());
}

std::deque<std::string> ReadAnswers(std::istream& in) {
    std::deque<std::string> answers;
    std::string line;
    while (std::getline(in, line)) {
        if (line.ends_with('\r')) line.pop_back();
        answers.push_back(Utf8ToWindows1252(line));
    }
    return answers;
}

class BatchWindowSystem : public platform::HeadlessWindowSystem {
public:
    explicit BatchWindowSystem(std::deque<std::string> answers) : answers_(std::move(answers)) {}

    bool runDialog(const platform::DialogRequest& request, std::string& answer) override {
        if (answers_.empty()) {
            PrintError("Die Antworten enden mitten in der Fragenfolge, vor der Frage \"" +
                       request.prompt + "\".");
            endProcess(BadInput);
        }
        queueAnswer(answers_.front().empty() ? request.proposed : answers_.front());
        answers_.pop_front();
        return HeadlessWindowSystem::runDialog(request, answer);
    }

    bool answersLeft() const { return !answers_.empty(); }

private:
    std::deque<std::string> answers_;
};

BatchWindowSystem* batch = nullptr;

bool SetFinished() {
    return Shell.dialogueDone && !Shell.aborted && !Shell.basePending && !Shell.pointerPending &&
           !Shell.coverPending;
}

// Runs before every tick as the user at the keyboard: a key at each prompt,
// Esc after a set while answers remain; true ends the run.
bool PlayUser() {
    if (!Shell.dialogueDone || Shell.aborted || KeyPressed()) return false;
    if (!SetFinished()) {
        if (Shell.waitForKey) batch->pressCharacter(AnyKey);
        return false;
    }
    if (!batch->answersLeft()) return true;
    batch->pressCharacter(EscKey);
    return false;
}

void PrintSaved(const std::string& fileName) {
    std::printf("%s\n", Windows1252ToUtf8(fileName).c_str());
    std::fflush(stdout);
}

void FailStep(const std::string& message) {
    PrintError(message);
    platform::Current().endProcess(StepFailed);
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1) {
        PrintError("erwartet keine Argumente; die Antworten kommen von der Standardeingabe.");
        return BadInput;
    }
    BatchWindowSystem system(ReadAnswers(std::cin));
    batch = &system;
    // The same program as the window one, so it reads the same intro text.
    StartProgram(system, "sternkarte");
    Shell.FileWrittenHook = PrintSaved;
    Shell.StepErrorHook = FailStep;
#ifdef STERNKARTE_WITHOUT_KIT
    // The whole-program benchmark's reference: the same run, no print kit.
    Shell.KitHook = nullptr;
#endif
    system.setStopCondition(PlayUser);
    return RunProgram(system);
}
