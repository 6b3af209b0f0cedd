// The modal input dialog and the console-style input calls built on it.
// Contents: DialogState (Dialog); the dialog's layout (dialog_layout.cpp);
// the Input calls for texts, characters and numbers; RefuseAnswer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/window_system.h"

struct DialogState {
    std::int32_t dialogLanguage = 1;  // 1: "Eingabe", else "Input"
    std::int32_t editWidth = 121;     // carries over from one call to the next
    // A refused answer is asked again with the bell; the batch tool, which
    // has no one to ask, clears it: there a refused answer is an error.
    bool askAgain = true;
};

extern DialogState Dialog;

// The dialog's widths and positions for one question; updates
// Dialog.editWidth as the dialog does.
platform::DialogLayout ComputeDialogLayout(int promptWidth, int answerLength);

// Width of a prompt in the label's font (bold sans-serif, 15 pixels).
int PromptWidth(const std::string& prompt);

void InputString(const std::string& prompt, std::string& answer);
void InputChar(const std::string& prompt, char& answer);
void InputReal(const std::string& prompt, std::string& answerText, long double& value);
void InputInteger(const std::string& prompt, std::string& answerText, std::int32_t& value);

// As InputReal and InputInteger, but a value outside [low, high] is asked
// again as a malformed number is.
void InputRealWithin(const std::string& prompt, std::string& answerText, long double& value,
                     long double low, long double high);
void InputIntegerWithin(const std::string& prompt, std::string& answerText, std::int32_t& value,
                        std::int32_t low, std::int32_t high);
// As InputReal, but a value that `acceptable` refuses is asked again.
void InputRealWhere(const std::string& prompt, std::string& answerText, long double& value,
                    const std::function<bool(long double)>& acceptable);

// What a refused answer gets: the bell, written with the canvas text, and
// the question again; where no one is asked again (Dialog.askAgain false),
// AnswerRejected instead.
void RefuseAnswer(const std::string& prompt, const std::string& answer);

// The handler of "Abbruch" and Esc: throws DialogCancelled, on which the
// shell ends the program.
[[noreturn]] void EscBtnClick();
