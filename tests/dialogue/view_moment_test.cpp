// The moment of the turnable planisphere: the calendar steps, the computer's
// clock in the chart's time, the names, the summer-time hint, the sidereal
// turn. (Its rotation against question 14's is in question_sequence_test.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/chart_settings.h"
#include "chart/star_chart.h"
#include "chart/view_moment.h"

namespace {

StarChart ChartOf(const ChartSettings& settings) { return DeriveChart(settings, AnswerTexts{}, {2680, 2280, 40}); }

StarChart ZoneChart(long double zoneMeridian, long double longitude = 7.36L, long double latitude = 50.24L) {
    ChartSettings settings;
    settings.latitude = latitude;
    settings.useZoneTime = true;
    settings.zoneMeridian = zoneMeridian;
    settings.longitude = longitude;
    return ChartOf(settings);
}

StarChart LocalMeanTimeChart(long double latitude = 50.24L) {
    ChartSettings settings;
    settings.latitude = latitude;
    return ChartOf(settings);
}

TEST(ViewMomentTest, CalendarSteps) {
    struct Case {
        ViewMoment from;
        long minutes, days, months;
        ViewMoment to;
    };
    const Case cases[] = {
        {{2026, 12, 26, 21 * 60}, 60, 0, 0, {2026, 12, 26, 22 * 60}},
        {{2026, 12, 31, 23 * 60 + 55}, 10, 0, 0, {2027, 1, 1, 5}},
        {{2027, 1, 1, 5}, -10, 0, 0, {2026, 12, 31, 23 * 60 + 55}},
        {{2028, 2, 28, 12 * 60}, 0, 1, 0, {2028, 2, 29, 12 * 60}},  // a leap year
        {{2027, 2, 28, 12 * 60}, 0, 1, 0, {2027, 3, 1, 12 * 60}},
        {{2027, 3, 1, 0}, 0, -1, 0, {2027, 2, 28, 0}},
        {{2027, 1, 31, 600}, 0, 0, 1, {2027, 2, 28, 600}},  // the month's last day
        {{2028, 1, 31, 600}, 0, 0, 1, {2028, 2, 29, 600}},
        {{2026, 12, 26, 600}, 0, 0, 1, {2027, 1, 26, 600}},
        {{2027, 1, 26, 600}, 0, 0, -1, {2026, 12, 26, 600}},
        {{2026, 12, 26, 600}, 0, 0, 3, {2027, 3, 26, 600}},
        {{2026, 12, 26, 600}, 0, 0, -25, {2024, 11, 26, 600}},
        {{1969, 12, 31, 1439}, 1, 0, 0, {1970, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        ViewMoment m = AddMinutes(c.from, c.minutes);
        m = AddDays(m, c.days);
        m = AddMonths(m, c.months);
        EXPECT_EQ(m, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " " << c.from.minute;
    }
}

TEST(ViewMomentTest, TheComputersClockInTheChartsTime) {
    // 26 December 2026, 20.00 UT, and 20.00.59 UT (seconds are dropped).
    constexpr std::int64_t utc = 1798315200;
    struct Case {
        StarChart chart;
        long standardOffset;  // seconds east of Greenwich, the computer's zone
        std::int64_t seconds;
        ViewMoment moment;
        std::string name;
    };
    const Case cases[] = {
        {ZoneChart(15), 0, utc, {2026, 12, 26, 21 * 60}, "26. Dezember, 21.00 Uhr MEZ"},
        {ZoneChart(15), 0, utc + 59, {2026, 12, 26, 21 * 60}, "26. Dezember, 21.00 Uhr MEZ"},
        {ZoneChart(0, -9), 3600, utc, {2026, 12, 26, 20 * 60}, "26. Dezember, 20.00 Uhr WEZ"},
        {ZoneChart(150, 151.21L, -33.87L), 0, utc, {2026, 12, 27, 6 * 60}, "27. Dezember, 6.00 Uhr UT+10"},
        {ZoneChart(-82.5L, -80), 0, utc, {2026, 12, 26, 14 * 60 + 30}, "26. Dezember, 14.30 Uhr UT-5:30"},
        // Local mean time in the middle of the computer's zone.
        {LocalMeanTimeChart(), 3600, utc, {2026, 12, 26, 21 * 60}, "26. Dezember, 21.00 Uhr MOZ"},
        {LocalMeanTimeChart(), -5 * 3600, utc + 60 * 65, {2026, 12, 26, 16 * 60 + 5}, "26. Dezember, 16.05 Uhr MOZ"},
    };
    for (const Case& c : cases) {
        const ViewMoment m = ChartTimeAt(c.chart, c.seconds, c.standardOffset);
        EXPECT_EQ(m, c.moment) << c.name;
        EXPECT_EQ(MomentName(c.chart, m), c.name);
    }
    EXPECT_EQ(MomentName(ZoneChart(15), {2027, 3, 1, 5}), "1. M\xE4rz, 0.05 Uhr MEZ");
    EXPECT_EQ(HhMmText({2027, 3, 1, 5}), "0.05");
    EXPECT_EQ(HhMmText({2027, 3, 1, 23 * 60 + 59}), "23.59");
}

TEST(ViewMomentTest, SummerTimeHintInTheEuropeanZonesOnly) {
    struct Case {
        StarChart chart;
        ViewMoment moment;
        std::string hint;
    };
    // 2027: summer time from 28 March to 31 October, 1.00 UT.
    const Case cases[] = {
        {ZoneChart(15), {2027, 3, 28, 1 * 60 + 59}, ""},
        {ZoneChart(15), {2027, 3, 28, 2 * 60}, "Sommerzeit: die Uhr zeigt 3.00 Uhr MESZ"},
        {ZoneChart(15), {2027, 10, 31, 1 * 60 + 59}, "Sommerzeit: die Uhr zeigt 2.59 Uhr MESZ"},
        {ZoneChart(15), {2027, 10, 31, 2 * 60}, ""},
        {ZoneChart(15), {2027, 7, 15, 23 * 60 + 30}, "Sommerzeit: die Uhr zeigt 0.30 Uhr MESZ"},
        {ZoneChart(15), {2027, 12, 26, 21 * 60}, ""},
        {ZoneChart(0, -9), {2027, 3, 28, 1 * 60}, "Sommerzeit: die Uhr zeigt 2.00 Uhr WESZ"},
        {ZoneChart(0, -9), {2027, 3, 28, 59}, ""},
        {ZoneChart(30, 25), {2027, 3, 28, 3 * 60}, "Sommerzeit: die Uhr zeigt 4.00 Uhr OESZ"},
        {ZoneChart(30, 25), {2027, 3, 28, 2 * 60 + 59}, ""},
        // Zones whose clocks keep other rules, or none, and local mean time.
        {ZoneChart(150, 151.21L, -33.87L), {2027, 1, 15, 21 * 60}, ""},
        {ZoneChart(-75, -74), {2027, 7, 15, 21 * 60}, ""},
        {LocalMeanTimeChart(), {2027, 7, 15, 21 * 60}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SummerTimeHint(c.chart, c.moment), c.hint) << MomentName(c.chart, c.moment);
}

// The mean sun turns the disc a degree a day against the clock: a day later
// the disc stands where it stands 3 min 56 s later on the same day.
TEST(ViewMomentTest, ADayIsThreeMinutesFiftySixSecondsOfSiderealTurn) {
    const StarChart charts[] = {ZoneChart(15), ZoneChart(150, 151.21L, -33.87L), LocalMeanTimeChart(),
                                    LocalMeanTimeChart(-20)};
    const ViewMoment moments[] = {{2026, 12, 26, 21 * 60}, {2027, 3, 20, 0}, {2027, 6, 30, 12 * 60 + 7},
                                  {2027, 12, 31, 23 * 60 + 59}};
    constexpr long double DegreesPerMinute = 0.25L;
    constexpr long double SiderealLead = (3 + 56 / 60.0L) * DegreesPerMinute;
    for (const StarChart& chart : charts)
        for (const ViewMoment& m : moments) {
            long double step = ViewTurn(chart, AddDays(m, 1)) - ViewTurn(chart, m);
            step = std::remainder(step, 360.0L);
            EXPECT_NEAR(step, SiderealLead, 0.005L) << MomentName(chart, m) << ", latitude " << chart.settings.latitude;
            // An hour of the clock is an hour and 9.86 s of sidereal time.
            long double hour = std::remainder(ViewTurn(chart, AddMinutes(m, 60)) - ViewTurn(chart, m), 360.0L);
            if (m.minute + 60 >= 1440) continue;  // a new day adds its degree
            EXPECT_NEAR(hour, (1 + 9.86L / 3600) * 15, 0.0005L) << MomentName(chart, m);
        }
}

}  // namespace
