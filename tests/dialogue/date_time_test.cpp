#include <gtest/gtest.h>

#include "chart/chart_settings.h"

namespace {

TEST(ClockTimeTest, HhMmAndDecimalHours) {
    EXPECT_NEAR(HoursFromHhMm(12.30L), 12.5L, 1e-15L);
    EXPECT_NEAR(HoursFromHhMm(22.45L), 22.75L, 1e-15L);
    EXPECT_NEAR(HoursFromHhMm(-1.30L), -1.5L, 1e-15L);
    EXPECT_NEAR(HhMmFromHours(12.5L), 12.30L, 1e-15L);
    EXPECT_NEAR(HhMmFromHours(-1.5L), -1.30L, 1e-15L);
    EXPECT_NEAR(HhMmFromHours(0.25L), 0.15L, 1e-15L);
}

struct DayNumberCase {
    int day, month, year;
    long double time;  // hh.mm, Central European Time
    long double julianDate;
};

// Julian Dates in Universal Time from the astronomical almanac's epochs; the
// clock times are one hour ahead of UT.
TEST(DayNumberTest, JulianDateOfACentralEuropeanClockTime) {
    const DayNumberCase cases[] = {
        {21, 3, 2013, 12.00L, 2456372.958333333L},
        {22, 3, 2013, 12.00L, 2456373.958333333L},
        {1, 1, 2000, 13.00L, 2451545.0L},        // J2000.0, January branch
        {28, 2, 2013, 1.00L, 2456351.5L},        // February branch
        {1, 3, 2013, 1.00L, 2456352.5L},
        {15, 10, 1582, 1.00L, 2299160.5L},       // first Gregorian day
        {4, 10, 1582, 1.00L, 2299159.5L},        // last Julian day
        {21, 6, 2013, 22.30L, 2456465.395833333L},
    };
    for (const DayNumberCase& c : cases)
        EXPECT_NEAR(DayNumber(c.day, c.month, c.year, c.time), c.julianDate, 1e-6L)
            << c.day << "." << c.month << "." << c.year;
}

}  // namespace
