// The question sequence answered with the lines of the input, as a user
// types them (an empty line is Enter on the proposed answer). Answers left
// after one sequence start it again, as Esc between sheets does. When the
// answers end inside a sequence the dialog is cancelled, which rises as
// DialogCancelled (the shell would end the program); a refused answer where
// none is asked again rises as AnswerRejected. A sequence that
// completes is followed by its sheets.
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogue/question_sequence.h"
#include "chart/chart_settings.h"
#include "dialogue/input_dialog.h"
#include "fuzz_support.h"
#include "sheets/sheets.h"
#include "base/errors.h"
#include "shell/keyboard.h"
#include "shell/shell_state.h"

namespace {

// A sequence asks at most 18 questions; a wrong number is asked again.
constexpr int MaxAnswers = 60;

void QueueAnswers(platform::HeadlessWindowSystem& window, std::string_view input) {
    for (int n = 0; n < MaxAnswers && !input.empty(); ++n) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        window.queueAnswer(std::string(line));
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    }
}

void DrawSheets() {
    try {
        const StarChart chart = fuzz::DerivedChart();
        DrawBaseSheet(fuzz::FuzzSheet(), chart);
        DrawPointerSheet(fuzz::FuzzSheet(), chart);
        DrawCoverSheet(fuzz::FuzzSheet(), chart);
    } catch (const StepError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::EnterWorkFolder(argc, argv);
    for (const char* name : {"STERNE.DAT", "STERNB.LIN", "ZEITGL.DAT"}) fuzz::CopyDataFile(name);
    fuzz::StartWithSheets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::HeadlessWindowSystem& window = fuzz::FreshWindow();
    // The timer keeps ticking inside each dialog, as in the program.
    window.setHandlers({OnTimer, OnKeyDown, OnKeyPressed});
    Chart = ChartSettings{};
    SetDefaultAnswers();
    Dialog = DialogState{};
    // Half the inputs as the batch tool takes them: a refused answer ends
    // the questions instead of asking again.
    Dialog.askAgain = size % 2 == 0;
    QueueAnswers(window, {reinterpret_cast<const char*>(data), size});
    bool completed = false;
    try {
        for (int run = 0; run < 2 && window.pendingAnswers() > 0; ++run) {
            // As the shell has it while the questions run: nested ticks ask nothing.
            Shell.phase = Phase::Questions;
            AskChartSettings();
            completed = true;
        }
    } catch (const DialogCancelled&) {
        return 0;
    } catch (const AnswerRejected&) {
        return 0;
    }
    if (completed) DrawSheets();
    return 0;
}
