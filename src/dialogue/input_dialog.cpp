#include "dialogue/input_dialog.h"

#include <limits>

#include "base/errors.h"
#include "base/number_text.h"
#include "graphics/canvas.h"
#include "graphics/primitives.h"
#include "graphics/surfaces.h"

namespace {

const std::string Bell = "\x07";

// Asks until the text parses and its value is acceptable; a wrong answer
// is refused, and proposed again as typed.
template <typename Value, typename Parse, typename Acceptable>
void AskNumber(const std::string& prompt, std::string& answerText, Value& value, Parse parse,
               const Acceptable& acceptable) {
    for (;;) {
        InputString(prompt, answerText);
        if (parse(answerText, value) == 0 && acceptable(value)) return;
        RefuseAnswer(prompt, answerText);
    }
}

// A decimal comma reads as a point; the answer text keeps what was typed.
std::int32_t ParseRealWithComma(const std::string& text, long double& value) {
    std::string copy = text;
    for (char& c : copy)
        if (c == ',') c = '.';
    return ParseReal(copy, value);
}

}  // namespace

int PromptWidth(const std::string& prompt) {
    Canvas measure;
    measure.font.name = "MS Sans Serif";
    measure.font.pixelHeight = 15;
    measure.font.bold = true;
    return CanvasTextWidth(measure, prompt);
}

void InputString(const std::string& prompt, std::string& answer) {
    platform::DialogRequest request;
    request.caption = Dialog.dialogLanguage == 1 ? "Eingabe" : "Input";
    request.prompt = prompt;
    request.proposed = answer;
    request.layout = ComputeDialogLayout(PromptWidth(prompt), static_cast<int>(answer.size()));
    std::string typed = answer;
    // What the questions wrote so far (the headings, a bell) is seen while
    // the dialog waits.
    ShowCurrentImage();
    if (!platform::Current().runDialog(request, typed)) EscBtnClick();
    answer = typed;
}

// An empty answer keeps the proposed character.
void InputChar(const std::string& prompt, char& answer) {
    std::string text(1, answer);
    InputString(prompt, text);
    if (!text.empty()) answer = text.back();
}

void InputReal(const std::string& prompt, std::string& answerText, long double& value) {
    InputRealWithin(prompt, answerText, value, -std::numeric_limits<long double>::max(),
                    std::numeric_limits<long double>::max());
}

void InputInteger(const std::string& prompt, std::string& answerText, std::int32_t& value) {
    InputIntegerWithin(prompt, answerText, value, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max());
}

void InputRealWithin(const std::string& prompt, std::string& answerText, long double& value,
                     long double low, long double high) {
    InputRealWhere(prompt, answerText, value,
                   [low, high](long double v) { return low <= v && v <= high; });
}

void InputRealWhere(const std::string& prompt, std::string& answerText, long double& value,
                    const std::function<bool(long double)>& acceptable) {
    AskNumber(prompt, answerText, value, ParseRealWithComma, acceptable);
}

void InputIntegerWithin(const std::string& prompt, std::string& answerText, std::int32_t& value,
                        std::int32_t low, std::int32_t high) {
    AskNumber(prompt, answerText, value, ParseInteger,
              [low, high](std::int32_t v) { return low <= v && v <= high; });
}

void RefuseAnswer(const std::string& prompt, const std::string& answer) {
    if (!Dialog.askAgain) throw AnswerRejected(prompt, answer);
    WriteText(Bell);
}

void EscBtnClick() { throw DialogCancelled(); }
