/*
 * Holds the questions as one constant table and answers lookups on it. A row ties a question's
 * wording, range and first proposal to the member of AnswerTexts that keeps its text, so code
 * elsewhere can read and write answers without naming the member. The first proposals fill
 * Answers, the dialogs overwrite them, and IsAsked reads them back to decide whether a dependent
 * question comes up.
 */
#include "dialogue/question_table.h"

#include <array>
#include <limits>
#include <string_view>

#include "dialogue/answer_check.h"

namespace {

// AllowedNumbers compares a row's low limit with exactly the negative of this value to print "jede
// Zahl"; another huge number would be printed out as a limit.
constexpr long double Unbounded = std::numeric_limits<long double>::max();
// As the high limit of an integer question this reads as no limit: the line spacing's refusal says
// "ganze Zahlen ab 1".
constexpr long double LargestInteger = std::numeric_limits<std::int32_t>::max();
constexpr long double LongestMonth = 31;

using Q = QuestionId;
using K = AnswerKind;
using A = AnswerTexts;

// Beyond half a turn east or west a longitude names no place; the cover
// divides 90 and 360 by the line spacing, so it is at least 1; the month
// picks one of twelve month names. The day is checked against its month
// once the month is known (the question sequence asks the month after it).
const std::array<Question, QuestionCount> Table = {{
    {Q::Colour, "Soll farbig gezeichnet werden (j/n) ?", "farbig", K::YesNo, 0, 0, "", "", "j", &A::colored, {}},
    {Q::Latitude, " gew\xFCnschte geographische Breite in Grad", "Breite in Grad", K::Real, -90, 90,
     "S\xFC" "den negativ", "Norden positiv, S\xFC" "den negativ (Sydney: -33.87)", "50.24", &A::latitude, {}},
    {Q::Magnitude, " Grenzhelligkeit m der angezeigten Sterne in mag (m<=5)", "Grenzhelligkeit in mag", K::Real,
     -Unbounded, Unbounded, "mehr als 5 gilt als 5", "je gr\xF6\xDF" "er m, desto mehr und schw\xE4" "chere Sterne",
     "4.5", &A::limitingMagnitude, {}},
    {Q::RaScale, "Soll die Rektaszensionsskala gezeichnet werden (j/n) ?", "Rektaszensionsskala", K::YesNo, 0, 0, "",
     "", "j", &A::raScale, {}},
    {Q::Equator, "Soll der \xC4quator gezeichnet werden (j/n) ?", "\xC4quator", K::YesNo, 0, 0, "", "", "j",
     &A::equator, {}},
    {Q::Ecliptic, "Soll die Ekliptik gezeichnet werden (j/n) ?", "Ekliptik", K::YesNo, 0, 0, "", "", "j",
     &A::ecliptic, {}},
    {Q::CircumpolarCircle, "Soll der Zirkumpolarkreis gezeichnet werden (j/n) ?", "Zirkumpolarkreis", K::YesNo, 0, 0,
     "", "", "n", &A::circumpolarCircle, {}},
    {Q::ConstellationLines, "Sollen Sternbildlinien gezeichnet werden (j/n) ?", "Sternbildlinien", K::YesNo, 0, 0, "",
     "", "j", &A::constellationLines, {}},
    {Q::ZoneOrLocalTime,
     " Soll bei der Benutzung der Karte Zonenzeit (z. B. MEZ) oder die Ortszeit eingestellt werden (Z/O) ?",
     "Zonenzeit oder Ortszeit", K::ZoneOrLocal, 0, 0, "", "Z: Zonenzeit wie MEZ, O: mittlere Ortszeit (MOZ)", "Z",
     &A::zoneOrLocalTime, {}},
    {Q::Longitude, " \xF6stl. geographische L\xE4nge des Beobachtungsortes in Grad : ", "L\xE4nge in Grad", K::Real,
     -180, 180, "Westen negativ", "Osten positiv, Westen negativ (New York: -74.01)", "7.36", &A::longitude,
     {Q::ZoneOrLocalTime, "Z"}},
    {Q::ZoneMeridian, " \xF6stl. Bezugsl\xE4nge der Zeitzone in Grad (z.B. MEZ: 15) : ",
     "Bezugsl\xE4nge der Zeitzone in Grad", K::Real, -180, 180, "Westen negativ",
     "Osten positiv, Westen negativ (WEZ: 0, OEZ: 30, New York: -75)", "15", &A::zoneMeridian,
     {Q::ZoneOrLocalTime, "Z"}},
    {Q::CoordinateLines, " Sollen Koordinatenlinien ins Sichtbarkeitsfenstergezeichnet werden (j/n) ?",
     "Koordinatenlinien", K::YesNo, 0, 0, "", "", "j", &A::coordinateLines, {}},
    {Q::LineSpacing, " Abstand der Koordinatenlinien in Grad (90/45/30): ", "ihr Abstand in Grad", K::Integer, 1,
     LargestInteger, "", "ganze Grad, mindestens 1", "45", &A::lineSpacing, {Q::CoordinateLines, "j"}},
    {Q::SetChart, "Soll eine eingestellte Sternkarte gezeichnet werden (j/n) ?", "eingestellte Karte", K::YesNo, 0, 0,
     "", "", "n", &A::setChart, {}},
    {Q::Day, "Tag", "Tag", K::Integer, 1, LongestMonth, "", "", "21", &A::day, {Q::SetChart, "j"}},
    {Q::Month, "Monat", "Monat", K::Integer, 1, 12, "", "", "3", &A::month, {Q::SetChart, "j"}},
    {Q::Time, "Uhrzeit (MEZ in hh.mm)", "Uhrzeit", K::ClockTime, 0, 23.59L, "",
     "Stunden.Minuten (halb zehn abends: 21.30)", "12.00", &A::time, {Q::SetChart, "j"}},
    {Q::EotLoop, "Soll die Zeitgleichungsschleife gezeichnet werden (j/n) ?", "Zeitgleichungsschleife", K::YesNo, 0, 0,
     "", "", "n", &A::eotLoop, {Q::SetChart, "n"}},
}};

}  // namespace

std::span<const Question, QuestionCount> Questions() { return Table; }

// The id is used directly as the index, so the rows must stand in the order of the QuestionId
// values; a row moved or inserted elsewhere would hand out the wrong question. The reference
// points into the constant table, which is why an Asking can keep it.
const Question& QuestionOf(QuestionId id) { return Table[static_cast<std::size_t>(id)]; }

// Numbers count from 1: SetChart, at index 13 of the table, is question 14.
int QuestionNumber(const Question& question) { return static_cast<int>(question.id) + 1; }

// The table's prompt names the clock of the first proposal, MEZ.
std::string TimePrompt(const std::string& clockName) {
    constexpr std::string_view FirstClock = "MEZ";
    std::string prompt = QuestionOf(QuestionId::Time).prompt;
    // Works on a copy, so the table's prompt stays as it is: "MOZ" gives "Uhrzeit (MOZ in hh.mm)".
    // The row's prompt must contain "MEZ", since replace throws std::out_of_range when find has no
    // match.
    return prompt.replace(prompt.find(FirstClock), FirstClock.size(), clockName);
}

bool IsAsked(const Question& question, const AnswerTexts& answers) {
    if (question.asked.answer == nullptr) return true;
    const Question& earlier = QuestionOf(question.asked.after);
    // Both texts go through ReadChoice, so the spelling does not matter: "Ja" for SetChart equals
    // the row's "j", and Day is asked. A text that is neither word equals neither condition, so
    // Day and EotLoop would both be left out. Only one step back is looked at, which is enough
    // while the deciding questions have no condition themselves.
    return ReadChoice(earlier.kind, answers.*earlier.answer) == ReadChoice(earlier.kind, question.asked.answer);
}

// With the table's own proposals the place, the line spacing and the loop are asked, but day,
// month and time are not, as SetChart starts as "n".
AnswerTexts FirstProposals() {
    AnswerTexts answers;
    for (const Question& question : Table) answers.*question.answer = question.firstProposal;
    return answers;
}

// Replaces the whole set, typed texts included. The question sequence proposes whatever Answers
// holds, so this has to run before it for the table's proposals to appear.
void SetDefaultAnswers() { Answers = FirstProposals(); }
