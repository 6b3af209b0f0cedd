#include <limits>

#include "chart/chart_settings.h"
#include "chart/sky_geometry.h"
#include "dialogue/input_dialog.h"
#include "dialogue/question_sequence.h"
#include "graphics/primitives.h"

namespace {

constexpr long double MaximumMagnitude = 5;

bool AskYesNo(const std::string& prompt, char& answer) {
    InputChar(prompt, answer);
    return answer == 'j' || answer == 'J';
}

void AskLatitude() {
    InputRealWithin(" gew\xFCnschte geographische Breite in Grad", Answers.latitude, Chart.latitude,
                    -90, 90);
    Chart.hemisphere = HemisphereOf(Chart.latitude);
}

void AskLimitingMagnitude() {
    InputReal(" Grenzhelligkeit m der angezeigten Sterne in mag (m<=5)", Answers.limitingMagnitude,
              Chart.limitingMagnitude);
    if (Chart.limitingMagnitude > MaximumMagnitude) {
        Chart.limitingMagnitude = MaximumMagnitude;
        Answers.limitingMagnitude = "5.0";
    }
}

void AskBaseSheetDesign() {
    WriteLine("Design des Grundblattes: ");
    AskLimitingMagnitude();
    Chart.drawRaScale =
        AskYesNo("Soll die Rektaszensionsskala gezeichnet werden (j/n) ?", Answers.raScale);
    Chart.drawEquator = AskYesNo("Soll der \xC4quator gezeichnet werden (j/n) ?", Answers.equator);
    Chart.drawEcliptic = AskYesNo("Soll die Ekliptik gezeichnet werden (j/n) ?", Answers.ecliptic);
    Chart.drawCircumpolarCircle = AskYesNo("Soll der Zirkumpolarkreis gezeichnet werden (j/n) ?",
                                           Answers.circumpolarCircle);
    Chart.drawConstellationLines =
        AskYesNo("Sollen Sternbildlinien gezeichnet werden (j/n) ?", Answers.constellationLines);
}

// Declining zone time zeroes the place, but its texts stay proposed.
void AskZoneTime() {
    InputChar(" Soll bei der Benutzung der Karte Zonenzeit (z. B. MEZ) oder die Ortszeit "
              "eingestellt werden (Z/O) ?",
              Answers.zoneOrLocalTime);
    Chart.useZoneTime = Answers.zoneOrLocalTime == 'Z' || Answers.zoneOrLocalTime == 'z';
    if (Chart.useZoneTime) {
        // Beyond half a turn east or west a longitude names no place.
        InputRealWithin(" \xF6stl. geographische L\xE4nge des Beobachtungsortes in Grad : ",
                        Answers.longitude, Chart.longitude, -180, 180);
        InputRealWithin(" \xF6stl. Bezugsl\xE4nge der Zeitzone in Grad (z.B. MEZ: 15) : ",
                        Answers.zoneMeridian, Chart.zoneMeridian, -180, 180);
        Chart.zoneOffset = ZoneOffset(Chart.hemisphere, Chart.longitude, Chart.zoneMeridian);
    } else {
        Chart.zoneOffset = 0;
        Chart.zoneMeridian = 0;
        Chart.longitude = 0;
    }
    Chart.zoneTimeAsked = true;
}

// The cover divides 90 and 360 by the spacing: it must be at least 1.
void AskCoordinateLines() {
    Chart.drawCoordinateLines =
        AskYesNo(" Sollen Koordinatenlinien ins Sichtbarkeitsfenstergezeichnet werden (j/n) ?",
                 Answers.coordinateLines);
    if (Chart.drawCoordinateLines)
        InputIntegerWithin(" Abstand der Koordinatenlinien in Grad (90/45/30): ",
                           Answers.lineSpacing, Chart.coordinateLineSpacing, 1,
                           std::numeric_limits<std::int32_t>::max());
    Chart.coordinateLinesAsked = true;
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
    constexpr std::int32_t LongestMonth = 31;
    InputIntegerWithin("Tag", Answers.day, Chart.setDay, 1, LongestMonth);
    // The month picks one of twelve month names.
    InputIntegerWithin("Monat", Answers.month, Chart.setMonth, 1, 12);
    const std::int32_t monthLength = Sky.DaysInMonth[Chart.setMonth] + (Chart.setMonth == 2 ? 1 : 0);
    if (Chart.setDay <= monthLength) return;
    RefuseAnswer("Tag", Answers.day);
    InputIntegerWithin("Tag", Answers.day, Chart.setDay, 1, monthLength);
}

void AskSetMoment() {
    WriteLine("Einstellung der Sternkarte:");
    AskSetDate();
    InputRealWhere("Uhrzeit (" + ClockTimeName(Chart) + " in hh.mm)", Answers.time, Chart.setTime,
                   IsClockTime);
    SetChartMoment(Chart);
}

void AskPointerDesign() {
    WriteLine("Design des Zeigers: ");
    Chart.drawEotLoop =
        AskYesNo("Soll die Zeitgleichungsschleife gezeichnet werden (j/n) ?", Answers.eotLoop);
    Chart.chartRotation = 0;
}

}  // namespace

void AskChartSettings() {
    Chart.colored = AskYesNo("Soll farbig gezeichnet werden (j/n) ?", Answers.colored);
    AskLatitude();
    AskBaseSheetDesign();
    AskCoverSheetDesign();
    Chart.drawSetChart =
        AskYesNo("Soll eine eingestellte Sternkarte gezeichnet werden (j/n) ?", Answers.setChart);
    if (Chart.drawSetChart)
        AskSetMoment();
    else
        AskPointerDesign();
}

