#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "chart/chart_settings.h"
#include "chart/star_chart.h"

namespace {

TEST(ZoneOffsetTest, SignedByHemisphereAndRoundedHalvesToEven) {
    EXPECT_EQ(ZoneOffset(1, 7.36L, 15), 8);
    EXPECT_EQ(ZoneOffset(-1, 7.36L, 15), -8);
    EXPECT_EQ(ZoneOffset(1, 7.5L, 15), 8);
    EXPECT_EQ(ZoneOffset(1, 8.5L, 15), 6);
    EXPECT_EQ(ZoneOffset(-1, 151.21L, 150), 1);
    // A difference beyond the 32-bit range saturates, also when turned round.
    EXPECT_EQ(ZoneOffset(1, 3e9L, 0), INT32_MIN);
    EXPECT_EQ(ZoneOffset(-1, 3e9L, 0), INT32_MAX);
}

constexpr SheetFrame DesignSheet{2680, 2280, 40};

// The chart of a set chart answered in the hemisphere, with zone time.
StarChart SetChart(int hemisphere, long double longitude, long double zoneMeridian, int day,
                   int month, long double time) {
    ChartSettings settings;
    settings.latitude = hemisphere > 0 ? 50.24L : -33.87L;
    settings.useZoneTime = true;
    settings.longitude = longitude;
    settings.zoneMeridian = zoneMeridian;
    settings.drawSetChart = true;
    settings.setDay = day;
    settings.setMonth = month;
    settings.setTime = time;
    return DeriveChart(settings, AnswerTexts{}, DesignSheet);
}

// The chart takes from the answers only what they ask for: a zone offset
// with zone time, a turned disc with a set chart; the texts of the set
// moment are quoted as typed; WithMoment sets another moment and nothing else.
TEST(DeriveChartTest, TakesOnlyWhatTheAnswersAskFor) {
    ChartSettings settings;
    settings.latitude = -33.87L;
    settings.longitude = 151.21L;
    settings.zoneMeridian = 150;
    settings.setDay = 21;
    settings.setMonth = 6;
    settings.setTime = 22.30L;
    AnswerTexts texts;
    texts.day = "021";
    texts.time = "22,30";

    const StarChart plain = DeriveChart(settings, texts, DesignSheet);
    EXPECT_EQ(plain.hemisphere, -1);
    EXPECT_EQ(plain.zoneOffset, 0) << "zone time declined";
    EXPECT_EQ(plain.chartRotation, 0) << "no set chart";
    EXPECT_EQ(plain.DiscCenter, (SheetPoint{1340, 1140}));

    settings.useZoneTime = true;
    settings.drawSetChart = true;
    const StarChart set = DeriveChart(settings, texts, DesignSheet);
    EXPECT_EQ(set.zoneOffset, 1);
    EXPECT_EQ(set.chartRotation, ChartRotation(set));
    EXPECT_NE(set.chartRotation, 0);
    EXPECT_EQ(set.setDayText, "021");
    EXPECT_EQ(set.setTimeText, "22,30");

    const StarChart other = WithMoment(set, 1, 1, 9.05L);
    EXPECT_EQ(other.settings.setMonth, 1);
    EXPECT_EQ(other.setDayText, "1");
    EXPECT_EQ(other.setTimeText, "9.05");
    EXPECT_NE(other.chartRotation, set.chartRotation);
    EXPECT_EQ(WithMoment(other, 21, 6, 22.30L).chartRotation, set.chartRotation);
    EXPECT_EQ(other.zoneOffset, set.zoneOffset);
    EXPECT_EQ(other.Latitude, set.Latitude);
}

struct RotationCase {
    int hemisphere;
    long double longitude, zoneMeridian;  // both 0: zone time declined
    int day, month;
    long double time;
    int rotation;
};

TEST(ChartRotationTest, DegreesFromTheReferenceMoment) {
    const RotationCase cases[] = {
        {1, 0, 0, 21, 3, 12.00L, 0},
        {1, 0, 0, 22, 3, 12.00L, 1},
        {1, 0, 0, 21, 3, 13.00L, 15},
        {1, 0, 0, 21, 6, 22.30L, 249},
        {1, 7.36L, 15, 21, 3, 12.00L, -8},
        {-1, 7.36L, 15, 21, 3, 12.00L, -8},  // the disc ignores the hour ring's sign
        {-1, 0, 0, 21, 3, 12.00L, 0},
        {1, 0, 0, 24, 12, 20.00L, 35},  // 394.5 degrees: the whole turn is dropped
    };
    for (const RotationCase& c : cases)
        EXPECT_EQ(ChartRotation(SetChart(c.hemisphere, c.longitude, c.zoneMeridian, c.day, c.month,
                                          c.time)),
                  c.rotation)
            << c.hemisphere << " " << static_cast<double>(c.longitude) << " " << c.day << "."
            << c.month << " " << static_cast<double>(c.time);
}

TEST(ChartRotationTest, StaysWithinOneTurnForAnyTime) {
    for (const long double time : {1e30L, -1e30L, 99.99L, -5.0L}) {
        const int rotation = ChartRotation(SetChart(1, 7.36L, 15, 21, 3, time));
        EXPECT_GT(rotation, -360) << static_cast<double>(time);
        EXPECT_LT(rotation, 360) << static_cast<double>(time);
    }
}

// Greenwich mean sidereal time in degrees (the IAU 1982 expression, linear
// part), from a Julian Date in UT.
long double GreenwichSiderealDegrees(long double julianDateUt) {
    return 280.46061837L + 360.98564736629L * (julianDateUt - 2451545.0L);
}

long double JulianDateUt(int day, int month, long double utHours) {
    using namespace std::chrono;
    const sys_days date = year{2013} / month / day;
    return date.time_since_epoch().count() + 2440587.5L + utHours / 24;
}

long double WrapDegrees(long double angle) {
    return angle - 360 * std::floor((angle + 180) / 360);
}

struct Place {
    const char* name;
    int hemisphere;
    long double longitude, zoneMeridian;
};

// The turned disc shows the local mean sidereal time of the set moment in
// both hemispheres. The rotation is 0 at 21 March 2013, 12.00 on the zone
// meridian of Central European Time, so it is compared with the sidereal
// time counted from that moment's. The tolerance of 1 degree covers the
// rotation's rounding to whole degrees (0.5), the zone difference rounded to
// whole degrees (0.21 at Sydney) and the day term's 360/365 degrees per day
// against the sidereal 0.9856 (under 0.2 within the year); a rotation that
// took the zone offset with the hour ring's sign would be 2 degrees off.
TEST(ChartRotationTest, FollowsLocalMeanSiderealTime) {
    const Place places[] = {
        {"Sydney", -1, 151.21L, 150},
        {"Mannheim", 1, 7.36L, 15},
    };
    struct Moment {
        int day, month;
        long double time;
    };
    const Moment moments[] = {{21, 3, 12.00L}, {21, 6, 22.30L}, {1, 9, 3.00L},
                              {24, 12, 20.00L}, {1, 1, 6.45L}};
    const long double referenceSidereal = GreenwichSiderealDegrees(JulianDateUt(21, 3, 11.0L)) + 15;
    for (const Place& place : places) {
        for (const Moment& m : moments) {
            const long double utHours = HoursFromHhMm(m.time) - place.zoneMeridian / 15;
            const long double localSidereal =
                GreenwichSiderealDegrees(JulianDateUt(m.day, m.month, utHours)) + place.longitude;
            const int rotation = ChartRotation(
                SetChart(place.hemisphere, place.longitude, place.zoneMeridian, m.day, m.month,
                         m.time));
            EXPECT_LE(std::fabs(WrapDegrees(rotation - (localSidereal - referenceSidereal))), 1.0L)
                << place.name << " " << m.day << "." << m.month << " "
                << static_cast<double>(m.time);
        }
    }
}

}  // namespace
