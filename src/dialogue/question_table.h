// The questions of a chart, one row each: what the dialog shows, what an
// answer may be, what is proposed first and when the question is asked.
// The question sequence, the answer checks (answer_check.h), the proposed
// answers and the batch tool's refusals all read this one table.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "chart/chart_settings.h"

// The questions in the order they are asked; the value + 1 is the
// question's number, as the README's table of questions counts them.
enum class QuestionId {
    Colour, Latitude, Magnitude, RaScale, Equator, Ecliptic, CircumpolarCircle,
    ConstellationLines, ZoneOrLocalTime, Longitude, ZoneMeridian, CoordinateLines,
    LineSpacing, SetChart, Day, Month, Time, EotLoop,
};

enum class AnswerKind {
    YesNo,        // "j"/"ja" or "n"/"nein", in any case
    ZoneOrLocal,  // "z"/"zone" or "o"/"ort", in any case: zone time or local mean time
    Real,         // a number, decimal point or comma, within [low, high]
    Integer,      // a whole number within [low, high]
    ClockTime,    // hh.mm from 0.00 to 23.59, decimal point or comma
};

// A question asked only when an earlier two-way question had this answer;
// with no answer named, always asked.
struct AskedOnlyWhen {
    QuestionId after = QuestionId::Colour;
    const char* answer = nullptr;  // a word the earlier question takes ("Z", "j")
};

struct Question {
    QuestionId id;
    // Windows-1252, exactly as shown, with its leading blanks and colon. The
    // time question's clock name ("MEZ") changes with the zone (TimePrompt).
    const char* prompt;
    // The question in a few words (Windows-1252), as the batch tool's help lists it.
    const char* shortName;
    AnswerKind kind;
    // The range of a number (ClockTime and YesNo/ZoneOrLocal ignore it).
    long double low;
    long double high;
    // What the range allows beyond its numbers, or "": a sign convention.
    const char* signNote;
    // The short line under the prompt: a sign convention, a unit, a form; or "".
    const char* hint;
    const char* firstProposal;
    std::string AnswerTexts::*answer;  // where the last answer is kept
    AskedOnlyWhen asked;
};

constexpr std::size_t QuestionCount = 18;

// The table, in the order of asking.
std::span<const Question, QuestionCount> Questions();
const Question& QuestionOf(QuestionId id);
// The question's number, 1 to 18.
int QuestionNumber(const Question& question);

// The time question's prompt for a clock named `clockName` ("MEZ", "UT+10", "MOZ").
std::string TimePrompt(const std::string& clockName);

// Whether the question is asked, given the answers kept so far in this
// run of the questions (the earlier question's answer is already in).
bool IsAsked(const Question& question, const AnswerTexts& answers);

// Every question's first proposal as its answer.
AnswerTexts FirstProposals();
// Sets every proposed answer to its question's first proposal (part of the
// one-time set-up).
void SetDefaultAnswers();
