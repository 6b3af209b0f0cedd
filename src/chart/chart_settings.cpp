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
