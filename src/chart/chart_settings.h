// The user's answers; what follows from them is the chart (star_chart.h).
// Contents: ChartSettings (Chart), the answers as values; the hemisphere;
// AnswerTexts (Answers), the answers as typed; the zone offset and the
// clock-time name; hh.mm times and day numbers (date_time.cpp).
#pragma once

#include <cstdint>
#include <string>

struct ChartSettings {
    bool colored = true;
    long double latitude = 0;
    long double limitingMagnitude = 0;
    bool drawRaScale = false;
    bool drawEquator = false;
    bool drawEcliptic = false;
    bool drawCircumpolarCircle = false;
    bool drawConstellationLines = false;
    bool useZoneTime = false;
    long double longitude = 0;
    long double zoneMeridian = 0;
    bool drawCoordinateLines = false;
    std::int32_t coordinateLineSpacing = 0;
    bool drawSetChart = false;
    std::int32_t setDay = 0;
    std::int32_t setMonth = 0;
    long double setTime = 0;
    bool drawEotLoop = false;
};

extern ChartSettings Chart;

// The hemisphere of a typed latitude (degrees): +1 for >= 0 (the equator
// counts as north), -1 south.
inline std::int32_t HemisphereOf(long double latitude) { return latitude >= 0 ? 1 : -1; }

// What each question proposes, as typed: its first proposal (from the
// question table, dialogue/question_table.h) at first, then the last answer.
struct AnswerTexts {
    std::string colored;
    std::string latitude;
    std::string limitingMagnitude;
    std::string raScale;
    std::string equator;
    std::string ecliptic;
    std::string circumpolarCircle;
    std::string constellationLines;
    std::string zoneOrLocalTime;
    std::string longitude;
    std::string zoneMeridian;
    std::string coordinateLines;
    std::string lineSpacing;
    std::string setChart;
    std::string day;
    std::string month;
    std::string time;
    std::string eotLoop;
};

extern AnswerTexts Answers;

// hemisphere x round(zoneMeridian - longitude): the zone time's lead over
// local mean time in degrees, signed for the hour ring of the cover.
std::int32_t ZoneOffset(std::int32_t hemisphere, long double longitude, long double zoneMeridian);

// The name of the clock time the chart is set in: "MOZ" (local mean time)
// without zone time, else "MEZ", "WEZ" or "OEZ" for the zone meridians 15,
// 0 and 30, and otherwise the zone's lead over Universal Time, "UT+10" or
// "UT-5:30" (the minus is the hyphen, the same byte in code page 437 and
// Windows-1252, which have no minus sign of their own).
std::string ClockTimeName(const ChartSettings& chart);

long double HoursFromHhMm(long double t);
// Whether hh.mm is a time of day: hours 0 to 23, minutes below 60.
bool IsClockTime(long double t);
long double HhMmFromHours(long double h);
long double DayNumber(long double day, long double month, long double year, long double time);
