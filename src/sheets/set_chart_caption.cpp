// The caption of a set chart: the date and the clock time it is set to, and
// the local mean time that the turned disc shows.
#include "chart/chart_settings.h"
#include "base/number_text.h"
#include "fonts/stroke_text.h"
#include "graphics/palette.h"
#include "graphics/surfaces.h"
#include "sheets/sheet_drawing.h"

std::string SetChartCaption() {
    const long double meanTime =
        HhMmFromHours(HoursFromHhMm(Chart.setTime) + (Chart.longitude - Chart.zoneMeridian) / 15);
    std::string caption = Answers.day + ". " + Sky.MonthNames[Chart.setMonth] + ", ";
    if (Chart.useZoneTime) caption += Answers.time + " Uhr " + ClockTimeName(Chart) + " =";
    return caption + FormatNumber(meanTime, 2.2L) + " Uhr MOZ";
}

void DrawSetChartCaption() {
    DrawStrokeText(StrokeText.StrokeCharWidth, Surfaces.SheetMaxY - StrokeText.StrokeLineHeight,
                   SetChartCaption(), Black);
}
