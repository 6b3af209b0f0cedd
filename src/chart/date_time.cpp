#include <cmath>
#include <cstdint>

#include "chart/chart_settings.h"

long double HoursFromHhMm(long double t) {
    const long double hours = std::trunc(t);
    return hours + (t - hours) / 0.6L;
}

// The minutes are the two places after the point; a typed 12.6 reads as
// 12.59999... or 12.60000..., so a hair below 60 still counts as 60.
bool IsClockTime(long double t) {
    constexpr long double MinutesTolerance = 1e-6L;
    const long double hours = std::trunc(t);
    return t >= 0 && hours <= 23 && (t - hours) * 100 < 60 - MinutesTolerance;
}

long double HhMmFromHours(long double h) {
    const long double a = std::fabs(h);
    const long double hours = std::trunc(a);
    const long double sign = h >= 0 ? 1 : -1;
    return sign * (hours + (a - hours) * 0.6L);
}

// The Julian Date of a date and a Central European clock time, in Universal
// Time (hence the hour taken off at the end).
long double DayNumber(long double day, long double month, long double year, long double time) {
    const long double d = day + HoursFromHhMm(time) / 24;
    const long double dateNumber = year * 10000 + month * 100 + d;
    long double y = year + 4712;
    long double m = month + 1;
    if (m <= 3) {
        y -= 1;
        m += 12;
    }
    long double b = -63.5L;
    if (dateNumber >= 15821015) {  // Gregorian calendar from 15 October 1582
        const auto a = static_cast<std::int64_t>(std::trunc((y + 88) / 100));
        b += 38 - a + std::trunc(a / 4.0L);
    }
    const auto yearDays = static_cast<std::int64_t>(std::trunc(365.25L * y));
    const auto monthDays = static_cast<std::int64_t>(std::trunc(30.6001L * m));
    const long double jd = yearDays + monthDays + d + b;
    return jd - 1.0L / 24;
}
