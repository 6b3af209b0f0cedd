// The caption of a set chart: the date and the clock time it is set to, and
// the local mean time that the turned disc shows.
#include <algorithm>
#include <cmath>

#include "chart/chart_settings.h"
#include "base/number_text.h"
#include "fonts/stroke_text.h"
#include "graphics/palette.h"
#include "graphics/surfaces.h"
#include "sheets/sheet_drawing.h"
#include "base/text_lines.h"

namespace {

// More lines than this the corner below the disc does not hold.
constexpr std::size_t MostCaptionLines = 6;

// The date, the clock time (with zone time) and the local mean time: the
// places where the caption may go on to a new line.
std::vector<std::string> SetChartCaptionPieces() {
    const long double meanTime =
        HhMmFromHours(HoursFromHhMm(Chart.setTime) + (Chart.longitude - Chart.zoneMeridian) / 15);
    std::vector<std::string> pieces = {Answers.day + ". " + Sky.MonthNames[Chart.setMonth] + ", "};
    if (Chart.useZoneTime) pieces.push_back(Answers.time + " Uhr " + ClockTimeName(Chart) + " =");
    pieces.push_back(FormatNumber(meanTime, 2.2L) + " Uhr MOZ");
    return pieces;
}

// Whether the box lies outside the disc with its outer ring, half a scale
// unit away from it.
bool ClearOfTheDisc(const StrokeTextBox& box) {
    if (box.empty) return true;
    const SheetPoint& c = Sky.DiscCenter;
    const long double dx = std::max({c.x - box.right, box.left - c.x, 0});
    const long double dy = std::max({c.y - box.bottom, box.top - c.y, 0});
    return std::hypot(dx, dy) >= Sky.OuterRadius + Sky.ScaleUnit / 2;
}

// x of a text that ends at the sheet's right margin.
std::int32_t RightAligned(const std::string& text) {
    const StrokeTextBox box = MeasureStrokeText(0, 0, text);
    return Surfaces.SheetMaxX - StrokeText.StrokeCharWidth - (box.empty ? 0 : box.right);
}

// The baseline of line `line` of `count` lines whose last stands where a
// one-line caption does.
std::int32_t CaptionBaseline(std::size_t line, std::size_t count) {
    return Surfaces.SheetMaxY -
           StrokeText.StrokeLineHeight * static_cast<std::int32_t>(count - line);
}

std::vector<std::string> CaptionLines(std::size_t count) {
    return FillLines(SetChartCaptionPieces(), [count](std::size_t line, const std::string& text) {
        if (line >= count) return false;
        const std::int32_t y = CaptionBaseline(line, count);
        return ClearOfTheDisc(MeasureStrokeText(RightAligned(text), y, text));
    });
}

}  // namespace

std::string SetChartCaption() {
    std::string caption;
    for (const std::string& piece : SetChartCaptionPieces()) caption += piece;
    return caption;
}

// In the corner right of the disc's foot, right-aligned, on as few lines as
// keep it clear of the rings; the location label holds the left corner.
void DrawSetChartCaption() {
    std::vector<std::string> lines;
    for (std::size_t count = 1; count <= MostCaptionLines; ++count) {
        lines = CaptionLines(count);
        if (lines.size() <= count) break;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawStrokeText(RightAligned(lines[i]), CaptionBaseline(i, lines.size()), lines[i], Black);
}
