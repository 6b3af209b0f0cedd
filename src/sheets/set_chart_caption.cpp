// The caption of a set chart: the date and the clock time it is set to, and
// the local mean time that the turned disc shows.
#include <algorithm>
#include <cmath>

#include "chart/sky_constants.h"
#include "base/number_text.h"
#include "base/rounding.h"
#include "fonts/stroke_text.h"
#include "graphics/palette.h"
#include "graphics/surfaces.h"
#include "sheets/sheet_drawing.h"
#include "base/text_lines.h"

namespace {

// More lines than this the corner below the disc does not hold.
constexpr std::size_t MostCaptionLines = 6;

constexpr std::int32_t MinutesPerDay = 24 * 60;

struct CalendarDay { std::int32_t day, month; };

// The chart is reckoned in a common year: the day after 28 February (and
// after a typed 29 February) is 1 March, the day before 1 March 28 February.
CalendarDay DayAfter(CalendarDay d) {
    if (d.day < DaysInMonth[d.month]) return {d.day + 1, d.month};
    return {1, d.month % 12 + 1};
}

CalendarDay DayBefore(CalendarDay d) {
    if (d.day > 1) return {d.day - 1, d.month};
    const std::int32_t month = d.month == 1 ? 12 : d.month - 1;
    return {DaysInMonth[month], month};
}

// The local mean time of the set moment as the minute of its day
// (0 to 1439) and the days it lies after the set date (-1, 0 or 1: the
// longitude and the zone meridian lie at most 360 degrees apart). The
// minute is rounded before it is brought into the day, so 23.59.40 is the
// next day's 0.00, never a 24.00 or a 11.60.
struct MeanTime { std::int32_t minute, dayShift; };

MeanTime LocalMeanTimeOfSetMoment(const StarChart& chart) {
    const std::int32_t minutes =
        Round(HoursFromHhMm(chart.settings.setTime) * 60 + (chart.settings.longitude - chart.settings.zoneMeridian) * 4);
    const std::int32_t minute = (minutes % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    return {minute, (minutes - minute) / MinutesPerDay};
}

std::string DateText(CalendarDay d) {
    return std::to_string(d.day) + ". " + MonthNames[d.month] + ",";
}

// The date, the clock time (with zone time) and the local mean time: the
// places where the caption may go on to a new line. A local mean time on
// another day than the clock's is preceded by its own date.
std::vector<std::string> SetChartCaptionPieces(const StarChart& chart) {
    std::vector<std::string> pieces = {chart.setDayText + ". " + MonthNames[chart.settings.setMonth] + ", "};
    if (!chart.settings.useZoneTime) {
        pieces.push_back(FormatNumber(chart.settings.setTime, 2.2L) + " Uhr MOZ");
        return pieces;
    }
    pieces.push_back(chart.setTimeText + " Uhr " + ClockTimeName(chart.settings) + " =");
    const MeanTime meanTime = LocalMeanTimeOfSetMoment(chart);
    if (meanTime.dayShift != 0) {
        const CalendarDay setDate{chart.settings.setDay, chart.settings.setMonth};
        pieces.push_back(" " + DateText(meanTime.dayShift > 0 ? DayAfter(setDate) : DayBefore(setDate)));
    }
    const long double hhMm = meanTime.minute / 60 + (meanTime.minute % 60) / 100.0L;
    pieces.push_back(FormatNumber(hhMm, 2.2L) + " Uhr MOZ");
    return pieces;
}

// Whether the box lies outside the disc with its outer ring, half a scale
// unit away from it.
bool ClearOfTheDisc(const StarChart& chart, const StrokeTextBox& box) {
    if (box.empty) return true;
    const SheetPoint& c = chart.DiscCenter;
    const long double dx = std::max({c.x - box.right, box.left - c.x, 0});
    const long double dy = std::max({c.y - box.bottom, box.top - c.y, 0});
    return std::hypot(dx, dy) >= chart.OuterRadius + chart.ScaleUnit / 2;
}

// x of a text that ends at the sheet's right margin.
std::int32_t RightAligned(const SheetCanvas& sheet, const std::string& text) {
    const StrokeTextBox box = MeasureStrokeText(0, 0, text);
    return SheetMaxX(sheet) - StrokeText.StrokeCharWidth - (box.empty ? 0 : box.right);
}

// The baseline of line `line` of `count` lines whose last stands where a
// one-line caption does.
std::int32_t CaptionBaseline(const SheetCanvas& sheet, std::size_t line, std::size_t count) {
    return SheetMaxY(sheet) -
           StrokeText.StrokeLineHeight * static_cast<std::int32_t>(count - line);
}

std::vector<std::string> CaptionLines(const SheetCanvas& sheet, const StarChart& chart, std::size_t count) {
    return FillLines(SetChartCaptionPieces(chart), [&sheet, &chart, count](std::size_t line, const std::string& text) {
        if (line >= count) return false;
        const std::int32_t y = CaptionBaseline(sheet, line, count);
        return ClearOfTheDisc(chart, MeasureStrokeText(RightAligned(sheet, text), y, text));
    });
}

}  // namespace

std::string SetChartCaption(const StarChart& chart) {
    std::string caption;
    for (const std::string& piece : SetChartCaptionPieces(chart)) caption += piece;
    return caption;
}

// In the corner right of the disc's foot, right-aligned, on as few lines as
// keep it clear of the rings; the location label holds the left corner.
void DrawSetChartCaption(SheetCanvas& sheet, const StarChart& chart) {
    std::vector<std::string> lines;
    for (std::size_t count = 1; count <= MostCaptionLines; ++count) {
        lines = CaptionLines(sheet, chart, count);
        if (lines.size() <= count) break;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawStrokeText(sheet, RightAligned(sheet, lines[i]), CaptionBaseline(sheet, i, lines.size()), lines[i], Black);
}
