/*
 * Turns the system clock, or a moment stepped by minutes, days or months, into a date and time in
 * the chart's own time, and such a moment into the star disc's angle and German texts. Minute and
 * day steps go through a count of minutes since 1970 that is split back into calendar fields, so
 * carries over midnight, month and year need no cases of their own; month steps work on the fields
 * directly. Chart time leaves summer time out, and a separate hint gives the summer clock reading.
 */
#include "chart/view_moment.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/number_text.h"
#include "base/rounding.h"

namespace {

constexpr long MinutesPerDay = 1440;

// Days since 1 January 1970 of a date of the Gregorian calendar, and back
// (eras of 400 years, March first, so that the leap day ends a year).
long DaysFromDate(int year, int month, int day) {
    const long y = year - (month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    // With March as month 0 one linear formula gives the days before each month: 1 March is day 0,
    // 1 January (1530 + 2) / 5 = 306.
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Counting starts at 1 March of year 0; for 1 January 1970, era 4 and day 135080 give 584388 +
    // 135080 = 719468, so the result is 0.
    return era * 146097 + dayOfEra - 719468;
}

ViewMoment DateFromDays(long days, int minute) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    // The leap days are taken out before dividing by 365; without the last term the era's final
    // day, 146096, would give year 400 instead of 399.
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day, minute};
}

long FloorDiv(long a, long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

long MinutesSinceEpoch(const ViewMoment& m) { return DaysFromDate(m.year, m.month, m.day) * MinutesPerDay + m.minute; }

// Floor division keeps the minute in 0..1439 before 1970 too: -1 becomes day -1, minute 1439,
// which is 31 December 1969, 23.59.
ViewMoment MomentAt(long minutes) {
    return DateFromDays(FloorDiv(minutes, MinutesPerDay), static_cast<int>(minutes - FloorDiv(minutes, MinutesPerDay) * MinutesPerDay));
}

int MonthLength(int year, int month) {
    return static_cast<int>(DaysFromDate(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) -
                            DaysFromDate(year, month, 1));
}

// The chart time's lead over Universal Time in minutes.
long ChartTimeLead(const StarChart& chart, long standardOffsetSeconds) {
    constexpr long double MinutesPerDegree = 4;
    if (chart.settings.useZoneTime) return static_cast<long>(Round(chart.settings.zoneMeridian * MinutesPerDegree));
    return standardOffsetSeconds / 60;
}

// The last Sunday of a month, 1.00 UT, in minutes since 1970.
long LastSundayOneUt(int year, int month) {
    const long last = DaysFromDate(year, month, MonthLength(year, month));
    const long weekday = ((last + 4) % 7 + 7) % 7;  // 1 January 1970 was a Thursday; 0 is Sunday
    return (last - weekday) * MinutesPerDay + 60;
}

const char* const MonthNames1252[13] = {"",       "Januar",    "Februar", "M\xE4rz",    "April",
                                        "Mai",    "Juni",      "Juli",    "August",     "September",
                                        "Oktober", "November", "Dezember"};

std::string HhMm(int minute) {
    char text[8];
    std::snprintf(text, sizeof text, "%d.%02d", minute / 60 % 100, minute % 60);
    return text;
}

}  // namespace

ViewMoment ChartTimeAt(const StarChart& chart, std::int64_t utcSeconds, long standardOffsetSeconds) {
    const long utcMinutes = static_cast<long>(FloorDiv(static_cast<long>(utcSeconds), 60));
    return MomentAt(utcMinutes + ChartTimeLead(chart, standardOffsetSeconds));
}

ViewMoment ChartTimeNow(const StarChart& chart) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff already contains the summer hour while summer time is in force, so it is taken off
    // to pass on the standard offset.
    const long summerHour = local.tm_isdst > 0 ? 3600 : 0;
    return ChartTimeAt(chart, static_cast<std::int64_t>(now), local.tm_gmtoff - summerHour);
}

ViewMoment AddMinutes(const ViewMoment& moment, long minutes) { return MomentAt(MinutesSinceEpoch(moment) + minutes); }

ViewMoment AddDays(const ViewMoment& moment, long days) { return AddMinutes(moment, days * MinutesPerDay); }

// A day the target month lacks is cut to its last: 31 January plus one month is 28 or 29 February,
// so stepping back need not restore the day.
ViewMoment AddMonths(const ViewMoment& moment, long months) {
    const long index = moment.year * 12L + (moment.month - 1) + months;
    ViewMoment out = moment;
    out.year = static_cast<int>(FloorDiv(index, 12));
    out.month = static_cast<int>(index - FloorDiv(index, 12) * 12) + 1;
    if (out.day > MonthLength(out.year, out.month)) out.day = MonthLength(out.year, out.month);
    return out;
}

namespace {

// The moment's year is not passed on: WithMoment reckons in 2013, so the angle depends on day,
// month and time alone.
StarChart SetTo(const StarChart& chart, const ViewMoment& moment) {
    // Read as the time question reads its answer, to the last bit.
    long double time = 0;
    ParseReal(HhMm(moment.minute), time);
    return WithMoment(chart, moment.day, moment.month, time);
}

}  // namespace

std::int32_t ViewRotation(const StarChart& chart, const ViewMoment& moment) {
    return SetTo(chart, moment).chartRotation;
}

long double ViewTurn(const StarChart& chart, const ViewMoment& moment) { return ChartTurn(SetTo(chart, moment)); }

std::string MomentName(const StarChart& chart, const ViewMoment& moment) {
    return std::to_string(moment.day) + ". " + MonthNames1252[moment.month] + ", " + HhMm(moment.minute) + " Uhr " +
           ClockTimeName(chart.settings);
}

std::string SummerTimeHint(const StarChart& chart, const ViewMoment& moment) {
    if (!chart.settings.useZoneTime) return "";
    const char* summerName = chart.settings.zoneMeridian == 15   ? "MESZ"
                             : chart.settings.zoneMeridian == 0  ? "WESZ"
                             : chart.settings.zoneMeridian == 30 ? "OESZ"
                                                        : nullptr;
    if (summerName == nullptr) return "";
    const long utc = MinutesSinceEpoch(moment) - ChartTimeLead(chart, 0);
    // Summer time includes its first minute and excludes its last boundary, both compared in
    // Universal Time.
    if (utc < LastSundayOneUt(moment.year, 3) || utc >= LastSundayOneUt(moment.year, 10)) return "";
    // The added hour wraps at midnight: 23.30 is minute 1410, and 1470 % 1440 = 30 reads 0.30.
    return "Sommerzeit: die Uhr zeigt " + HhMm((moment.minute + 60) % MinutesPerDay) + " Uhr " + summerName;
}

std::string HhMmText(const ViewMoment& moment) { return HhMm(moment.minute); }
