// The moment the turnable planisphere shows: a calendar date and a minute of
// the day in the chart's time, the zone time of the cover's zone or local
// mean time (MOZ). Contents: ViewMoment; the computer's now in chart time;
// the steps of the view; the rotation of the disc; the moment's name, the
// summer-time hint and the hh.mm answer text.
//
// Minutes are whole, so that a moment is exactly what the set chart's time
// question can take (hh.mm). The year only tells the calendar (29 February,
// summer time); the chart itself knows none.
#pragma once

#include <cstdint>
#include <string>

#include "chart/chart_settings.h"
#include "chart/star_chart.h"

struct ViewMoment {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..length of the month
    int minute = 0;  // of the day, 0..1439
    bool operator==(const ViewMoment&) const = default;
};

// The chart's time at `utcSeconds` (seconds since 1970, UTC), rounded down to
// the minute. Zone time is Universal Time plus 4 minutes per degree of the
// zone meridian. Local mean time needs the observer's longitude, which a
// chart in MOZ never asks: it is taken as the middle of the computer's own
// zone, `standardOffsetSeconds` east of Greenwich without summer time.
ViewMoment ChartTimeAt(const StarChart& chart, std::int64_t utcSeconds, long standardOffsetSeconds);
// The same for the computer's clock now.
ViewMoment ChartTimeNow(const StarChart& chart);

// Steps through the calendar; a month keeps the day where the month has it,
// else takes the month's last day.
ViewMoment AddMinutes(const ViewMoment& moment, long minutes);
ViewMoment AddDays(const ViewMoment& moment, long days);
ViewMoment AddMonths(const ViewMoment& moment, long months);

// The set chart's rotation for the moment (degrees): what question 14 would
// give for its day, month and time (WithMoment).
std::int32_t ViewRotation(const StarChart& chart, const ViewMoment& moment);

// The disc's turn for the moment before it is rounded to the whole degree.
long double ViewTurn(const StarChart& chart, const ViewMoment& moment);

// "26. Dezember, 21.00 Uhr MEZ" (Windows-1252).
std::string MomentName(const StarChart& chart, const ViewMoment& moment);

// Where the clocks of the chart's zone keep summer time, the hint that they
// show one hour more, for a moment within it: "Sommerzeit: die Uhr zeigt
// 22.00 Uhr MESZ"; else empty. Only the European zones are sure to:
// MEZ, WEZ and OEZ, by the European rule (from the last Sunday of March to
// the last Sunday of October, 1.00 UT).
std::string SummerTimeHint(const StarChart& chart, const ViewMoment& moment);

// The moment's time as the time question takes it: "21.05".
std::string HhMmText(const ViewMoment& moment);
