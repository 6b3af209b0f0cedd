// The cover sheet "Deckblatt": the grey disc with the horizon window, its
// lines and letters, the ring of clock hours, the star legend and the
// location. On a set chart the same lines go over the turned base sheet.
#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/text_lines.h"
#include "fonts/stroke_text.h"
#include "sheets/sheet_files.h"
#include "graphics/palette.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "sheets/disc_drawing.h"
#include "sheets/horizon_window.h"
#include "sheets/sheet_drawing.h"
#include "sheets/sheets.h"
#include "base/rounding.h"
#include "stars/star_catalogue.h"

namespace {

struct CoverLayout {
    std::int32_t cx, cy, R, u, lineHeight, charWidth;
    std::int32_t s;  // hemisphere
    std::int32_t scaleColor;
};

CoverLayout LayoutOf(const StarChart& chart) {
    return {chart.DiscCenter.x,           chart.DiscCenter.y,         chart.OuterRadius,
            chart.ScaleUnit,              StrokeText.StrokeLineHeight, StrokeText.StrokeCharWidth,
            chart.hemisphere,           chart.settings.colored ? Blue : Black};
}

// The window's lines; on a set chart they go light over the stars.
std::int32_t CoverLineColour(const StarChart& chart) { return chart.settings.drawSetChart ? LightGray : Black; }

// The ring turns by the zone offset. Whole turns change nothing, so only
// the rest of a full circle is used: the zone meridian -180 at longitude
// 180 draws the ring of offset 0.
void DrawHourRing(SheetCanvas& sheet, const StarChart& chart, const CoverLayout& c) {
    const std::int32_t turn = chart.zoneOffset % 360;
    DrawTickScale(sheet, chart, c.R - 7 * c.u, c.R - 5 * c.u, c.scaleColor, turn, 15);
    DrawTickScale(sheet, chart, c.R - 6 * c.u, c.R - 5 * c.u, c.scaleColor, turn, 2.5L);
    const std::int32_t labelRadius = c.R - 5 * c.u - Round(0.3L * c.lineHeight);
    for (std::int32_t i = 1; i <= 24; ++i) {
        const std::int32_t angle = c.s * (15 * i + c.s * turn);
        std::int32_t hour = 12 - i;
        if (hour <= 0) hour += 24;
        DrawStrokeTextOnCircle(sheet, c.cx, c.cy, labelRadius, -angle, 2, TwoDigitNumber(hour),
                               c.scaleColor, false);
    }
}

// A circle of equal altitude, traced from azimuth 0.5 round to 360.5; the
// extra test leaves out what must not be drawn besides the points off the disc.
void DrawAltitudeCircle(SheetCanvas& sheet, const StarChart& chart, long double altitude,
                        bool (*alsoDrawn)(const StarChart& chart, long double dec)) {
    const auto pointAt = [&](long double azimuth) {
        SkyPoint p = HorizonPoint(chart, azimuth, altitude);
        p.visible = p.visible && alsoDrawn(chart, p.dec);
        return p;
    };
    DrawRefinedSkyCurve(sheet, 0.5L, 360.5L, pointAt, CoverLineColour(chart));
}

bool AnyDeclination(const StarChart&, long double) { return true; }

// Twilight lies in the grey part; far on the pole's other side it would
// cross the window's picture of the sky.
bool NearTheEquator(const StarChart& chart, long double dec) { return Northern(chart) ? dec > -25 : dec < 25; }

// The window's outline, always; with the grid a circle at every multiple of
// the spacing below the zenith.
void DrawAltitudeCircles(SheetCanvas& sheet, const StarChart& chart) {
    DrawAltitudeCircle(sheet, chart, HorizonAltitude, AnyDeclination);
    if (!chart.settings.drawCoordinateLines) return;
    const std::int32_t spacing = std::max(chart.settings.coordinateLineSpacing, 1);
    for (std::int32_t altitude = spacing; altitude < 90; altitude += spacing)
        DrawAltitudeCircle(sheet, chart, altitude, AnyDeclination);
}

void DrawLineTo(SheetCanvas& sheet, const StarChart& chart, const SkyPoint& p) {
    SheetLineTo(sheet, p.point.x, p.point.y, CoverLineColour(chart));
}

void MoveTo(SheetCanvas& sheet, const SkyPoint& p) { SheetMoveTo(sheet, p.point.x, p.point.y); }

// The azimuths of the horizon's two points on the meridian: the one below
// the visible pole (north in the northern layout) and the one on the
// equator's side.
long double PoleSideAzimuth(const StarChart& chart) { return Northern(chart) ? 180 : 0; }
long double EquatorSideAzimuth(const StarChart& chart) { return Northern(chart) ? 0 : 180; }

// Where the meridian, come down from the zenith on the equator's side, meets
// the horizon line. Within half a degree of the equator the horizon line
// lies beyond the hidden pole there, which the disc shows as its rim: the
// meridian's hour angle turns from 0 to 180, and the meridian ends at the rim.
SheetPoint MeridianEquatorSideEnd(const StarChart& chart) {
    long double ra = 0;
    long double dec = 0;
    HorizonToEquatorial(chart, EquatorSideAzimuth(chart), HorizonAltitude, ra, dec);
    if (std::fabs(ra - 180) < 90) return ProjectToDisc(chart, 0, -chart.hemisphere * 90);
    return ProjectToDisc(chart, ra, dec);
}

// Azimuth lines from the horizon up to the zenith at every multiple of the
// spacing, and the meridian in one straight line through the pole and the
// zenith, which stands for the lines at azimuths 0 and 180.
void DrawAzimuthLines(SheetCanvas& sheet, const StarChart& chart) {
    const std::int32_t spacing = std::max(chart.settings.coordinateLineSpacing, 1);  // as the question takes it
    for (std::int32_t azimuth = spacing; azimuth < 360; azimuth += spacing) {
        if (azimuth == 180) continue;
        MoveTo(sheet, HorizonPoint(chart, azimuth, HorizonAltitude));
        for (std::int32_t j = 1; j <= 18; ++j) DrawLineTo(sheet, chart, HorizonPoint(chart, azimuth, 5 * j));
    }
    MoveTo(sheet, HorizonPoint(chart, PoleSideAzimuth(chart), HorizonAltitude));
    const SheetPoint end = MeridianEquatorSideEnd(chart);
    SheetLineTo(sheet, end.x, end.y, CoverLineColour(chart));
}

void DrawCardinalLetters(SheetCanvas& sheet, const StarChart& chart, const CoverLayout& c) {
    const std::int32_t color = CoverLineColour(chart);
    const bool north = Northern(chart);
    for (const auto& [azimuth, letter] : {std::pair{90.0L, 'W'}, std::pair{270.0L, 'O'}}) {
        const SheetPoint from = HorizonPoint(chart, azimuth, HorizonAltitude).point;
        const SheetPoint to = HorizonPoint(chart, azimuth, 5).point;
        DrawOrientedLetter(sheet, from.x, from.y, to.x, to.y, letter, color);
    }
    const SheetPoint bottom = MeridianEquatorSideEnd(chart);
    DrawOrientedLetter(sheet, bottom.x, bottom.y, bottom.x, bottom.y - c.u, north ? 'S' : 'N', color);
    const SheetPoint top = HorizonPoint(chart, PoleSideAzimuth(chart), HorizonAltitude).point;
    DrawOrientedLetter(sheet, top.x, top.y, top.x, top.y + c.u, north ? 'N' : 'S', color);
}

// The star symbols with the magnitude bounds they stand for; each symbol is
// drawn a little brighter than its bound.
void DrawStarLegend(SheetCanvas& sheet, const StarChart& chart, const CoverLayout& c) {
    const long double limit = chart.settings.limitingMagnitude;
    std::int32_t y = c.lineHeight + 2;
    DrawStrokeText(sheet, 0, y, " andere Objekte:", Black);
    DrawStarSymbol(sheet, chart, 17 * c.charWidth, y - c.lineHeight / 2, 0);
    y += c.lineHeight + 2;
    DrawStrokeText(sheet, 0, y, " Sterne:", Black);
    for (std::int32_t n = 7; n >= 1; --n) {
        y += c.lineHeight + 2;
        const long double bound = n == 7 ? limit : (n + 0.5L) / 7 * (limit + 0.5L) - 0.5L;
        const long double symbol = n == 7 ? limit : (n + 0.5L) / 7 * (limit + 0.5L - 0.1L) - 0.5L;
        DrawStrokeText(sheet, 0, y, " m<" + FormatNumber(bound, 1.2L), Black);
        DrawStarSymbol(sheet, chart, 9 * c.charWidth, y - c.lineHeight / 2, symbol);
    }
}

std::string LongitudeText(const StarChart& chart) {
    const std::string degrees = Trimmed(FormatNumber(Round(std::fabs(chart.settings.longitude)), 3.0L));
    return degrees + "\xF8" + (chart.settings.longitude > 0 ? " \x94.L." : " w.L.");
}

void DrawLocationLabel(SheetCanvas& sheet, const StarChart& chart, const CoverLayout& c) {
    SetSheetPenWidth(sheet, 2);
    if (!chart.settings.useZoneTime) return;
    DrawStrokeText(sheet, c.charWidth, SheetMaxY(sheet) - 2 * c.lineHeight,
                   LatitudeText(chart) + ", " + LongitudeText(chart), Black);
}

}  // namespace

void DrawCoverSheet(SheetCanvas& sheet, const StarChart& chart) {
    const CoverLayout c = LayoutOf(chart);
    if (!chart.settings.drawSetChart) ClearSheet(sheet);
    SetSheetPenWidth(sheet, 3);
    DrawHourRing(sheet, chart, c);
    DrawHorizonWindow(sheet, chart, c.cx, c.cy, c.R - 7 * c.u, LightGray, 255);
    SetSheetPenWidth(sheet, 2);
    DrawAltitudeCircles(sheet, chart);
    SetSheetPenWidth(sheet, 3);
    DrawCentreCross(sheet, chart, CoverLineColour(chart));
    SheetCircle(sheet, c.cx, c.cy, c.R - 5 * c.u, c.scaleColor);
    SheetCircle(sheet, c.cx, c.cy, c.R - 7 * c.u, c.scaleColor);
    SetSheetPenWidth(sheet, 2);
    for (const long double twilight : {-18.0L, -6.0L}) DrawAltitudeCircle(sheet, chart, twilight, NearTheEquator);
    if (chart.settings.drawCoordinateLines) DrawAzimuthLines(sheet, chart);
    SetSheetPenWidth(sheet, 3);
    DrawCardinalLetters(sheet, chart, c);
    DrawStarLegend(sheet, chart, c);
    DrawLocationLabel(sheet, chart, c);
    if (chart.settings.drawSetChart) DrawSetChartCaption(sheet, chart);
}
