/*
 * Runs through a chart's questions in a fixed order, putting the checked values into Chart and the
 * typed texts into Answers. The order matters: whether a dependent question comes up is read from
 * the texts already stored, so the deciding question has to be asked first. Nothing here catches
 * the exceptions of a cancelled dialog or a rejected answer, so either can leave Chart and Answers
 * partly updated.
 */
#include <cstdint>

#include "chart/chart_settings.h"
#include "dialogue/answer_check.h"
#include "dialogue/input_dialog.h"
#include "dialogue/question_sequence.h"
#include "dialogue/question_table.h"
#include "graphics/primitives.h"

namespace {

constexpr long double MaximumMagnitude = 5;

std::string& AnswerOf(const Question& question) { return Answers.*question.answer; }

// Asks the question with the table's prompt and range.
long double Ask(QuestionId id) {
    const Question& question = QuestionOf(id);
    return AskUntilTaken(AskingOf(question), AnswerOf(question));
}

bool AskYesNo(QuestionId id) { return Ask(id) != 0; }

std::int32_t AskInteger(QuestionId id) { return static_cast<std::int32_t>(Ask(id)); }

bool Asked(QuestionId id) { return IsAsked(QuestionOf(id), Answers); }

void AskLatitude() {
    Chart.latitude = Ask(QuestionId::Latitude);
}

void AskLimitingMagnitude() {
    Chart.limitingMagnitude = Ask(QuestionId::Magnitude);
    // The table sets no upper limit, so the cap is applied here: 6.5 is taken, becomes 5, and its
    // text becomes "5.0", so that the next proposal agrees with the chart.
    if (Chart.limitingMagnitude > MaximumMagnitude) {
        Chart.limitingMagnitude = MaximumMagnitude;
        Answers.limitingMagnitude = "5.0";
    }
}

void AskBaseSheetDesign() {
    WriteLine("Design des Grundblattes: ");
    AskLimitingMagnitude();
    Chart.drawRaScale = AskYesNo(QuestionId::RaScale);
    Chart.drawEquator = AskYesNo(QuestionId::Equator);
    Chart.drawEcliptic = AskYesNo(QuestionId::Ecliptic);
    Chart.drawCircumpolarCircle = AskYesNo(QuestionId::CircumpolarCircle);
    Chart.drawConstellationLines = AskYesNo(QuestionId::ConstellationLines);
}

// Declining zone time zeroes the place, but its texts stay proposed.
void AskZoneTime() {
    Chart.useZoneTime = AskYesNo(QuestionId::ZoneOrLocalTime);
    // Reads the Z/O text stored just above, and stands for the zone meridian too, whose row has
    // the same condition.
    if (Asked(QuestionId::Longitude)) {
        Chart.longitude = Ask(QuestionId::Longitude);
        Chart.zoneMeridian = Ask(QuestionId::ZoneMeridian);
    } else {
        Chart.zoneMeridian = 0;
        Chart.longitude = 0;
    }
}

void AskCoordinateLines() {
    Chart.drawCoordinateLines = AskYesNo(QuestionId::CoordinateLines);
    if (Asked(QuestionId::LineSpacing)) Chart.coordinateLineSpacing = AskInteger(QuestionId::LineSpacing);
}

void AskCoverSheetDesign() {
    WriteLine("Design des Deckblattes: ");
    AskZoneTime();
    AskCoordinateLines();
}

// The day is asked before the month, so a day the month does not have
// (31 April) is refused once the month is known and asked again within it.
// The chart has no year: 29 February is a day of February.
void AskSetDate() {
    const Question& day = QuestionOf(QuestionId::Day);
    Chart.setDay = AskInteger(QuestionId::Day);
    Chart.setMonth = AskInteger(QuestionId::Month);
    const AnswerRange days = DayRangeIn(Chart.setMonth);
    const CheckedAnswer checked = CheckAnswer(day, AnswerOf(day), days);
    if (checked.taken) return;
    // AskUntilTaken rings or throws only for texts refused inside its own loop, so this earlier
    // refusal needs its own call; without it the batch tool would get a dialog instead of an
    // error.
    RefuseAnswer(day.prompt, AnswerOf(day), checked.refusal);
    Chart.setDay = static_cast<std::int32_t>(AskUntilTaken({day, day.prompt, days, checked.refusal}, AnswerOf(day)));
}

void AskSetMoment() {
    WriteLine("Einstellung der Sternkarte:");
    AskSetDate();
    const Question& time = QuestionOf(QuestionId::Time);
    // The value stays in hh.mm form: 21.30 is half past nine in the evening, not 21.3 hours.
    Chart.setTime = AskUntilTaken({time, TimePrompt(ClockTimeName(Chart)), RangeOf(time), ""}, AnswerOf(time));
}

void AskPointerDesign() {
    WriteLine("Design des Zeigers: ");
    Chart.drawEotLoop = AskYesNo(QuestionId::EotLoop);
}

}  // namespace

void AskChartSettings() {
    Chart.colored = AskYesNo(QuestionId::Colour);
    AskLatitude();
    AskBaseSheetDesign();
    AskCoverSheetDesign();
    Chart.drawSetChart = AskYesNo(QuestionId::SetChart);
    // Day and EotLoop depend on opposite answers to SetChart, so one check picks the branch; Day
    // also stands for month and time.
    if (Asked(QuestionId::Day))
        AskSetMoment();
    else
        AskPointerDesign();
}
