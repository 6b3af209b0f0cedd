#include "dialogue/answer_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "base/text_encoding.h"
#include "chart/sky_constants.h"

namespace {

const std::string DecimalSeparators = "Dezimalpunkt oder -komma";

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The two words of each answer of a two-way question, lower case.
struct ChoiceWords {
    const char* first[2];
    const char* second[2];
};

ChoiceWords WordsOf(AnswerKind kind) {
    if (kind == AnswerKind::ZoneOrLocal) return {{"z", "zone"}, {"o", "ort"}};
    return {{"j", "ja"}, {"n", "nein"}};
}

CheckedAnswer Taken(long double value) { return {true, value, ""}; }

CheckedAnswer Refused(const std::string& reason, const std::string& allowed) {
    return {false, 0, reason + ". Erlaubt: " + allowed + "."};
}

std::string Whole(long double value) { return std::to_string(static_cast<long long>(value)); }

// "-90 bis 90 (Süden negativ), Dezimalpunkt oder -komma", "ganze Zahlen ab 1".
std::string AllowedNumbers(const Question& question, const AnswerRange& range) {
    const bool integer = question.kind == AnswerKind::Integer;
    std::string numbers;
    if (range.low == -std::numeric_limits<long double>::max())
        numbers = "jede Zahl";
    else if (integer && range.high >= std::numeric_limits<std::int32_t>::max())
        numbers = "ganze Zahlen ab " + Whole(range.low);
    else
        numbers = (integer ? "ganze Zahlen von " : "") + Whole(range.low) + " bis " + Whole(range.high);
    if (*question.signNote != '\0') numbers += std::string(" (") + question.signNote + ")";
    if (!integer) numbers += ", " + DecimalSeparators;
    return numbers;
}

// A decimal comma reads as a point; the answer text keeps what was typed.
bool ReadReal(const std::string& text, long double& value) {
    std::string copy = text;
    std::replace(copy.begin(), copy.end(), ',', '.');
    return ParseReal(copy, value) == 0;
}

// The characters from `pos` on that `accepted` takes; moves `pos` past them.
template <typename Accepted>
std::size_t Span(const std::string& text, std::size_t& pos, Accepted accepted) {
    const std::size_t start = pos;
    while (pos < text.size() && accepted(static_cast<unsigned char>(text[pos]))) ++pos;
    return pos - start;
}

bool Digit(unsigned char c) { return std::isdigit(c) != 0; }

// Past the leading blanks and a sign: where the number's digits begin.
std::size_t AfterBlanksAndSign(const std::string& text) {
    std::size_t pos = 0;
    Span(text, pos, [](unsigned char c) { return c == ' '; });
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    return pos;
}

// Whether the text has the form of a real (digits with one decimal point or
// comma, an exponent), whatever its size.
bool RealForm(const std::string& text) {
    std::size_t pos = AfterBlanksAndSign(text);
    std::size_t digits = Span(text, pos, Digit);
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) digits += Span(text, ++pos, Digit);
    if (digits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        if (++pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        if (Span(text, pos, Digit) == 0) return false;
    }
    return pos == text.size();
}

// Why a text does not read as a real: a number in the form of one reads
// only when its value fits the type, so beyond that it is too large or, with
// a minus, too small.
std::string UnreadableReason(const std::string& text) {
    if (!RealForm(text)) return "Keine Zahl";
    const std::size_t digits = AfterBlanksAndSign(text);
    return digits > 0 && text[digits - 1] == '-' ? "Zu klein" : "Zu gro\xDF";
}

CheckedAnswer CheckChoice(const Question& question, const std::string& text) {
    if (const std::optional<bool> choice = ReadChoice(question.kind, text)) return Taken(*choice ? 1 : 0);
    if (question.kind == AnswerKind::ZoneOrLocal)
        return Refused("Weder Zonenzeit noch Ortszeit", "Z oder Zone, O oder Ort");
    return Refused("Weder ja noch nein", "j oder ja, n oder nein");
}

CheckedAnswer CheckInRange(const Question& question, long double value, const AnswerRange& range) {
    const std::string allowed = AllowedNumbers(question, range);
    if (value < range.low) return Refused("Zu klein", allowed);
    if (value > range.high) return Refused(range.beyondHigh.empty() ? "Zu gro\xDF" : range.beyondHigh, allowed);
    return Taken(value);
}

// Whether the text has the form of a whole number (decimal, or hexadecimal
// after "$", "x" or "0x"), whatever its size.
bool WholeNumberForm(const std::string& text) {
    std::size_t pos = AfterBlanksAndSign(text);
    const std::string rest = text.substr(pos);
    const bool hexadecimal = rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X') ||
                             rest.starts_with("0x") || rest.starts_with("0X");
    if (!hexadecimal) return Span(text, pos, Digit) > 0 && pos == text.size();
    pos += rest.starts_with('0') ? 2 : 1;
    return Span(text, pos, [](unsigned char c) { return std::isxdigit(c) != 0; }) > 0 && pos == text.size();
}

// A whole number that does not fit 32 bits is still named too large or too
// small; a number in another form ("45.0", "7,5", "1e3") is no whole number.
CheckedAnswer CheckInteger(const Question& question, const std::string& text, const AnswerRange& range) {
    std::int32_t value = 0;
    if (ParseInteger(text, value) == 0) return CheckInRange(question, value, range);
    const std::string allowed = AllowedNumbers(question, range);
    if (WholeNumberForm(text)) return Refused(text.find('-') != std::string::npos ? "Zu klein" : "Zu gro\xDF", allowed);
    long double real = 0;
    return Refused(ReadReal(text, real) ? "Keine ganze Zahl" : UnreadableReason(text), allowed);
}

CheckedAnswer CheckClockTime(const std::string& text) {
    const std::string allowed = "0.00 bis 23.59 (Stunden.Minuten), " + DecimalSeparators;
    long double time = 0;
    if (!ReadReal(text, time)) return Refused(UnreadableReason(text), allowed);
    if (IsClockTime(time)) return Taken(time);
    if (time < 0) return Refused("Zu klein", allowed);
    if (std::trunc(time) > 23) return Refused("Die Stunden gehen nur bis 23", allowed);
    return Refused("Die Minuten gehen nur bis 59", allowed);
}

}  // namespace

AnswerRange RangeOf(const Question& question) { return {question.low, question.high, ""}; }

AnswerRange DayRangeIn(std::int32_t month) {
    const std::int32_t days = DaysInMonth[month] + (month == 2 ? 1 : 0);
    const std::string name = Cp437ToWindows1252(MonthNames[month]);
    return {1, static_cast<long double>(days), "Der " + name + " hat " + std::to_string(days) + " Tage"};
}

std::optional<bool> ReadChoice(AnswerKind kind, const std::string& text) {
    const ChoiceWords words = WordsOf(kind);
    const std::string lowered = Lowered(text);
    for (const char* word : words.first)
        if (lowered == word) return true;
    for (const char* word : words.second)
        if (lowered == word) return false;
    return std::nullopt;
}

CheckedAnswer CheckAnswer(const Question& question, const std::string& text, const AnswerRange& range) {
    switch (question.kind) {
        case AnswerKind::YesNo:
        case AnswerKind::ZoneOrLocal: return CheckChoice(question, text);
        case AnswerKind::Integer: return CheckInteger(question, text, range);
        case AnswerKind::ClockTime: return CheckClockTime(text);
        case AnswerKind::Real: break;
    }
    long double value = 0;
    if (!ReadReal(text, value)) return Refused(UnreadableReason(text), AllowedNumbers(question, range));
    return CheckInRange(question, value, range);
}
