/*
 * Asks one question through a modal dialog and keeps asking until the typed text is taken.
 * AskUntilTaken shows the dialog through InputString, has CheckAnswer judge the text and hands a
 * refusal to RefuseAnswer, which either lets the loop go round again or throws. Cancelling leaves
 * by an exception too, so a normal return means a checked value.
 */
#include "dialogue/input_dialog.h"

#include <algorithm>

#include "base/errors.h"
#include "graphics/canvas.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"

namespace {

const std::string Bell = "\x07";

// The form's font, "MS Sans Serif", in pixels.
int FormTextWidth(const std::string& text, int pixelHeight, bool bold) {
    // A missing hint or refusal counts as 0 pixels, so it does not widen the dialog.
    if (text.empty()) return 0;
    Canvas measure;
    measure.font.name = "MS Sans Serif";
    measure.font.pixelHeight = pixelHeight;
    measure.font.bold = bold;
    return CanvasTextWidth(measure, text);
}

constexpr int PromptPixels = 15;
constexpr int NotePixels = 11;

}  // namespace

int PromptWidth(const std::string& prompt) { return FormTextWidth(prompt, PromptPixels, true); }
int HintWidth(const std::string& hint) { return FormTextWidth(hint, NotePixels, false); }
int RefusalWidth(const std::string& refusal) { return FormTextWidth(refusal, NotePixels, true); }

void InputString(const std::string& prompt, std::string& answer, const std::string& hint,
                 const std::string& refusal) {
    platform::DialogRequest request;
    request.caption = "Eingabe";
    request.prompt = prompt;
    request.proposed = answer;
    request.hint = hint;
    request.refusal = refusal;
    request.layout = ComputeDialogLayout(PromptWidth(prompt), static_cast<int>(answer.size()),
                                         std::max(HintWidth(hint), RefusalWidth(refusal)));
    // The dialog works on a copy: when it is cancelled, EscBtnClick throws before the copy is
    // written back, and the caller's answer keeps its old text.
    std::string typed = answer;
    // What the questions wrote so far (the headings, a bell) is seen while
    // the dialog waits.
    ShowWindowCanvas();
    if (!platform::Current().runDialog(request, typed)) EscBtnClick();
    answer = typed;
}

Asking AskingOf(const Question& question) { return {question, question.prompt, RangeOf(question), ""}; }

long double AskUntilTaken(const Asking& asking, std::string& answerText) {
    std::string refusal = asking.refusal;
    for (;;) {
        InputString(asking.prompt, answerText, asking.question.hint, refusal);
        const CheckedAnswer checked = CheckAnswer(asking.question, answerText, asking.range);
        if (checked.taken) return checked.value;
        refusal = checked.refusal;
        RefuseAnswer(asking.prompt, answerText, refusal);
    }
}

void RefuseAnswer(const std::string& prompt, const std::string& answer, const std::string& refusal) {
    // With askAgain false this throw is also what ends the loop of AskUntilTaken, before any bell
    // is written.
    if (!Dialog.askAgain) throw AnswerRejected(prompt, answer, refusal);
    WriteText(Bell);
}

void EscBtnClick() { throw DialogCancelled(); }
