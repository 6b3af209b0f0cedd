// The modal input dialog and the asking of one question through it.
// Contents: DialogState (Dialog); the dialog's layout (dialog_layout.cpp);
// InputString; AskUntilTaken; RefuseAnswer.
#pragma once

#include <cstdint>
#include <string>

#include "dialogue/answer_check.h"
#include "dialogue/question_table.h"
#include "platform/window_system.h"

struct DialogState {
    std::int32_t editWidth = 121;  // carries over from one call to the next
    // A refused answer is asked again with the bell; the batch tool, which
    // has no one to ask, clears it: there a refused answer is an error.
    bool askAgain = true;
};

extern DialogState Dialog;

// The dialog's widths and positions for one question; updates
// Dialog.editWidth as the dialog does. noteWidth: the wider of the hint and
// the refusal line, which widen the dialog as the prompt does.
platform::DialogLayout ComputeDialogLayout(int promptWidth, int answerLength, int noteWidth = 0);

// Width of a prompt in the label's font (bold sans-serif, 15 pixels).
int PromptWidth(const std::string& prompt);
// Widths of the hint (sans-serif, 11 pixels) and of the refusal line (bold).
int HintWidth(const std::string& hint);
int RefusalWidth(const std::string& refusal);

// Shows the dialog with the prompt, the proposed answer and the two lines
// under it; the answer comes back in `answer`.
void InputString(const std::string& prompt, std::string& answer, const std::string& hint = "",
                 const std::string& refusal = "");

// One asking of a question: the prompt as shown (the table's, or the time
// question's with its clock), the range of this time, and the refusal line
// the first dialog shows (why the proposed text was refused), or "".
struct Asking {
    const Question& question;
    std::string prompt;
    AnswerRange range;
    std::string refusal;
};
// The table's prompt and range, nothing refused yet.
Asking AskingOf(const Question& question);

// Asks until the answer is taken, each refused text proposed again with
// its refusal line and the bell; `answerText` ends as typed, and the value
// is the number's, or 1 or 0 for a two-way question's first or second word.
long double AskUntilTaken(const Asking& asking, std::string& answerText);

// What a refused answer gets: the bell, written with the canvas text, and
// the question again; where no one is asked again (Dialog.askAgain false),
// AnswerRejected with the refusal line instead.
void RefuseAnswer(const std::string& prompt, const std::string& answer, const std::string& refusal);

// The handler of "Abbruch" and Esc: throws DialogCancelled, on which the
// shell ends the program.
[[noreturn]] void EscBtnClick();
