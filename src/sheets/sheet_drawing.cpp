#include "sheets/sheet_drawing.h"

#include <cmath>

#include "dialogue/chart_settings.h"
#include "dialogue/number_text.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/sheet_ops.h"
#include "graphics/surfaces.h"
#include "shell/rounding.h"
#include "stars/star_catalogue.h"

SkyPoint HorizonPoint(long double azimuth, long double altitude) {
    long double ra = 0;
    long double dec = 0;
    HorizonToEquatorial(azimuth, altitude, ra, dec);
    return {ProjectToDisc(ra, dec), dec, OnDisc(dec)};
}

void DrawSkyCurve(const SheetPoint& start, std::int32_t first, std::int32_t last,
                  const std::function<SkyPoint(std::int32_t)>& pointAt, std::int32_t color) {
    SheetMoveTo(start.x, start.y);
    for (std::int32_t i = first; i <= last; ++i) {
        const SkyPoint p = pointAt(i);
        if (p.visible)
            SheetLineTo(p.point.x, p.point.y, color);
        else
            SheetMoveTo(p.point.x, p.point.y);
    }
}

void DrawDeclinationCircle(long double dec, long double rotation, std::int32_t color) {
    const auto pointAt = [&](std::int32_t i) {
        return SkyPoint{ProjectToDisc(rotation + 5 * i, dec), dec, true};
    };
    DrawSkyCurve(pointAt(0).point, 1, 72, pointAt, color);
}

std::string TwoDigitNumber(std::int32_t n) {
    std::string text = FormatNumber(n, 2.0L);
    text.erase(0, text.find_first_not_of(' '));
    return text.size() == 1 ? "0" + text : text;
}

std::string LatitudeText() {
    return FormatNumber(Round(std::fabs(Chart.latitude)), 2.0L) + "\xF8" +
           (Chart.latitude > 0 ? " n.B." : " s.B.");
}

void ShowClosingPrompt(const std::string& text) {
    Surfaces.DrawCanvas = Surfaces.PreviewCanvas;
    DrawTextAt(0, MaxY() - 5, text, LightRed);
}
