// The user's answers and what the program derives from them.
// Contents: ChartSettings (Chart); the north flag; AnswerTexts (Answers);
// the zone offset, chart rotation and clock-time name; hh.mm times and day
// numbers (date_time.cpp).
#pragma once

#include <cstdint>
#include <string>

struct ChartSettings {
    bool colored = true;
    long double latitude = 0;
    std::int32_t hemisphere = 0;
    long double limitingMagnitude = 0;
    bool drawRaScale = false;
    bool drawEquator = false;
    bool drawEcliptic = false;
    bool drawCircumpolarCircle = false;
    bool drawConstellationLines = false;
    bool useZoneTime = false;
    long double longitude = 0;
    long double zoneMeridian = 0;
    std::int32_t zoneOffset = 0;
    bool drawCoordinateLines = false;
    std::int32_t coordinateLineSpacing = 0;
    bool drawSetChart = false;
    std::int32_t setDay = 0;
    std::int32_t setMonth = 0;
    long double setTime = 0;
    long double referenceDayNumber = 0;
    long double setDayNumber = 0;
    std::int32_t chartRotation = 0;
    bool drawEotLoop = false;
};

extern ChartSettings Chart;

// The hemisphere of a typed latitude (degrees): +1 for >= 0 (the equator
// counts as north), -1 south. Chart.hemisphere holds it; formulas multiply
// by it, and Northern() is the one north flag every sheet asks.
inline std::int32_t HemisphereOf(long double latitude) { return latitude >= 0 ? 1 : -1; }
inline bool Northern() { return Chart.hemisphere > 0; }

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
// The angle in degrees by which the star disc is turned for the set moment
// (setTime, setDayNumber against referenceDayNumber).
std::int32_t ChartRotation(const ChartSettings& chart);
// The same angle before it is rounded to the whole degree, within +-360.
long double ChartTurn(const ChartSettings& chart);
// Sets the day numbers of the reference and of the set moment (setDay,
// setMonth, setTime) and the rotation they give. The disc as drawn shows the
// sky of the reference moment, the March equinox of 2013 at noon (21 March,
// 12.00): the sun at right ascension 0 h on the meridian. The set moment
// turns it by the days and hours since.
void SetChartMoment(ChartSettings& chart);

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
