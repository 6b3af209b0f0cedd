// The base sheet "Grundblatt": the star disc with its scales, the stars and
// the legends. On a set chart it is the turned first layer.
#include <cmath>

#include "base/number_text.h"
#include "fonts/stroke_text.h"
#include "sheets/sheet_files.h"
#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "sheets/disc_drawing.h"
#include "sheets/sheet_drawing.h"
#include "sheets/sheets.h"
#include "base/rounding.h"
#include "stars/star_catalogue.h"

namespace {

// The values every step of the sheet works with.
struct BaseLayout {
    std::int32_t cx, cy, R, u, lineHeight;
    // With -1 the scales run the other way round and the circumpolar circle lies south of the
    // equator.
    std::int32_t s;         // hemisphere
    std::int32_t rho;       // chart rotation
    // s * rho; tick angles subtract it and label angles add it, because the two count in opposite
    // directions.
    std::int32_t T;         // turn of the disc on the sheet
    std::int32_t ringColor;
};

BaseLayout LayoutOf(const StarChart& chart) {
    const std::int32_t s = chart.hemisphere;
    // The values follow the field order of BaseLayout; all fields are 32-bit integers, so a
    // changed order would still compile and mix them up.
    return {chart.DiscCenter.x, chart.DiscCenter.y, chart.OuterRadius, chart.ScaleUnit,
            StrokeText.StrokeLineHeight, s, chart.chartRotation, s * chart.chartRotation,
            chart.settings.colored ? LightRed : Black};
}

void DrawTickAtSheetAngle(SheetCanvas& sheet, const StarChart& chart, std::int32_t r1, std::int32_t r2, long double degrees) {
    DrawRadialTick(sheet, chart, r1, r2, Black, degrees * DegToRad);
}

void DrawRings(SheetCanvas& sheet, const StarChart& chart, const BaseLayout& b) {
    if (chart.settings.colored) SheetDisc(sheet, b.cx, b.cy, b.R - 7 * b.u, LightBlue, 255);
    SheetCircle(sheet, b.cx, b.cy, b.R, b.ringColor);
    for (const std::int32_t units : {2, 5, 7}) SheetCircle(sheet, b.cx, b.cy, b.R - units * b.u, Black);
    // The south pole has no star to find it by.
    if (!Northern(chart)) DrawCentreCross(sheet, chart, Black);
}

void DrawRightAscensionScale(SheetCanvas& sheet, const StarChart& chart, const BaseLayout& b) {
    // Long ticks every 15 degrees, one hour of right ascension; the 2.5 degree ticks that follow
    // mark ten minutes and are half as long.
    DrawTickScale(sheet, chart, b.R, b.R - 2 * b.u, b.ringColor, -b.T, 15);
    DrawTickScale(sheet, chart, b.R, b.R - b.u, b.ringColor, -b.T, 2.5L);
    const std::int32_t labelRadius = b.R - Round(0.3L * b.lineHeight);
    for (std::int32_t i = 1; i <= 24; ++i) {
        // The label takes the negated angle of its tick, -T + 15 * s * i, shifted by one degree.
        // With T = 0 and s = 1 the tick of hour 6 is at 90 and its label at -89.
        DrawStrokeTextOnCircle(sheet, b.cx, b.cy, labelRadius, b.T - 15 * b.s * i + 1, 2,
                               TwoDigitNumber(i), b.ringColor, false);
    }
}

void DrawDateScale(SheetCanvas& sheet, const StarChart& chart, const BaseLayout& b) {
    const long double d0 = DateScaleOrigin / DegToRad;
    // Degrees per day, about 0.986; the year has 365 days, so 29 February has no place on the
    // scale.
    const long double k = 360.0L / 365;
    const auto dayAngle = [&](long double day) { return b.s * (d0 + day * k) - b.T; };
    DrawTickScale(sheet, chart, b.R - 5 * b.u, b.R - 4 * b.u, Black, b.s * d0 - b.T, b.s * k);
    const std::int32_t inner = b.R - 5 * b.u;
    const std::int32_t nameRadius = b.R - 2 * b.u - Round(0.3L * b.lineHeight);
    std::int32_t first = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        const std::int32_t mid = first + DaysInMonth[m] / 2;
        // The name sits at the negated tick angle of the month's middle day, for January 31 / 2 =
        // 15.
        const std::int32_t labelAngle = -Round(b.s * (d0 + mid * k)) + b.T;
        // Moved on before the ticks, so each pass marks the 1st, 10th and 20th of the following
        // month: after January, days 31, 40 and 50 are 1, 10 and 20 February. The pass for
        // December reaches day 365, a full turn, and so draws January's.
        first += DaysInMonth[m];
        DrawTickAtSheetAngle(sheet, chart, inner, b.R - 2 * b.u, dayAngle(first));
        DrawTickAtSheetAngle(sheet, chart, inner, b.R - 3 * b.u, dayAngle(first + 9));
        DrawTickAtSheetAngle(sheet, chart, inner, b.R - 3 * b.u, dayAngle(first + 19));
        DrawStrokeTextOnCircle(sheet, b.cx, b.cy, nameRadius, labelAngle, 3, MonthNames[m], Black,
                               false);
    }
}

constexpr std::int32_t LegendMargin = 50;
constexpr std::int32_t SampleLength = 100;
// Its width keeps the legend on the sheet in the right corner, so a longer legend name would have
// to take its place here. The leading space parts the name from the sample line.
const std::string LongestLegendName = " Zirkumpolarkreis";

// Where the legend's sample lines start: the top left corner, or on a set
// chart, whose top left corner holds the cover's legend, the top right one,
// as far from the right edge as from the left on the base sheet.
std::int32_t LegendLeft(const SheetCanvas& sheet, const StarChart& chart) {
    if (!chart.settings.drawSetChart) return LegendMargin;
    const StrokeTextBox name = MeasureStrokeText(0, 0, LongestLegendName);
    // With SheetMaxX 2000 and a name 300 wide the sample runs from 1550 to 1650 and the name ends
    // at 1950, 50 from the edge.
    return SheetMaxX(sheet) - LegendMargin - SampleLength - (name.empty ? 0 : name.right);
}

// The sample line of a legend entry and its name, one line height apart.
void DrawLegendSample(SheetCanvas& sheet, const StarChart& chart, std::int32_t lineY, const std::string& name, std::int32_t color) {
    const std::int32_t left = LegendLeft(sheet, chart);
    SheetLine(sheet, left, lineY, left + SampleLength, lineY, color);
    DrawStrokeText(sheet, left + SampleLength, lineY + StrokeText.StrokeLineHeight / 2, name, color);
}

SkyPoint EclipticPoint(const StarChart& chart, long double longitude, std::int32_t rho) {
    long double ra = longitude;
    long double dec = 0;
    EclipticToEquatorial(ra, dec);
    return {ProjectToDisc(chart, ra - rho, dec), dec, OnDisc(chart, dec)};
}

void DrawEcliptic(SheetCanvas& sheet, const StarChart& chart, const BaseLayout& b) {
    const SheetPoint start = EclipticPoint(chart, 0.5L, b.rho).point;
    const std::int32_t color = chart.settings.colored ? LightRed : Black;
    DrawLegendSample(sheet, chart, 50, " Ekliptik", color);
    // Steps of 5 degrees from 5.5 to 360.5; the last point is the start again, which closes the
    // curve.
    DrawSkyCurve(sheet, start, 1, 72, [&](std::int32_t i) { return EclipticPoint(chart, 5 * i + 0.5L, b.rho); },
                 color);
}

void DrawEquator(SheetCanvas& sheet, const StarChart& chart, const BaseLayout& b) {
    const std::int32_t color = chart.settings.colored ? Blue : Black;
    // Each legend entry has a fixed place, 20 plus a line height below the one before, so an entry
    // switched off leaves a gap.
    DrawLegendSample(sheet, chart, 70 + b.lineHeight, " \x8E" "quator", color);
    DrawDeclinationCircle(sheet, chart, 0, b.rho, color);
}

void DrawCircumpolarCircle(SheetCanvas& sheet, const StarChart& chart, const BaseLayout& b) {
    DrawLegendSample(sheet, chart, 90 + 2 * b.lineHeight, LongestLegendName, Black);
    // Stars nearer the pole than this never set: at latitude 50 the limit is declination 40, at
    // -50 with s = -1 it is -40.
    DrawDeclinationCircle(sheet, chart, b.s * (90 - std::fabs(chart.Latitude)), b.rho, Black);
}

void DrawSkyLines(SheetCanvas& sheet, const StarChart& chart, const BaseLayout& b) {
    SetSheetPenWidth(sheet, 2);
    if (chart.settings.drawEcliptic) DrawEcliptic(sheet, chart, b);
    if (chart.settings.drawEquator) DrawEquator(sheet, chart, b);
    if (chart.settings.drawCircumpolarCircle) DrawCircumpolarCircle(sheet, chart, b);
}

void DrawBaseLegend(SheetCanvas& sheet, const StarChart& chart, const BaseLayout& b) {
    SetSheetPenWidth(sheet, 2);
    const std::int32_t x = StrokeText.StrokeCharWidth;
    DrawStrokeText(sheet, x, SheetMaxY(sheet) - 3 * b.lineHeight,
                   "Grenzhelligkeit:" + FormatNumber(chart.settings.limitingMagnitude, 1.1L), Black);
    DrawStrokeText(sheet, x, SheetMaxY(sheet) - 2 * b.lineHeight, LatitudeText(chart), Black);
}

}  // namespace

void DrawBaseSheet(SheetCanvas& sheet, const StarChart& chart) {
    const BaseLayout b = LayoutOf(chart);
    ClearSheet(sheet);
    // This width serves the rings and both scales, until DrawSkyLines lowers it to 2.
    SetSheetPenWidth(sheet, 3);
    DrawRings(sheet, chart, b);
    if (chart.settings.drawRaScale) DrawRightAscensionScale(sheet, chart, b);
    DrawDateScale(sheet, chart, b);
    DrawSkyLines(sheet, chart, b);
    DrawStars(sheet, chart);
    DrawBaseLegend(sheet, chart, b);
}
