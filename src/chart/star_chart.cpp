// The derivation of a chart from its answers.
#include "chart/star_chart.h"

#include <cmath>

#include "base/number_text.h"
#include "base/rounding.h"
#include "chart/sky_constants.h"

namespace {

// The poles and the equator would put the projection or the window on a
// singular point; the sheets use the nearest harmless latitude instead.
long double GuardedLatitude(long double latitude) {
    if (latitude == 0) return 0.1L;
    if (latitude == 90) return 89.9L;
    if (latitude == -90) return -89.9L;
    return latitude;
}

void ApplyLatitude(StarChart& chart) {
    chart.Latitude = GuardedLatitude(chart.settings.latitude);
    chart.SinLatitude = std::sin(chart.Latitude * DegToRad);
    chart.CosLatitude = std::cos(chart.Latitude * DegToRad);
    chart.HorizonLimitDec = Northern(chart) ? chart.Latitude - 90 : chart.Latitude + 90;
}

// The disc's centre and radii on the sheet; the scale unit follows the
// stroke font's line height.
void ComputeDiscLayout(StarChart& chart, const SheetFrame& frame) {
    chart.OuterRadius = frame.height / 2 - 1;
    chart.DiscCenter = {frame.width / 2, frame.height / 2};
    chart.ScaleUnit = Round(frame.lineHeight * 0.6L);
    chart.DiscRadius = chart.OuterRadius - 7 * chart.ScaleUnit;
}

// "12.00", "9.30": a clock time as one would type it.
std::string ClockTimeText(long double time) {
    std::string text = FormatNumber(time, 2.2L);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

}  // namespace

// The clock time is corrected to local mean time by round(zoneMeridian -
// longitude) in both hemispheres (zoneOffset with the hemisphere's sign taken
// off again), so that the turned disc shows the local mean sidereal time of
// the set moment; the sign zoneOffset carries for the southern cover's hour
// ring must not reach the disc.
long double ChartTurn(const StarChart& chart) {
    const long double zoneDifference = static_cast<long double>(chart.hemisphere) * chart.zoneOffset;
    const long double hourTerm = (HoursFromHhMm(chart.settings.setTime) - 12) - zoneDifference / 15;
    const long double dayTerm = (chart.setDayNumber - chart.referenceDayNumber) * 360 / 365;
    // Whole turns change nothing on the disc; dropping them keeps the angles
    // that the sheets add to it far inside the integer range, whatever time
    // was typed.
    return std::fmod(hourTerm * 15 + dayTerm, 360.0L);
}

std::int32_t ChartRotation(const StarChart& chart) { return Round(ChartTurn(chart)); }

StarChart DeriveChart(const ChartSettings& settings, const AnswerTexts& texts, const SheetFrame& frame) {
    StarChart chart;
    chart.settings = settings;
    chart.hemisphere = HemisphereOf(settings.latitude);
    ApplyLatitude(chart);
    ComputeDiscLayout(chart, frame);
    chart.zoneOffset =
        settings.useZoneTime ? ZoneOffset(chart.hemisphere, settings.longitude, settings.zoneMeridian) : 0;
    chart.setDayText = texts.day;
    chart.setTimeText = texts.time;
    if (!settings.drawSetChart) return chart;
    StarChart set = WithMoment(chart, settings.setDay, settings.setMonth, settings.setTime);
    // The caption quotes the moment as it was typed.
    set.setDayText = texts.day;
    set.setTimeText = texts.time;
    return set;
}

// The disc as drawn shows the sky of the reference moment, the March
// equinox of 2013 at noon (21 March, 12.00): the sun at right ascension 0 h
// on the meridian. The set moment turns it by the days and hours since.
StarChart WithMoment(const StarChart& chart, std::int32_t day, std::int32_t month, long double time) {
    StarChart set = chart;
    set.settings.setDay = day;
    set.settings.setMonth = month;
    set.settings.setTime = time;
    set.setDayText = std::to_string(day);
    set.setTimeText = ClockTimeText(time);
    set.referenceDayNumber = DayNumber(21, 3, 2013, 12.0L);
    set.setDayNumber = DayNumber(day, month, 2013, time);
    set.chartRotation = ChartRotation(set);
    return set;
}
