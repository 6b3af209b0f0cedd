// Whether a question takes an answer, and if not, why and what it would
// take: the words of the dialog's refusal line and of the batch tool's
// refusal message.
#pragma once

#include <optional>
#include <string>

#include "dialogue/question_table.h"

// The range a number question takes this time: its table row's, or, for the
// day once its month is known, narrower with a reason of its own.
struct AnswerRange {
    long double low = 0;
    long double high = 0;
    std::string beyondHigh;  // why a value above `high` is refused; "" for "Zu groß"
};

AnswerRange RangeOf(const Question& question);
// The days of `month` (1..12; the chart has no year, so February has 29),
// with the month named in the reason ("Der April hat 30 Tage").
AnswerRange DayRangeIn(std::int32_t month);

struct CheckedAnswer {
    bool taken = false;
    long double value = 0;  // a number's value; 1 or 0 for a two-way answer's first or second word
    // When refused: the reason and what is allowed, one line, Windows-1252:
    // "Keine Zahl. Erlaubt: -90 bis 90 (Süden negativ), Dezimalpunkt oder -komma."
    std::string refusal;
};

CheckedAnswer CheckAnswer(const Question& question, const std::string& text, const AnswerRange& range);
inline CheckedAnswer CheckAnswer(const Question& question, const std::string& text) {
    return CheckAnswer(question, text, RangeOf(question));
}

// A two-way answer: true for the first word ("j", "ja"; "z", "zone"), false
// for the second ("n", "nein"; "o", "ort"), in any case; nothing for any
// other text.
std::optional<bool> ReadChoice(AnswerKind kind, const std::string& text);
