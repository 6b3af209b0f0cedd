// The pointer "Zeiger": a strip pinned over the disc centre with the
// declination scale of the disc and, on request, the equation-of-time loop.
#include <cmath>

#include "base/number_text.h"
#include "fonts/stroke_text.h"
#include "sheets/sheet_files.h"
#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "sheets/equation_of_time_table.h"
#include "sheets/sheet_drawing.h"
#include "sheets/sheets.h"
#include "base/data_files.h"
#include "base/errors.h"
#include "stars/star_catalogue.h"

namespace {

const std::string TableFileName = "ZEITGL.DAT";

// The pointer's scales are projected as on the disc, but about its pivot.
StarChart PivotedAt(const StarChart& chart, const SheetPoint& pivot) {
    StarChart pivoted = chart;
    pivoted.DiscCenter = pivot;
    return pivoted;
}

void DrawStrip(SheetCanvas& sheet, const StarChart& chart, const SheetPoint& p, std::int32_t R, std::int32_t U) {
    const std::int32_t left = p.x - R + 3 * U;
    const std::int32_t right = p.x + R + 2 * U;
    SheetMoveTo(sheet, p.x - R + 5 * U, p.y);
    SheetLineTo(sheet, p.x + R, p.y, Black);
    const std::int32_t crossColor = chart.settings.colored ? LightRed : Black;
    for (std::int32_t i = -5; i <= 5; ++i) SheetDot(sheet, p.x + i, p.y, crossColor);
    for (std::int32_t i = -5; i <= 5; ++i) SheetDot(sheet, p.x, p.y + i, crossColor);
    SheetMoveTo(sheet, left, p.y - 4 * U);
    SheetLineTo(sheet, right, p.y - 4 * U, Black);
    SheetLineTo(sheet, right, p.y + 4 * U, Black);
    SheetLineTo(sheet, left, p.y + 4 * U, Black);
    SheetLineTo(sheet, left, p.y - 4 * U, Black);
    // The end marks: each a V whose point touches an end of the centre line.
    SheetMoveTo(sheet, left, p.y - 2 * U);
    SheetLineTo(sheet, p.x - R + 5 * U, p.y, Black);
    SheetLineTo(sheet, left, p.y + 2 * U, Black);
    SheetMoveTo(sheet, right, p.y - 2 * U);
    SheetLineTo(sheet, p.x + R, p.y, Black);
    SheetLineTo(sheet, right, p.y + 2 * U, Black);
}

// Ticks every 10 degrees from the visible pole towards the disc edge, at
// the radii of the disc's declination circles.
void DrawDeclinationScale(SheetCanvas& sheet, const StarChart& chart, std::int32_t U) {
    const bool north = Northern(chart);
    const std::int32_t s = chart.hemisphere;
    const auto edge = static_cast<std::int32_t>(std::trunc(chart.Latitude + (north ? -90 : 90)));
    for (std::int32_t d = north ? 80 : -80; north ? d > edge : d < edge; d -= s * 10) {
        const SheetPoint t = ProjectToDisc(chart, s * 270, d);
        SheetMoveTo(sheet, t.x, t.y - 2 * U);
        SheetLineTo(sheet, t.x, t.y + 2 * U, Black);
        if (d % 30 == 0) DrawStrokeTextAngle(sheet, t.x - 2, t.y, 90, FormatNumber(d, 3.0L), Black);
    }
}

// The sun's declination against the equation of time over the year; the
// first half of the year is drawn wide so that the crossing halves can be
// told apart.
void DrawEquationOfTimeLoop(SheetCanvas& sheet, const StarChart& chart, const EquationOfTimeTable& table) {
    const std::int32_t color = chart.settings.colored ? LightRed : Black;
    const long double tanObliquity = SinObliquity / CosObliquity;
    const auto pointOf = [&](std::int32_t day) {
        const long double e = table[static_cast<std::size_t>(day)] / 4;
        const long double dayAngle = (day + 284) * 360.0L / 365 - e;
        const long double dec =
            std::atan(tanObliquity * std::sin(dayAngle * DegToRad)) / DegToRad;
        return SkyPoint{ProjectToDisc(chart, chart.hemisphere * 270 - e, dec), dec, OnDisc(chart, dec)};
    };
    SetSheetPenWidth(sheet, 5);
    DrawSkyCurve(sheet, pointOf(1).point, 2, 182, pointOf, color);
    SetSheetPenWidth(sheet, 1);
    DrawSkyCurve(sheet, pointOf(182).point, 183, DaysInYear, pointOf, color);
}

}  // namespace

void DrawPointerSheet(SheetCanvas& sheet, const StarChart& chart) {
    if (chart.settings.drawSetChart) return;
    ClearSheet(sheet);
    SetDotSize(sheet, 1);
    // The table is read even when no loop is drawn: it must be there.
    std::string tablePath;
    const std::string table = ReadDataFile(TableFileName, MaxEquationOfTimeFileBytes, tablePath);
    const std::int32_t U = chart.ScaleUnit;
    const std::int32_t R = chart.OuterRadius;
    const StarChart pivoted = PivotedAt(chart, {chart.DiscCenter.x - 2 * U, 4 * U + 5});
    DrawStrip(sheet, chart, pivoted.DiscCenter, R, U);
    DrawDeclinationScale(sheet, pivoted, U);
    if (chart.settings.drawEotLoop) DrawEquationOfTimeLoop(sheet, pivoted, ReadEquationOfTimeTable(table, tablePath));
    SetSheetPenWidth(sheet, 2);
    DrawStrokeText(sheet, StrokeText.StrokeCharWidth, SheetMaxY(sheet) - 2 * StrokeText.StrokeLineHeight,
                   LatitudeText(chart), Northern(chart) ? LightMagenta : Black);
}
