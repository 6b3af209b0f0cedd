#include "chart/chart_settings.h"

#include <cmath>
#include <cstdlib>

#include "base/rounding.h"

ChartSettings Chart;
AnswerTexts Answers;

// The product is taken in long double so that a difference saturated at the
// 32-bit minimum turns round without overflowing.
std::int32_t ZoneOffset(std::int32_t hemisphere, long double longitude, long double zoneMeridian) {
    return Round(static_cast<long double>(hemisphere) * Round(zoneMeridian - longitude));
}

std::string ClockTimeName(const ChartSettings& chart) {
    if (!chart.useZoneTime) return "MOZ";
    if (chart.zoneMeridian == 15) return "MEZ";
    if (chart.zoneMeridian == 0) return "WEZ";
    if (chart.zoneMeridian == 30) return "OEZ";
    constexpr long double MinutesPerDegree = 4;
    const long long lead = Round(chart.zoneMeridian * MinutesPerDegree);
    const long long minutes = std::abs(lead) % 60;
    std::string name = std::string("UT") + (lead < 0 ? "-" : "+") + std::to_string(std::abs(lead) / 60);
    if (minutes != 0) name += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    return name;
}

// The clock time is corrected to local mean time by round(zoneMeridian -
// longitude) in both hemispheres (zoneOffset with the hemisphere's sign taken
// off again), so that the turned disc shows the local mean sidereal time of
// the set moment; the sign zoneOffset carries for the southern cover's hour
// ring must not reach the disc.
long double ChartTurn(const ChartSettings& chart) {
    const long double zoneDifference = static_cast<long double>(chart.hemisphere) * chart.zoneOffset;
    const long double hourTerm = (HoursFromHhMm(chart.setTime) - 12) - zoneDifference / 15;
    const long double dayTerm = (chart.setDayNumber - chart.referenceDayNumber) * 360 / 365;
    // Whole turns change nothing on the disc; dropping them keeps the angles
    // that the sheets add to it far inside the integer range, whatever time
    // was typed.
    return std::fmod(hourTerm * 15 + dayTerm, 360.0L);
}

std::int32_t ChartRotation(const ChartSettings& chart) { return Round(ChartTurn(chart)); }

void SetChartMoment(ChartSettings& chart) {
    chart.referenceDayNumber = DayNumber(21, 3, 2013, 12.0L);
    chart.setDayNumber = DayNumber(chart.setDay, chart.setMonth, 2013, chart.setTime);
    chart.chartRotation = ChartRotation(chart);
}
